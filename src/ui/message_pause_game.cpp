/*
 * Holds a run at time scale 0 and gives it back through a countdown, or leaves it for the menu. A
 * closing box calls `StartResumeCountdown`, which wakes the countdown box; that clones a number
 * effect, and the clone's `UpdateValueCount` calls count down to the restart. The last call also
 * mounts the hoverboard or rebuilds the buy buttons if a buy box left its flag in `Modules`. Going
 * home skips the countdown and restores time directly.
 */
#include "ui/message_pause_game.h"

#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/cast_access.h"
#include "ui/game_over.h"
#include "ui/item_buy_buttons.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_hooks.h"
#include "ui/ui_text.h"

namespace quorvane {

void StartResumeCountdown(engine::Ref<engine::Node> countTimeResume, const engine::Ref<engine::Node>& effect) {
    if (!countTimeResume)
        if (PageMainGame* page = ui::MainPage()) countTimeResume = page->mesCountTime;
    if (!countTimeResume) return;
    countTimeResume->SetActive(true);
    auto* count = countTimeResume->Get<MessageTimeCount>();
    if (!count) return;
    // Must come before `StartCount`, which clones this effect and does nothing when it is empty.
    count->effectTimeShow = effect;
    count->StartCount();
}

// --- the countdown
// ----------------------------------------------------------------------------------------------------

void MessageTimeCount::Describe(engine::Fields<MessageTimeCount>& f) {
    f.Link("effectTimeShow", &MessageTimeCount::effectTimeShow);
    f.Value("pointShow", &MessageTimeCount::pointShow);
    f.Value("numberBegin", &MessageTimeCount::numberBegin);
    f.Link("textStartIn", &MessageTimeCount::textStartIn);
    f.Handler("StartCount", &MessageTimeCount::StartCount);
}

void MessageTimeCount::StartCount() {
    // `running` refers to the cloned number. Nothing here clears it, so a later count relies on
    // the reference turning empty once the clone has destroyed itself.
    if (running || !effectTimeShow) return;
    ui::SetCaption(textStartIn, AllLanguages::playStartIn);
    engine::Node* effect = GetWorld().Clone(*effectTimeShow, &GetNode());
    effect->SetLocalPosition(pointShow);
    if (auto* number = effect->Get<UpdateCountTime>()) {
        // The clone needs its parent and first number before it is shown: it hides the parent at
        // the end and writes `timeBegin` again in `OnStart`.
        number->parentMe = &GetNode();
        number->timeBegin = numberBegin;
    }
    ui::SetText(effect, std::to_string(numberBegin));
    effect->SetActive(true);
    running = effect;
}

void UpdateCountTime::Describe(engine::Fields<UpdateCountTime>& f) {
    f.Link("parentMe", &UpdateCountTime::parentMe);
    f.Value("timeBegin", &UpdateCountTime::timeBegin);
    f.Handler("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::OnStart() { ui::SetText(&GetNode(), std::to_string(timeBegin)); }

// Starting from 3, the calls leave 2, 1 and 0, and the third ends the countdown. `finished` makes
// later calls do nothing, so the restart happens once.
void UpdateCountTime::UpdateValueCount() {
    if (finished) return;
    --timeBegin;
    ui::SetText(&GetNode(), std::to_string(timeBegin));
    if (timeBegin > 0) return;
    finished = true;
    GetWorld().SetTimeScale(1);
    ui::SetActive(parentMe, false);
    // The boxes stop the main game's loop when they open, so a boat ride needs its sound started
    // again.
    if (Modules::useBoat) ui::PlayLoop(Modules::containMainGame, Modules::audioBoatRun, false);
    if (Modules::useSkisAfterBuy) {
        // Each flag is cleared before it is acted on, so one closed buy box leads to one mount or
        // one rebuild. Without a hero the request is dropped.
        Modules::useSkisAfterBuy = false;
        if (HeroController* hero = ui::RunHero()) hero->UseSkis();
    }
    if (Modules::reloadItemBuy) {
        Modules::reloadItemBuy = false;
        ReCreateButtonItemBuys();
    }
    GetWorld().Destroy(&GetNode());
}

// --- the pause box
// -------------------------------------------------------------------------------------------------------

void MessagePauseGame::Describe(engine::Fields<MessagePauseGame>& f) {
    f.Link("countTimeResume", &MessagePauseGame::countTimeResume);
    f.Link("effectCount", &MessagePauseGame::effectCount);
    f.Link("textSetting", &MessagePauseGame::textSetting);
    f.Link("textGoHome", &MessagePauseGame::textGoHome);
    f.Handler("ShowMessageBox", &MessagePauseGame::ShowMessageBox);
    f.Handler("UpdateLanguages", &MessagePauseGame::UpdateLanguages);
    f.Handler("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick);
    f.Handler("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick);
    f.Handler("ButtonSettingClick", &MessagePauseGame::ButtonSettingClick);
}

void MessagePauseGame::ButtonSettingClick() {
    if (PageMainGame* page = ui::MainPage()) page->ButtonSettingClick();
}

void MessagePauseGame::UpdateLanguages() {
    ui::SetCaption(textSetting, AllLanguages::playSetting);
    ui::SetCaption(textGoHome, AllLanguages::playGoHome);
}

void MessagePauseGame::ShowMessageBox() {
    // The box is reused, so the mark from its last closing must go or its buttons would stay dead.
    closing = false;
    escape.Open(GetWorld());
    UpdateLanguages();
    GetWorld().SetTimeScale(0);
    ui::StopLoop(Modules::containMainGame);
}

void MessagePauseGame::ButtonCloseClick() {
    if (closing) return;
    closing = true;
    ui::CloseBox(NodeRef(&GetNode()));
    StartResumeCountdown(countTimeResume, effectCount);
    ui::PlaySound(Modules::audioButton);
}

void MessagePauseGame::OnFrame() {
    // Escape takes the same path as the close button, so `closing` guards both.
    if (escape.Take(GetWorld())) ButtonCloseClick();
}

// The run is banked before `ResetGame` clears the way for the next one. Time must be set back to 1
// here, as no countdown will do it, and the box is switched off at once without its close
// animation.
void MessagePauseGame::ButtonHomeClick() {
    if (closing) return;
    closing = true;
    Modules::CheckShowAds();
    GetWorld().SetTimeScale(1);
    BankRunEarly();
    GetNode().SetActive(false);
    Modules::autoTapPlay = false;
    PageMainGame* page = ui::MainPage();
    if (!page) return;
    page->UpdateScoreNow();
    page->ResetGame();
}

}  // namespace quorvane
