// The first-run tutorial as the hero drives it: each step waits for one action, then names the next on the
// tutorial panel. This desktop build shows the keys to press (the touch build points an arrow instead).
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "hero/bag_controller.h"
#include "hero/drone_controller.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "world/terrain_controller.h"

namespace quorvane {
namespace {

constexpr float kTextBeginDelay = 10;
constexpr float kRemoveGuideDelay = 1;
constexpr float kTutorialBagCooldown = 5;
constexpr float kTutorialBagPlay = 1;
const engine::Vec3 kArrowUp{0, 0, 270};

bool TutorialRuns() { return Modules::gameGuide == "YES"; }

engine::Node* PanelChild(std::string_view name) {
    return Modules::panelGameGuide ? Modules::panelGameGuide->FindDescendant(name) : nullptr;
}

void Blink(const NodeRef& key, std::string_view trigger) {
    if (!key) return;
    if (auto* animator = key->Get<engine::Animator>()) animator->SetTrigger(trigger);
}

void Show(const NodeRef& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void HeroController::AdvanceTutorial(int fromStep) {
    if (!TutorialRuns() || Modules::stepGuide != fromStep) return;
    ++Modules::stepGuide;
    auto say = [this](const TextEntry& text) { SetLabelText(textGuide.Get(), CurrentText(text)); };
    switch (fromStep) {
        case 0:  // swiped left: now right
            textGuide = PanelChild("TextGuide");
            arrowGuide = PanelChild("ArrowGuide");
            keyLeft = PanelChild("KeyLeft");
            keyRight = PanelChild("KeyRight");
            say(AllLanguages::playSwipeRight);
            Blink(keyLeft, "TriIdle");
            Blink(keyRight, "TriPlay");
            break;
        case 1:  // swiped right: now jump
            keyUp = PanelChild("KeyUp");
            say(AllLanguages::playSwipeUp);
            Blink(keyRight, "TriIdle");
            Blink(keyUp, "TriPlay");
            break;
        case 2:  // jumped: now roll
            keyDown = PanelChild("KeyDown");
            say(AllLanguages::playSwipeDown);
            Blink(keyUp, "TriIdle");
            Blink(keyDown, "TriPlay");
            break;
        case 3:  // rolled: now catch the drone, which comes at once
            say(AllLanguages::playCatchFlyCam);
            if (auto* caller = CallFlyCam::Main()) caller->StartFlyCamNow();
            Show(arrowGuide, false);
            for (const NodeRef* key : {&keyLeft, &keyRight, &keyUp, &keyDown}) Show(*key, false);
            break;
        case 4:  // caught the drone: now the hoverboard
            keySpace = PanelChild("KeySpace");
            say(AllLanguages::playUseHoverboard);
            LendTutorialBoard();
            Show(arrowGuide, false);
            showRemindCatch = false;
            Show(keySpace, true);
            Blink(keySpace, "TriPlay");
            break;
        case 5:  // on the board: the head start, or the end for a player who holds none
            Show(keySpace, false);
            if (Modules::totalHeadStart < 1) {
                FinishTutorial();
                if (auto* bag = BagController::Main()) bag->SetCooldown(kTutorialBagCooldown, kTutorialBagPlay);
                break;
            }
            SetAllowHoverbike(true);
            say(AllLanguages::playUseHoverbike);
            SetImageEnabled(PanelChild("IconItemBuy"), true);
            break;
        case 6:  // the head start: the end
            SetImageEnabled(PanelChild("IconItemBuy"), false);
            FinishTutorial();
            break;
        default:
            break;
    }
}

void HeroController::FinishTutorial() {
    UseDoubleCoin();
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    if (Modules::panelGameGuide) Modules::panelGameGuide->SetActive(false);
    After("RemoveGuide", kRemoveGuideDelay, [this] { RemoveGuide(); });
}

void HeroController::ShowRemindCatchFlyCam() {
    if (!TutorialRuns() || Modules::stepGuide != 4 || showRemindCatch) return;
    if (CheckCatchFlyCam() != DroneCatch::caught) return;
    if (arrowGuide) {
        arrowGuide->SetActive(true);
        arrowGuide->SetLocalEuler(kArrowUp);
    }
    showRemindCatch = true;
}

void HeroController::HideRemindCatchFlyCam() {
    if (!TutorialRuns() || Modules::stepGuide != 4 || !showRemindCatch) return;
    Show(arrowGuide, false);
    showRemindCatch = false;
}

void HeroController::RemoveGuide() {
    CallHook(heroHooks.showMissionsChallenge);
    After("ShowTextBegin", kTextBeginDelay, [this] { ShowTextBegin(); });
}

void HeroController::ShowTextBegin() { ShowPraiseText(Modules::textStartMove); }

}  // namespace quorvane
