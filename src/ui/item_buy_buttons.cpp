/*
 * Runs the in-run item buttons and the effects of using them. CreateButtonItemBuys clones the
 * page's template through CallButtonItemBuy and CopyButtonItemBuy, and `codeItem` then decides
 * what ClickButton does. A use takes one from the stock in Modules, saves it, refreshes the shown
 * count and hands the effect to the hero. Closing is requested by the "TriClose" trigger, while
 * AddForeDown destroys the node and sends the other kind of button to the bottom row. The booster
 * meter, the hoverboard reminder and coin losses from traps are handled here too.
 */
#include "ui/item_buy_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hero/hero_controller.h"
#include "hero/hero_tasks.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/cast_access.h"
#include "ui/hud_texts.h"
#include "ui/message_buy_more.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

constexpr const char* kHeadStart = "headStart";
constexpr const char* kScoreBooster = "scoreBooster";
constexpr float kStackedY = 120;  ///< The head start stands above the booster when both show.
constexpr float kAutoHideSeconds = 10;
constexpr float kMeterShownSeconds = 5;
constexpr float kMeterStepDegrees = -26.6f;
constexpr int kMeterSegments = 7;
constexpr float kDropRate = 10;  ///< Share of the way to its row a button covers a second.
constexpr tasks::TaskGoal kBoosterUsed[] = {{26, 7}, {39, 4}};

bool TutorialRuns() { return Modules::gameGuide == "YES"; }

// A node without an animator ignores the trigger, so callers need not check for one.
void Fire(engine::Node& node, std::string_view trigger) {
    if (auto* animator = node.Get<engine::Animator>()) animator->SetTrigger(trigger);
}

/// The count owned, right-aligned beside the icon, or the buy caption, centred.
void ShowCount(engine::Node& button, int count) {
    engine::Node* number = button.FindDescendant("Number");
    auto* label = ui::LabelOf(number);
    if (!label) return;
    if (count >= 1) {
        label->alignment = engine::TextAlign::Right;
        label->SetText(std::to_string(count));
        return;
    }
    label->alignment = engine::TextAlign::Center;
    label->SetText(ui::Tr(AllLanguages::shopButtonBuy));
}

// Gathered from the container's children on each call, so no separate list has to be kept in step
// as buttons are cloned and destroyed. Children without a ButtonItemBuy are skipped.
std::vector<ButtonItemBuy*> Buttons() {
    std::vector<ButtonItemBuy*> buttons;
    if (!Modules::containButtonBuy) return buttons;
    for (size_t i = 0; i < Modules::containButtonBuy->ChildCount(); ++i)
        if (auto* button = Modules::containButtonBuy->Child(i)->Get<ButtonItemBuy>()) buttons.push_back(button);
    return buttons;
}

}  // namespace

// --- the buttons
// --------------------------------------------------------------------------------------------------------------

void ButtonItemBuy::Describe(engine::Fields<ButtonItemBuy>& fields) {
    fields.Value("codeItem", &ButtonItemBuy::codeItem);
    fields.Handler("ClickButton", &ButtonItemBuy::ClickButton);
    fields.Handler("AddForeDown", &ButtonItemBuy::AddForeDown);
}

void ButtonItemBuy::OnFrame() {
    engine::Node& self = GetNode();
    engine::Vec3 at = self.LocalPosition();
    // Each frame covers a share of the distance left: at 0.02 seconds the share is 0.2, so a
    // button 120 above its row moves 24, then 19.2. The cap of 1 keeps a long frame from
    // overshooting the row.
    at.y += (settleY - at.y) * std::min(1.0f, kDropRate * GetWorld().GetTime().deltaTime);
    self.SetLocalPosition(at);
}

// For other items `allowed` is forced to true instead of returning early, so a lock drawn in the
// shared template is hidden on them.
void ButtonItemBuy::ShowLock(bool allowed) {
    // Only a head start is ever locked.
    if (codeItem != kHeadStart) allowed = true;
    engine::Node* lock = GetNode().FindDescendant("IconLock");
    if (!lock) return;
    if (auto* image = ui::ImageOf(lock)) image->SetEnabled(!allowed);
    for (size_t i = 0; i < lock->ChildCount(); ++i) lock->Child(i)->SetActive(!allowed);
}

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    if (codeItem == kHeadStart) ClickHeadStart();
    if (codeItem == kScoreBooster) ClickScoreBooster();
}

void ButtonItemBuy::ClickHeadStart() {
    if (!Modules::allowUseHoverbike) return;
    if (TutorialRuns()) {
        // The head start is the tutorial's last step; the hero closes the tutorial.
        if (Modules::stepGuide != 6) return;
        if (HeroController* hero = ui::RunHero()) hero->AdvanceTutorial(6);
    }
    if (Modules::totalHeadStart <= 0) return;
    // The stock is reduced and saved before the effect starts, and the label is rewritten from the
    // new total. Using the last one takes it from 1 to 0, and the button is then told to close.
    --Modules::totalHeadStart;
    Modules::SaveHeadStart();
    ShowCount(GetNode(), Modules::totalHeadStart);
    ui::PlaySound(Modules::audioUpSkis);
    if (HeroController* hero = ui::RunHero())
        hero->RunFunctionItem(TypeItems::hoverbike, hero->GetNode().Position().x, true);
    if (Modules::totalHeadStart == 0) Fire(GetNode(), "TriClose");
}

void ButtonItemBuy::ClickScoreBooster() {
    if (TutorialRuns()) return;
    if (Modules::totalScoreBooster <= 0) {
        auto* animator = GetNode().Get<engine::Animator>();
        // The offer opens only while the animator is in the shown state, so a tap in another
        // state, such as a closing one, does nothing. A button without an animator skips this
        // test.
        if (animator && !animator->IsInState("PanelItemBuyShow")) return;
        ui::PlaySound(Modules::audioButton);
        if (PageMainGame* page = ui::MainPage(); page && page->mesBuyScoreMore) {
            page->mesBuyScoreMore->SetActive(true);
            Fire(*page->mesBuyScoreMore, "TriOpen");
            if (auto* box = page->mesBuyScoreMore->Get<MessageBuyScoreMore>()) box->StartShowMessage();
        }
        return;
    }
    // Past the limit the button closes before anything is spent. The comparison is strict, so a
    // count equal to `maxUseScorebooster` still goes through.
    if (Modules::countScoreUse > Modules::maxUseScorebooster) {
        Fire(GetNode(), "TriClose");
        return;
    }
    tasks::CountTasks(kBoosterUsed);
    --Modules::totalScoreBooster;
    Modules::SaveScoreBooster();
    ShowCount(GetNode(), Modules::totalScoreBooster);
    ui::PlaySound(Modules::audioUpSkis);
    if (HeroController* hero = ui::RunHero())
        hero->RunFunctionItem(TypeItems::scoreBooster, hero->GetNode().Position().x, true);
    RunEffectScoreBooster();
    // With the last booster spent the button turns into an offer to buy, so it gets a hide timer
    // instead of closing at once as the head start does.
    if (Modules::totalScoreBooster == 0) AutoHide();
}

void ButtonItemBuy::AutoHide() {
    After("HideButton", kAutoHideSeconds, [this] { HideButton(); });
}

void ButtonItemBuy::HideButton() {
    // The tutorial's last step asks for the head start, so its button stays until then.
    if (codeItem == kHeadStart && TutorialRuns()) return;
    if (Modules::totalScoreBooster <= 0) Fire(GetNode(), "TriClose");
}

// When the booster leaves, the head start's target changes from 120 to 0 and its own OnFrame
// glides it down. Buttons with the same `codeItem` keep their row.
void ButtonItemBuy::AddForeDown() {
    for (auto* other : Buttons())
        if (other != this && other->codeItem != codeItem) other->settleY = 0;
    GetWorld().Destroy(&GetNode());
}

void CallButtonItemBuy(float pointX, float pointY, const SpriteRef& iconButton, int totalTime,
                       const std::string& codeItem) {
    PageMainGame* page = ui::MainPage();
    if (page && page->panelShowBuyItems)
        CopyButtonItemBuy(*page->panelShowBuyItems, pointX, pointY, iconButton, totalTime, codeItem);
}

engine::Node* CopyButtonItemBuy(const engine::Node& source, float pointX, float pointY, const SpriteRef& iconButton,
                                int totalTime, const std::string& codeItem) {
    if (!Modules::containButtonBuy) return nullptr;
    engine::Node* copy = source.GetWorld().Clone(source, Modules::containButtonBuy.Get());
    copy->name = codeItem == kHeadStart ? "HeadStart" : "ScoreBooster";
    copy->SetLocalPosition({pointX, pointY, 0});
    copy->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    auto* button = copy->Get<ButtonItemBuy>();
    // The template need not carry the component; it is added when absent so that the fields below
    // can be set.
    if (!button) button = copy->Add<ButtonItemBuy>();
    button->codeItem = codeItem;
    // Making the target equal to the starting position keeps OnFrame from moving the new button
    // until AddForeDown changes the target.
    button->settleY = pointY;
    button->AutoHide();
    ui::SetSprite(copy->FindDescendant("Icon"), iconButton);
    ShowCount(*copy, totalTime);
    // A new head-start button shows the lock as it is now, not as its template was drawn.
    button->ShowLock(Modules::allowUseHoverbike);
    copy->SetActive(true);
    Fire(*copy, "TriOpen");
    return copy;
}

void CreateButtonItemBuys() {
    // The score-booster button always comes (as an offer to buy when none is held), so the head start stands above
    // it rather than under it, where a tap could never reach it.
    if (Modules::totalHeadStart > 0)
        CallButtonItemBuy(0, kStackedY, Modules::iconHeadStart, Modules::totalHeadStart, kHeadStart);
    CallButtonItemBuy(0, 0, Modules::iconScoreBooster, Modules::totalScoreBooster, kScoreBooster);
    SetAllowHoverbike(false);
}

void ReCreateButtonItemBuys() {
    // Empties the whole container, whether or not a child is a button. The loop takes the first
    // child each time and relies on Destroy detaching it at once; if removal were deferred,
    // ChildCount would not fall and the loop would not end.
    if (Modules::containButtonBuy)
        while (Modules::containButtonBuy->ChildCount() > 0)
            Modules::containButtonBuy->GetWorld().Destroy(Modules::containButtonBuy->Child(0));
    CreateButtonItemBuys();
}

void ShowHeadStartAllowed(bool allowed) {
    // The value goes to every button, and ShowLock itself sorts out which kind can be locked.
    for (auto* button : Buttons()) button->ShowLock(allowed);
}

// --- the booster meter
// --------------------------------------------------------------------------------------------------------

void RunEffectScoreBooster() {
    PageMainGame* page = ui::MainPage();
    if (!page || !page->backgroundMeter) return;
    engine::Node& meter = *page->backgroundMeter;
    if (!meter.ActiveSelf()) {
        meter.SetActive(true);
        ui::SetActive(page->frameScorebooster, true);
    }
    // The meter's first child holds the lit segments and its second the matching glow pieces,
    // paired by index. Either group may be missing or short, in which case the absent pieces are
    // skipped.
    engine::Node* lit = meter.ChildCount() > 0 ? meter.Child(0) : nullptr;
    engine::Node* glow = meter.ChildCount() > 1 ? meter.Child(1) : nullptr;
    for (int i = 0; i < kMeterSegments; ++i) {
        const auto index = static_cast<size_t>(i);
        engine::Node* segment = lit && lit->ChildCount() > index ? lit->Child(index) : nullptr;
        engine::Node* twin = glow && glow->ChildCount() > index ? glow->Child(index) : nullptr;
        // The number of lit segments is `countScoreUse` minus 1: at a count of 4, indices 0 to 2
        // are on and the rest are switched off, which also clears segments left from a higher
        // count.
        if (i >= Modules::countScoreUse - 1) {
            if (segment) segment->SetActive(false);
            if (twin) twin->SetActive(false);
            continue;
        }
        // Segments already lit are passed over, so the animation plays only on those that have
        // just come on.
        if (!segment || segment->ActiveSelf()) continue;
        segment->SetActive(true);
        if (twin) twin->SetActive(true);
        if (auto* animator = segment->Get<engine::Animator>()) animator->Play("MeterEffectChangeRun");
    }
    // The arrow is at 0 when one segment is lit (a count of 2) and turns one step for each further
    // use: a count of 4 gives 2 times -26.6, or -53.2 degrees.
    page->angleArrowMeter = static_cast<float>(Modules::countScoreUse - 2) * kMeterStepDegrees;
    Modules::UpdateSpeedScoreBooster();
    // Dropping the earlier timer restarts the five seconds; a hide left from the previous use
    // would otherwise cut this showing short.
    page->CancelTimer("HideBackgroundMeter");
    page->After("HideBackgroundMeter", kMeterShownSeconds,
                [meterRef = NodeRef(&meter)] { ui::SetActive(meterRef, false); });
}

// --- the hoverboard reminder
// --------------------------------------------------------------------------------------------------

void WarningHoverboard::Describe(engine::Fields<WarningHoverboard>& fields) {
    fields.Value("timeShow", &WarningHoverboard::timeShow);
    fields.Link("textNumber", &WarningHoverboard::textNumber);
}

void WarningHoverboard::ShowWarning() {
    ui::SetText(textNumber, std::to_string(Modules::totalSkis));
    // Earlier timers are cancelled so that a repeated warning stays for its full `timeShow`.
    CancelTimers();
    After("DisableMe", timeShow, [this] { DisableMe(); });
}

void WarningHoverboard::DisableMe() { GetNode().SetActive(false); }

// --- coin losses
// --------------------------------------------------------------------------------------------------------------

void ShowCoinDeduction(int coins) {
    const NodeRef& source = Modules::mesDiamondDeduction;
    // Both the template and the container are needed; without either, the loss is still booked by
    // ExploTrapBoom but no floating text appears.
    if (!source || !Modules::containMesBoom) return;
    engine::Node* copy = source->GetWorld().Clone(*source, Modules::containMesBoom.Get());
    copy->SetLocalPosition(engine::Vec3(0));
    copy->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    copy->SetActive(true);
    if (auto* text = copy->Get<SetValueDD>()) text->SetValue(coins, true);
    // The text removes itself once it has played, so that losses do not pile up under the coins.
    if (!copy->Get<DestroyAfter>()) copy->Add<DestroyAfter>()->seconds = 1.2f;
}

void ExploTrapBoom(int numDeduction) {
    Modules::coinPlayer -= numDeduction;
    // The full loss is counted even when the run held fewer coins; each task's floor keeps it from going below 0.
    tasks::CountTasks(tasks::kCoinsLostToTnt, -static_cast<float>(numDeduction));
    if (Modules::useRocket) tasks::CountTasks(tasks::kCoinWithJetpack, -static_cast<float>(numDeduction));
    // The subtraction above can pass below zero: 30 coins with a loss of 50 gives -20, raised to 0
    // before the label is written, while the floating text still shows -50.
    Modules::coinPlayer = std::max(Modules::coinPlayer, 0);
    ui::SetText(Modules::textCoinPlay, std::to_string(Modules::coinPlayer));
    ShowCoinDeduction(numDeduction);
}

}  // namespace quorvane
