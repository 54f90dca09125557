// The boat: the hero boards it where the ground under him is water, rides it with its engine running and its
// sparks at the stern, and leaves it when he touches ground that is not water, crashes or takes off on a flying
// power-up (`RemoveSkisItem`, hero_hoverboard.cpp). A board ridden onto the water is given up for the boat.
#include "engine/animation/animator.h"
#include "hero/equipment.h"
#include "hero/equipment_effects.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "hero/power_ups.h"
#include "state/modules.h"
#include "texts/all_languages.h"

namespace quorvane {
namespace {

engine::Node* GuideChild(std::string_view name) {
    return Modules::panelGameGuide ? Modules::panelGameGuide->FindDescendant(name) : nullptr;
}

void ShowGuideChild(std::string_view name, bool shown) {
    if (engine::Node* child = GuideChild(name)) child->SetActive(shown);
}

/// Until the player has once rolled on a boat, the guide tells him that a roll speeds it up. This desktop build
/// shows the down key.
void ShowBoatHint() {
    if (Modules::showDownBoat != 0 || !Modules::panelGameGuide) return;
    Modules::panelGameGuide->SetActive(true);
    SetLabelText(GuideChild("TextGuide"), CurrentText(AllLanguages::playDownBoat));
    ShowGuideChild("ArrowGuide", false);
    ShowGuideChild("KeySpace", false);
    ShowGuideChild("IconItemBuy", false);
    for (std::string_view key : {"KeyUp", "KeyDown", "KeyLeft", "KeyRight"}) ShowGuideChild(key, true);
    if (engine::Node* down = GuideChild("KeyDown"))
        if (auto* animator = down->Get<engine::Animator>()) animator->SetTrigger("TriPlay");
}

}  // namespace

void HeroController::CallBoats() {
    tasks::CountTasks(tasks::kBoatBoarded);
    if (Modules::useSkis) {
        RemoveSkisItem(true, false);
        RemoveProgress(TypeItems::hoverboard, false);
    }
    boatNow = myBoat ? AttachItemModel(GetNode(), codeBody, *myBoat, slot::kSkis) : nullptr;
    if (boatNow) ShowHideSparks(*boatNow, true);
    PlaySound(Modules::audioBoatDown);
    if (Modules::containMainGame)
        CallHook(heroHooks.playAudioClipLoop, *Modules::containMainGame, Modules::audioBoatRun, false);

    // A boat without a placement for this body leaves no model, and so no bonus.
    const auto* boat = boatNow ? boatNow->Get<BoatController>() : nullptr;
    Modules::speedPercentSkis = boat ? boat->speedPercent : 0;
    RemoveSpeedSlow();

    using K = TypeAniRun;
    Modules::useBoat = true;
    if (typeAniRun == K::runMagnet || typeAniRun == K::runNormal) {
        typeAniRun = typeAniRun == K::runMagnet ? K::runSkisMagnet : K::runSkis;
        PlayRunClip(RunClip(*this, typeAniRun, Look()));
    }
    ResetDown(false, false);
    Modules::distanceEnemy = 2;
    ShowBoatHint();
}

void HeroController::SetSkisSecretBox(const engine::Node& skisUse) {
    const auto* data = skisUse.Get<SkisController>();
    CallHook(heroHooks.setPanelShowItem, TypeItems::hoverboard,
             Modules::ChangeIconHoverboard(data ? data->idSkis : std::string()));
    RemoveItemModel(GetNode(), slot::kSkis);
    skisNow = AttachItemModel(GetNode(), codeBody, skisUse, slot::kSkis);
    const auto* ridden = skisNow ? skisNow->Get<SkisController>() : nullptr;
    Modules::speedPercentSkis = ridden ? ridden->speedPercent : 0;
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
        PlayRunClip(RunClip(*this, typeAniRun, Look()));
}

}  // namespace quorvane
