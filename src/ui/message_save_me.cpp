/*
 * Carries a crash to one of two ends, a revive or `EndOfRunChoice`, through two boxes that share
 * the player's keys and revive count in `Modules`. In the offer, `StartShowMessage` sets the price
 * and `BeginCount` starts the count, which a key press, a video, an outside tap or the last
 * physics step then settles. `decided` marks the offer as settled, while `mesShow` only says the
 * count is running, so a playing video can halt it without settling anything. The second box
 * silences the first with `HandOver` when it opens.
 */
#include "ui/message_save_me.h"

#include <climits>

#include "engine/platform/adverts.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/button_status.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
/// The pause between a watched video and the revive, so that the advert's panel has gone.
constexpr float kReviveAfterVideoSeconds = 0.5f;
// Tested only after a second has passed, so a count from 3 shows its 3 in the default colour and
// changes at 2.
constexpr int kRedSecondsAtOrBelow = 5;
constexpr int kLargestPower = 30;  ///< 2^31 no longer fits an int.

void SetFill(const engine::Ref<engine::Node>& ring, float amount) {
    if (auto* image = ui::ImageOf(ring.Get())) image->fillAmount = amount;
}
}  // namespace

// Three earlier revives give 1 << 3 = 8 keys and 30 give 1073741824; from 31 on the price stays at
// `INT_MAX`. Zero or a negative count costs 1.
int ReviveKeyPrice(int revives) {
    if (revives <= 0) return 1;
    if (revives > kLargestPower) return INT_MAX;
    return 1 << revives;
}

// The order matters: while the first bonus is still due it wins even if `winRunning` is set, so
// only one box opens.
void EndOfRunChoice() {
    if (Modules::bonusFirst <= 0)
        Modules::ShowBonusFirst();
    else if (Modules::winRunning != 0)
        Modules::ShowMessageWinRunning();
    else
        Modules::HandleGameOver();
}

// --- the save-me offer
// ---------------------------------------------------------------------------------------------------

void MessageSaveMe::Describe(engine::Fields<MessageSaveMe>& f) {
    f.Link("iconCooldown", &MessageSaveMe::iconCooldown);
    f.Link("textCooldown", &MessageSaveMe::textCooldown);
    f.Link("textKey", &MessageSaveMe::textKey);
    f.Link("totalTextKey", &MessageSaveMe::totalTextKey);
    f.Link("textSaveMe", &MessageSaveMe::textSaveMe);
    f.Link("textSaveMeAds", &MessageSaveMe::textSaveMeAds);
    f.Link("buttonKey", &MessageSaveMe::buttonKey);
    f.Value("timeCooldown", &MessageSaveMe::timeCooldown);
    f.Value("colorTextCooldownDefault", &MessageSaveMe::colorTextCooldownDefault);
    f.Value("colorTextCoolDown", &MessageSaveMe::colorTextCoolDown);
    f.Handler("StartShowMessage", &MessageSaveMe::StartShowMessage);
    f.Handler("ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick);
    f.Handler("OnFreeClick", &MessageSaveMe::OnFreeClick);
    f.Handler("HandleClickAdsDone", &MessageSaveMe::HandleClickAdsDone);
    f.Handler("PanelOutsideClick", &MessageSaveMe::PanelOutsideClickHandler);
}

// The new `offerCount` makes a video callback from an earlier offer fail its comparison in
// `OnFreeClick`.
void MessageSaveMe::StartShowMessage() {
    ++offerCount;
    decided = false;
    clickReborn = false;
    ui::SetCaption(textSaveMe, AllLanguages::playSaveMe);
    ui::SetCaption(textSaveMeAds, AllLanguages::playSaveMeAds);
    // One price feeds both the label and the button's look: after 2 revives it is 4, so 3 keys
    // disable the button and 4 enable it.
    const int price = ReviveKeyPrice(Modules::timeSaveMe);
    ui::SetText(totalTextKey, std::to_string(Modules::totalKey));
    ui::SetText(textKey, std::to_string(price));
    if (buttonKey)
        if (auto* look = buttonKey->Get<ButtonStatus>()) Modules::totalKey >= price ? look->Enable() : look->Disable();
    BeginCount();
}

// Also restarts the offer after a failed video, so it resets both clocks and the colour instead of
// resuming them.
void MessageSaveMe::BeginCount() {
    SetFill(iconCooldown, 1);
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
    maxTime = timeCooldown;
    if (auto* label = ui::LabelOf(textCooldown.Get())) label->color = colorTextCooldownDefault;
    ShowSeconds();
    // A routine left waiting from an earlier count would see `mesShow` true again and take seconds
    // off alongside the new one.
    StopRoutines();
    StartRoutine(CountSeconds());
}

void MessageSaveMe::ShowSeconds() { ui::SetText(textCooldown, std::to_string(maxTime)); }

engine::Routine MessageSaveMe::CountSeconds() {
    while (mesShow && maxTime > 0) {
        co_await engine::RealSeconds(1);
        // A press or a video may have stopped the count during the wait, so the flag is read again
        // before the number changes.
        if (!mesShow) break;
        --maxTime;
        if (maxTime <= kRedSecondsAtOrBelow)
            if (auto* label = ui::LabelOf(textCooldown.Get())) label->color = colorTextCoolDown;
        ShowSeconds();
    }
}

// With 150 steps in all, step 50 leaves the ring at 1 - 50/150, about 0.67. The step after the
// last counted one ends the offer, so a total of 0 ends it at once and never divides.
void MessageSaveMe::OnPhysicsStep() {
    if (!mesShow) return;
    if (tunTime < totalTime) {
        ++tunTime;
        SetFill(iconCooldown, 1 - static_cast<float>(tunTime) / static_cast<float>(totalTime));
        return;
    }
    mesShow = false;
    decided = true;
    EndOfRunChoice();
    GetNode().SetActive(false);
}

void MessageSaveMe::OnActivate() { escape.Open(GetWorld()); }

void MessageSaveMe::OnFrame() {
    // True makes escape respect a video in progress.
    if (escape.Take(GetWorld())) PanelOutsideClick(true);
}

// If `HandleReborn` refuses, `decided` stays false and the count isn't touched here, so the player
// can still choose otherwise.
void MessageSaveMe::ButtonSaveMeClick() {
    if (decided || tunTime >= totalTime) return;
    ui::PlaySound(Modules::audioButton);
    if (!Modules::HandleReborn()) return;
    decided = true;
    ui::CloseBox(NodeRef(&GetNode()));
    mesShow = false;
    tunTime = 0;
}

void MessageSaveMe::OnFreeClick() {
    if (decided || clickReborn || !mesShow || tunTime >= totalTime) return;
    // Halts both clocks, so the offer can't run out behind the video.
    mesShow = false;
    tunTime = 0;
    clickReborn = true;
    ui::PlaySound(Modules::audioButton);
    auto* adverts = GetWorld().Service<engine::Adverts>();
    if (!adverts) {
        // Without an advert service the click takes the failed-video path and the count begins
        // again.
        CallReward(false);
        return;
    }
    // The callback may come after this component is gone or after a newer offer has opened, so it
    // holds a checked reference and its own offer number.
    engine::Ref<MessageSaveMe> self(this);
    const unsigned offer = offerCount;
    adverts->ShowRewarded([self, offer](bool completed) {
        if (self && self->offerCount == offer) self->CallReward(completed);
    });
}

// A repeated callback does nothing: success sets `decided` and failure clears `clickReborn`.
void MessageSaveMe::CallReward(bool completed) {
    if (decided || !clickReborn) return;
    if (!completed) {
        // The video didn't play to its end: the offer comes back, so the player can still take it or leave it.
        clickReborn = false;
        if (GetNode().Active()) BeginCount();
        return;
    }
    // Settled before the delay, so an outside tap in that half second can't end the run.
    // `clickReborn` stays true because `HandleClickAdsDone` requires it.
    decided = true;
    mesShow = false;
    tunTime = 0;
    After("HandleClickAdsDone", kReviveAfterVideoSeconds, [this] { HandleClickAdsDone(); });
}

void MessageSaveMe::HandleClickAdsDone() {
    if (!clickReborn || !decided || Modules::statusGame != StatusGame::over) return;
    // Cleared first, so a second call stops at the guard above.
    clickReborn = false;
    Modules::RebornNow();
    ui::CloseBox(NodeRef(&GetNode()));
    mesShow = false;
    tunTime = 0;
}

// With `check` false the offer ends even while a video plays, and `decided` then makes the video's
// callback do nothing.
void MessageSaveMe::PanelOutsideClick(bool check) {
    if (decided) return;
    if (check && clickReborn) return;
    decided = true;
    mesShow = false;
    EndOfRunChoice();
    GetNode().SetActive(false);
}

// Leaves out `EndOfRunChoice`, since the box taking over makes that call itself if no revive
// follows.
void MessageSaveMe::HandOver() {
    decided = true;
    mesShow = false;
    GetNode().SetActive(false);
}

// --- the not-enough-keys box -----------------------------------------------------------------------------------------

void MessageBuyKeys::Describe(engine::Fields<MessageBuyKeys>& f) {
    f.Handler("StartShowMessage", &MessageBuyKeys::StartShowMessage);
    f.Handler("ButtonApply", &MessageBuyKeys::ButtonApply);
    f.Handler("ButtonCancel", &MessageBuyKeys::ButtonCancel);
}

void MessageBuyKeys::StartShowMessage() {
    decided = false;
    // The revive is decided here now: the save-me offer must not also end the run.
    if (Modules::mesSaveMeBox)
        if (auto* offer = Modules::mesSaveMeBox->Get<MessageSaveMe>(); offer && !offer->Decided()) offer->HandOver();
    if (PageMainGame* page = ui::MainPage()) {
        page->UpdateNeedKeys(ReviveKeyPrice(Modules::timeSaveMe));
        page->UpdateKeys();
    }
}

void MessageBuyKeys::ButtonApply() {
    if (decided) return;
    decided = true;
    // Unlike the offer, which stays open on a refusal, this box ends the run when `HandleReborn`
    // returns false.
    if (!Modules::HandleReborn()) EndOfRunChoice();
    GetNode().SetActive(false);
    ui::PlaySound(Modules::audioButton);
}

void MessageBuyKeys::ButtonCancel() {
    if (decided) return;
    decided = true;
    EndOfRunChoice();
    GetNode().SetActive(false);
    ui::PlaySound(Modules::audioButton);
}

}  // namespace quorvane
