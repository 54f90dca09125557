/*
 * Runs a timer panel for each power-up kind in use and ends the power-up on the hero when its time
 * is up. `SetPanelShowItem` is the way in: it restarts the open panel of a kind, or clones a
 * template into the lowest free slot. From there `OnPhysicsStep` takes the panel through counting,
 * ending and closing, while `OnFrame` only eases its position. No list of panels is stored: the
 * container's children are scanned at each request, so a closing panel is still found, and still
 * holds its slot, until its node goes.
 */
#include "ui/item_panels.h"

#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "hero/hero_controller.h"
#include "state/modules.h"
#include "ui/cast_access.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

constexpr float kCloseSeconds = 0.3f;
constexpr float kColumnX[2] = {0, 104};  ///< Left and right column, in the container.
constexpr float kRowHeight = 60;
constexpr float kDropFrom = 40;   ///< A new panel drops onto its row from this far above.
constexpr float kSlideRate = 14;  ///< Share of the way to its row a panel covers a second.

// A snapshot in child order. Children without the component are skipped, and a missing container
// gives an empty list.
std::vector<PanelShowUseItem*> Panels() {
    std::vector<PanelShowUseItem*> panels;
    if (!Modules::containMesItems) return panels;
    for (size_t i = 0; i < Modules::containMesItems->ChildCount(); ++i)
        if (auto* panel = Modules::containMesItems->Child(i)->Get<PanelShowUseItem>()) panels.push_back(panel);
    return panels;
}

PanelShowUseItem* PanelOf(TypeItems code) {
    for (auto* panel : Panels())
        if (panel->codeItemNow == code) return panel;
    return nullptr;
}

/// The lowest free slot; while the in-run buy buttons stand in the left column's place, only the right column.
int FreeSlot() {
    const bool buttonsShown = Modules::containButtonBuy && Modules::containButtonBuy->ChildCount() > 0;
    const std::vector<PanelShowUseItem*> panels = Panels();
    // Free columns try 0, 1, 2 and so on, so with 0 and 2 held the answer is 1. With the buy
    // buttons up only 1, 3, 5 are tried. The loop has no upper bound and needs none, since a
    // finite set of panels cannot hold every slot.
    for (int slot = buttonsShown ? 1 : 0;; slot += buttonsShown ? 2 : 1) {
        bool held = false;
        for (const auto* panel : panels) held = held || panel->numberSlot == slot;
        if (!held) return slot;
    }
}

// The hoverboard's number leaves one board out of the count: with 5 held it reads "4". The other
// kinds get an empty text.
void ShowBoardsLeft(engine::Node& panel, TypeItems code) {
    engine::Node* number = panel.FindDescendant("Number");
    ui::SetText(number, code == TypeItems::hoverboard ? std::to_string(Modules::totalSkis - 1) : std::string());
}

void Fire(engine::Node& node, std::string_view trigger) {
    if (auto* animator = node.Get<engine::Animator>()) animator->SetTrigger(trigger);
}

bool FlightUnderWay() { return Modules::useRocket || Modules::useJumper || Modules::useCable || Modules::useJetBall; }

// These kinds count in every step before game over, in flight or not. The others stand still
// during a flight and whenever the status is not play.
bool CountsInFlight(TypeItems code) {
    return code == TypeItems::jetpack || code == TypeItems::hoverbike || code == TypeItems::jetball;
}

}  // namespace

void PanelShowUseItem::Describe(engine::Fields<PanelShowUseItem>& fields) {
    fields.Value("numberSlot", &PanelShowUseItem::numberSlot);
    fields.Value("codeItemNow", &PanelShowUseItem::codeItemNow);
    fields.Value("timeUseItem", &PanelShowUseItem::timeUseItem);
}

// Slot 3 is column 1, row 1, at (104, -60); slot 4 is column 0, row 2, at (0, -120). The division
// must drop its remainder, or the right column would hang half a row lower.
engine::Vec3 PanelShowUseItem::SlotPosition(int slot) {
    // Two panels to a row.
    // NOLINTNEXTLINE(bugprone-integer-division)
    return {kColumnX[slot % 2], -kRowHeight * static_cast<float>(slot / 2), 0};
}

// Reads `numberSlot` and `timeUseItem`, so both must be set before the component starts.
void PanelShowUseItem::OnStart() {
    GetNode().SetLocalPosition(SlotPosition(numberSlot) + engine::Vec3(0, kDropFrom, 0));
    ResetTime(timeUseItem);
    imgProgressBar = ui::ImageOf(GetNode().FindDescendant("RunTime"));
}

void PanelShowUseItem::ResetTime(engine::Vec2 newTime) {
    timeUseItem = newTime;
    // The draw is rounded to whole seconds before it becomes steps, with halves going to the even
    // number: 4.5 gives 4 and 5.5 gives 6.
    const int seconds = engine::RoundHalfEven(engine::Clock::Range(newTime.x, newTime.y));
    totalTime = Modules::SecondsToTimePerFrame(seconds);
    runTimeCool = 0;
    removingPanel = false;
    handleContent = true;
    finishNormal = true;
    // A panel caught while closing is taken back into use. Without this its pending timer would
    // still destroy it, and the new time with it.
    CancelTimer("DestroyPanel");
}

void PanelShowUseItem::OnFrame() {
    // The panel settles onto its row: a new one drops in, and the rows above a closed one slide down.
    engine::Node& self = GetNode();
    const engine::Vec3 target = SlotPosition(numberSlot);
    // The cap keeps a long frame from overshooting the row. A frame of 0.02 s covers 0.28 of the
    // gap left, and one of about 0.07 s or more lands at once.
    const float share = std::min(1.0f, kSlideRate * GetWorld().GetTime().deltaTime);
    self.SetLocalPosition(self.LocalPosition() + (target - self.LocalPosition()) * share);
}

void PanelShowUseItem::OnPhysicsStep() {
    // Game over drops the panel at once, without the close animation and without calling the
    // hero's end routine.
    if (Modules::statusGame == StatusGame::over) {
        GetWorld().Destroy(&GetNode());
        return;
    }
    // While the close animation plays the time is still up, so without this return each step would
    // run the end routine again and restart the close.
    if (removingPanel) return;
    if (runTimeCool < totalTime) {
        const bool counts =
            CountsInFlight(codeItemNow) || (!FlightUnderWay() && Modules::statusGame == StatusGame::play);
        if (counts) ++runTimeCool;
        if (imgProgressBar && totalTime > 0)
            imgProgressBar->fillAmount = static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime);
        return;
    }
    HeroController* hero = ui::RunHero();
    // A board whose time is up stays until the hero is on the ground.
    if (codeItemNow == TypeItems::hoverboard && hero && !hero->IsFinishJump()) return;
    // After `RemovePanel(false)` only the panel goes, and the hero is not told.
    if (handleContent) EndPowerUp();
    if (imgProgressBar) imgProgressBar->fillAmount = 0;
    SetClosePanel();
}

void PanelShowUseItem::EndPowerUp() {
    HeroController* hero = ui::RunHero();
    if (!hero) return;
    switch (codeItemNow) {
        case TypeItems::sneaker:
            hero->RemovePowerItem();
            break;
        case TypeItems::magnet:
            hero->RemoveMagnetItem(true);
            break;
        case TypeItems::xpoint:
            hero->RemoveXPointItem();
            break;
        case TypeItems::hoverboard:
            // The last argument tells the hero whether the board ran its full time or was cut
            // short by `RemovePanel`.
            hero->RemoveSkisItem(true, finishNormal);
            break;
        case TypeItems::doubleCoin:
            hero->RemoveDoubleCoinItem(true);
            break;
        default:  // the flights end by themselves once their panel is gone
            break;
    }
}

// Closes the panel only; the end routine is up to the caller. The node stays for 0.3 s so that the
// animation can play.
void PanelShowUseItem::SetClosePanel() {
    Fire(GetNode(), "TriClose");
    After("DestroyPanel", kCloseSeconds, [this] { DestroyPanel(); });
    removingPanel = true;
}

void PanelShowUseItem::DestroyPanel() {
    for (auto* other : Panels()) {
        const bool sameColumn = other->numberSlot % 2 == numberSlot % 2;
        // A column's slots are two apart. When slot 1 goes, 3 and 5 become 1 and 3 while slot 2
        // keeps its place, and `OnFrame` then slides the moved ones.
        if (other != this && sameColumn && other->numberSlot > numberSlot) other->numberSlot -= 2;
    }
    GetWorld().Destroy(&GetNode());
}

// Only moves the clock to its end; the next physics step does the rest. A hoverboard therefore
// still waits for the landing, and a panel already closing is not affected.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    finishNormal = false;
    runTimeCool = totalTime;
}

void SetPanelShowItem(TypeItems codeItem, const SpriteRef& icon) {
    if (!Modules::containMesItems) return;
    if (PanelShowUseItem* open = PanelOf(codeItem)) {
        engine::Node& node = open->GetNode();
        if (auto* animator = node.Get<engine::Animator>()) {
            // Triggers left over from an earlier open or close are cleared first, so that a stale
            // close cannot play after the new open.
            animator->ResetTrigger("TriOpen");
            animator->ResetTrigger("TriClose");
            animator->SetTrigger("TriOpen");
        }
        open->ResetTime(Modules::GetTimeItemUse(codeItem));
        if (codeItem == TypeItems::hoverboard) {
            ui::SetSprite(node.FindDescendant("Icon"), icon);
            ShowBoardsLeft(node, codeItem);
        }
        return;
    }
    const int slot = FreeSlot();
    // Each column has its own template, so the slot must be known before the copy is made.
    const NodeRef& source = slot % 2 == 1 ? Modules::panelShowEatItemsRight : Modules::panelShowEatItemsLeft;
    if (!source) return;
    engine::Node* copy = source->GetWorld().Clone(*source, Modules::containMesItems.Get());
    copy->SetLocalPosition(PanelShowUseItem::SlotPosition(slot));
    copy->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    auto* panel = copy->Add<PanelShowUseItem>();
    panel->numberSlot = slot;
    panel->codeItemNow = codeItem;
    panel->timeUseItem = Modules::GetTimeItemUse(codeItem);
    ui::SetSprite(copy->FindDescendant("Icon"), icon);
    if (auto* bar = ui::ImageOf(copy->FindDescendant("RunTime"))) bar->fillAmount = 1;
    ShowBoardsLeft(*copy, codeItem);
    // Shown last, when slot, kind, duration range, icon and full bar are all in place.
    copy->SetActive(true);
    Fire(*copy, "TriOpen");
}

void RemoveItemPanels(TypeItems codeItem, bool handleContent) {
    for (auto* panel : Panels())
        if (panel->codeItemNow == codeItem) panel->RemovePanel(handleContent);
}

bool HasItemPanel(TypeItems codeItem) { return PanelOf(codeItem) != nullptr; }

// Goes straight to `SetClosePanel`, so the hero's end routine is not run from here, and
// `removingPanel` then keeps the panel's own steps from running it. A caller that needs the
// power-up ended must see to that itself.
int CloseFinishedPanels(TypeItems codeItem) {
    int closed = 0;
    for (auto* panel : Panels()) {
        if (panel->codeItemNow != codeItem || !panel->LastTime()) continue;
        panel->SetClosePanel();
        ++closed;
    }
    return closed;
}

}  // namespace quorvane
