// The hoverboard: mounting one from the stock, riding it, and its end (time up, a new take-off after the time is
// up, an absorbed crash, boarding a boat). While it is ridden the first frontal crash is absorbed
// (hero_collisions.cpp, `RebornSkis`).
#include <algorithm>

#include "engine/scene/world.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"

namespace quorvane {

void HeroController::UseSkis() {
    const bool mayMount = Modules::statusGame == StatusGame::play && !Modules::useBonus && !Modules::useTemple &&
                          !Modules::useBoat && CheckAniAllowSkis() && Modules::totalSkis >= 1;
    if (!mayMount) return;

    if (Modules::gameGuide == "YES") {
        AdvanceTutorial(5);
        if (Modules::gameGuide == "YES" && Modules::stepGuide != 6) return;
    }

    PlaySound(Modules::audioUpSkis);
    Pulse(engine::HapticKind::Failure);

    engine::Node* board = mySkis.Get();
    if (Modules::useHoverSecretBox == 1) board = Modules::hoverSecretBox1.Get();
    if (Modules::useHoverSecretBox == 2) board = Modules::hoverSecretBox2.Get();
    const auto* boardData = board ? board->Get<SkisController>() : nullptr;
    SpriteRef icon = Modules::ChangeIconHoverboard(boardData ? boardData->idSkis : std::string());
    // A board without an icon of its own shows the plain hoverboard's.
    if (icon.empty() && !Modules::listIconItem.empty()) icon = Modules::listIconItem.front();
    CallHook(heroHooks.setPanelShowItem, TypeItems::hoverboard, icon);

    Modules::useSkis = true;
    --Modules::totalSkis;
    Modules::SaveSkis();
    tasks::CountTasks(tasks::kBoardMounted);

    skisNow = board ? AttachItemModel(GetNode(), codeBody, *board, slot::kSkis) : nullptr;
    const auto* ridden = skisNow ? skisNow->Get<SkisController>() : nullptr;
    Modules::speedPercentSkis = ridden ? ridden->speedPercent : 0;

    using K = TypeAniRun;
    if (ridden && ridden->isHoverbike) {
        RemoveSpeedSlow();
        if (typeAniRun == K::runNormal) {
            typeAniRun = K::runSkis;
            CallAniNew(aniRunCable, K::runSkis, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
        } else if (typeAniRun == K::runMagnet) {
            typeAniRun = K::runSkisMagnet;
            CallAniNew(aniRunCableMagnet, K::runSkisMagnet, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
        }
    } else {
        if (typeAniRun == K::runNormal) typeAniRun = K::runSkis;
        if (typeAniRun == K::runMagnet) typeAniRun = K::runSkisMagnet;
        CallAniNew(aniCallSkis, K::callSkis, false, 1, 0, -1);
    }
    ResetDown(false, false);
}

void HeroController::RemoveSkisItem(bool setAni, bool finish) {
    if (finish) tasks::CountTasks(tasks::kBoardRideWithoutCrash);
    Modules::useSkis = false;
    if (Modules::useBoat) {
        Modules::useBoat = false;
        if (Modules::containMainGame) CallHook(heroHooks.stopAudioClipLoop, *Modules::containMainGame);
        if (Modules::showDownBoat == 0 && Modules::panelGameGuide) Modules::panelGameGuide->SetActive(false);
    }
    Modules::speedPercentSkis = 0;
    RemoveItemModel(GetNode(), slot::kSkis);
    skisNow = nullptr;
    boatNow = nullptr;
    if (!setAni) return;

    using K = TypeAniRun;
    if (typeAniRun == K::runSkisMagnet) typeAniRun = K::runMagnet;
    if (typeAniRun == K::runSkis) typeAniRun = K::runNormal;
    if (doneJumpHero) PlayRunClip(RunClip(*this, typeAniRun, Look()));
    ResetDown(false, false);
}

void HeroController::RemoveSkisBeforeJump() {
    if (!Modules::useSkis) return;
    // A board whose time ran out in the air ends at the next take-off, counted as a clean ride.
    if (CallHook(heroHooks.closeFinishedPanels, TypeItems::hoverboard) > 0) RemoveSkisItem(true, true);
}

void HeroController::RemoveProgress(TypeItems codeItem, bool handleContent) {
    CallHook(heroHooks.removeItemPanels, codeItem, handleContent);
}

}  // namespace quorvane
