#pragma once
/// Adverts: a banner, an interstitial and rewarded videos, each with a callback that says whether it ran to the end.
/// The game's interface draws the panel of whatever advert is showing from `Showing` and `SecondsLeft`, and calls
/// `Close` when the player closes it. Callbacks run on the main thread, from `Close` or from the frame loop, after
/// the advert has left the screen, so one may show the next advert.
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/system.h"

namespace engine {

enum class AdvertKind { None, Interstitial, Rewarded };

class Adverts {
public:
    /// `completed`: a rewarded video was watched to its end (always true for an interstitial that was shown).
    using Finished = std::function<void(bool completed)>;

    virtual ~Adverts() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerShown() const = 0;

    /// Shows a full-screen advert. One already showing makes the new one finish at once, not completed.
    virtual void ShowInterstitial(Finished finished) = 0;
    virtual void ShowRewarded(Finished finished) = 0;

    virtual AdvertKind Showing() const = 0;
    /// Seconds until the showing advert ends by itself; 0 when none shows.
    virtual float SecondsLeft() const = 0;
    /// The player closes the showing advert: a rewarded video closed before its end is not completed.
    virtual void Close() = 0;
};

/// The desktop's adverts: a placeholder panel that counts down in real (unscaled) frame time, so it runs on while
/// the game is paused. The banner draws nothing. Drive it as a System (Animate).
class PlaceholderAdverts : public Adverts, public System {
public:
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;

    void ShowBanner() override { banner = true; }
    void HideBanner() override { banner = false; }
    bool BannerShown() const override { return banner; }
    void ShowInterstitial(Finished finished) override { Show(AdvertKind::Interstitial, std::move(finished)); }
    void ShowRewarded(Finished finished) override { Show(AdvertKind::Rewarded, std::move(finished)); }
    AdvertKind Showing() const override { return showing; }
    float SecondsLeft() const override { return showing == AdvertKind::None ? 0 : secondsLeft; }
    void Close() override { End(showing == AdvertKind::Interstitial); }

    void Animate(World& world, float dt, float realDt) override;
    /// Moves the countdown on by `seconds` of real time.
    void Advance(float seconds);

private:
    void Show(AdvertKind kind, Finished finished);
    void End(bool completed);

    bool banner = false;
    AdvertKind showing = AdvertKind::None;
    float secondsLeft = 0;
    Finished finished;
};

/// Records every call, for tests; the showing advert ends only when the test calls `Finish` (or `Close`).
class RecordingAdverts : public Adverts {
public:
    std::vector<std::string> calls;  ///< "banner on", "banner off", "interstitial", "rewarded", "close"

    void ShowBanner() override;
    void HideBanner() override;
    bool BannerShown() const override { return banner; }
    void ShowInterstitial(Finished finished) override;
    void ShowRewarded(Finished finished) override;
    AdvertKind Showing() const override { return showing; }
    float SecondsLeft() const override { return 0; }
    void Close() override;
    /// Ends the showing advert as if it ran to its end (`completed`) or was cut short.
    void Finish(bool completed);

private:
    void Show(AdvertKind kind, Finished done);

    bool banner = false;
    AdvertKind showing = AdvertKind::None;
    Finished finished;
};

}  // namespace engine
