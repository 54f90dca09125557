/*
 * Shows one full-screen advert at a time and reports through a stored callback how it ended. Show
 * turns down a second advert by calling its callback with false and leaves the running one alone;
 * each ending goes through EndShowing. PlaceholderAdverts ends by countdown or Close, while
 * RecordingAdverts waits for Close or Finish.
 */
#include "engine/platform/adverts.h"

#include <utility>

namespace engine {
namespace {

/// Takes the showing advert off the screen, then tells its caller, who may show the next one.
void EndShowing(AdvertKind& showing, Adverts::Finished& finished, bool completed) {
    if (showing == AdvertKind::None) return;
    // Both members are emptied before the callback runs, because it may call Show: with showing
    // still set that would be refused, and emptying finished afterwards would wipe the new
    // callback.
    showing = AdvertKind::None;
    if (auto callback = std::exchange(finished, nullptr)) callback(completed);
}

}  // namespace

void PlaceholderAdverts::Show(AdvertKind kind, Finished done) {
    if (showing != AdvertKind::None) {
        if (done) done(false);
        return;
    }
    showing = kind;
    secondsLeft = kind == AdvertKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    finished = std::move(done);
}

void PlaceholderAdverts::End(bool completed) { EndShowing(showing, finished, completed); }

void PlaceholderAdverts::Animate(World& /*world*/, float /*dt*/, float realDt) { Advance(realDt); }

void PlaceholderAdverts::Advance(float seconds) {
    if (showing == AdvertKind::None) return;
    secondsLeft -= seconds;
    // A rewarded advert advanced by 3 and then 2 seconds reaches 0 and ends completed within that
    // second call.
    if (secondsLeft <= 0) End(true);
}

void RecordingAdverts::ShowBanner() {
    banner = true;
    calls.push_back("banner on");
}

void RecordingAdverts::HideBanner() {
    banner = false;
    calls.push_back("banner off");
}

void RecordingAdverts::ShowInterstitial(Finished done) {
    calls.push_back("interstitial");
    Show(AdvertKind::Interstitial, std::move(done));
}

void RecordingAdverts::ShowRewarded(Finished done) {
    calls.push_back("rewarded");
    Show(AdvertKind::Rewarded, std::move(done));
}

void RecordingAdverts::Show(AdvertKind kind, Finished done) {
    if (showing != AdvertKind::None) {
        if (done) done(false);
        return;
    }
    showing = kind;
    finished = std::move(done);
}

void RecordingAdverts::Close() {
    calls.push_back("close");
    Finish(showing == AdvertKind::Interstitial);
}

void RecordingAdverts::Finish(bool completed) { EndShowing(showing, finished, completed); }

}  // namespace engine
