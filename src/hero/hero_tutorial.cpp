// The first-run tutorial as the hero drives it: each step waits for one action, then names the next on the
// tutorial panel. This desktop build shows the keys to press (the touch build points an arrow instead).
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "world/terrain_controller.h"

namespace quorvane {
namespace {

constexpr float kTextBeginDelay = 10;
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
            CallHook(heroHooks.startFlyCamNow);
            Show(arrowGuide, false);
            for (const NodeRef* key : {&keyLeft, &keyRight, &keyUp, &keyDown}) Show(*key, false);
            break;
        case 4:  // caught the drone: now the hoverboard
            keySpace = PanelChild("KeySpace");
            say(AllLanguages::playUseHoverboard);
            LendTutorialBoard();
            Show(arrowGuide, false);
            Show(keySpace, true);
            Blink(keySpace, "TriPlay");
            break;
        default:
            break;
    }
}

void HeroController::ShowRemindCatchFlyCam() {
    if (!TutorialRuns() || Modules::stepGuide != 4 || showRemindCatch) return;
    if (CallHook(heroHooks.checkCatchFlyCam, *this) != DroneCatch::caught) return;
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
