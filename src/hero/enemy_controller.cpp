/*
 * Records the hero's position and state on each running frame and plays them back late on the
 * chaser, while depth is handled apart from that path. `ReStart` places the chaser and measures
 * its offset from the hero, so it has to come before the frames that replay. In `OnFrame` the
 * queue supplies x, y and the state, a change of `Modules::distanceEnemy` starts a slide in z, and
 * the in-run clips are picked last, from the replayed state.
 */
#include "hero/enemy_controller.h"

#include "engine/scene/world.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "hero/hero_rules.h"
#include "state/modules.h"

namespace quorvane {
namespace {

// Tested by equality in `CallAniNew`, where it leaves the clip speed unclamped.
constexpr float kNoCap = -1;

/// A clip that is not looping and has played to its end; also when no state plays at all.
bool PlaysNothing(const engine::Animator& animator) {
    const auto& controller = animator.Controller();
    if (!controller) return true;
    const int state = controller->FindState(animator.CurrentStateName());
    if (state < 0) return true;
    if (controller->states[state].clip->loop) return false;
    return animator.NormalizedTime() >= 1;
}

void PlayShout(const ClipList& perLanguage) {
    // A negative index becomes a huge one in this cast, so the single bounds check covers both
    // ends and a language without a clip stays silent.
    const auto index = static_cast<size_t>(Modules::indexLanguage);
    if (index < perLanguage.size()) CallHook(heroHooks.playAudioClipFree, perLanguage[index]);
}

}  // namespace

void EnemyController::Describe(engine::Fields<EnemyController>& f) {
    f.Link("aniEnemy", &EnemyController::aniEnemy);
    f.Value("aniRun", &EnemyController::aniRun);
    f.Value("aniJump", &EnemyController::aniJump);
    f.Value("aniFall", &EnemyController::aniFall);
    f.Value("aniStan", &EnemyController::aniStan);
    f.Value("aniAttack", &EnemyController::aniAttack);
    f.Value("aniIdleStart", &EnemyController::aniIdleStart);
    f.Value("aniRunStart", &EnemyController::aniRunStart);
    f.Value("numEditSpeed", &EnemyController::numEditSpeed);
    f.Link("pointShow", &EnemyController::pointShow);
    f.Value("timeDelayFollow", &EnemyController::timeDelayFollow);
    f.Value("playAudio", &EnemyController::playAudio);
    f.Value("speedMoveNearFar", &EnemyController::speedMoveNearFar);
    f.Value("pointZNear", &EnemyController::pointZNear);
    f.Value("pointZFar", &EnemyController::pointZFar);
    f.Value("pointX", &EnemyController::pointX);
}

EnemyController* EnemyController::Find(engine::World& world) {
    for (const auto& root : world.Roots()) {
        // Trees are searched in root order and the first active chaser wins; inactive ones are
        // passed over.
        std::vector<EnemyController*> found;
        root->GetAllInTree(found, false);
        for (auto* chaser : found)
            if (chaser->Active()) return chaser;
    }
    return nullptr;
}

void EnemyController::ReStart(bool firstStart) {
    overGame = false;
    stepHero.clear();
    aniHero.clear();
    myHero = Modules::mainCharacter ? Modules::mainCharacter->Get<HeroController>() : nullptr;
    // Placement comes before the offset is measured because it moves the chaser. It also sets the
    // chaser on the hero's height, so the offset's y is 0 and the replay keeps the hero's own
    // height. In x, a hero at 0 and a `pointX` of 1 give an offset of -1, so a hero later at 5 is
    // followed at 6.
    SetNearFarPoint(true);
    if (myHero) detalPoint = myHero->GetNode().Position() - GetNode().Position();
    if (!firstStart) CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    const engine::Vec3 now = GetNode().Position();
    const float heroY = myHero ? myHero->GetNode().Position().y : now.y;
    const int step = Modules::distanceEnemy;
    // The near depth serves every step below far, the caught step included. The point is kept in
    // the field because `OnFrame` writes x and y from it, even while the queue is still filling.
    pointNewEnemy = {newPointX ? pointX : now.x, heroY, step < kChaserFar ? pointZNear : pointZFar};
    GetNode().SetPosition(pointNewEnemy);
    if (step > kChaserNear) {
        HideMesh();
    } else {
        ShowMesh();
    }
}

void EnemyController::ShowMesh() {
    // Only showing is refused in the bonus and the temple; hiding works at any time.
    if (Modules::useBonus || Modules::useTemple) return;
    SetMeshShown(true);
}

void EnemyController::HideMesh() { SetMeshShown(false); }

void EnemyController::SetMeshShown(bool shown) {
    engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) node.Child(i)->SetActive(shown);
}

void EnemyController::CallAniNew(const std::string& aniClip, StatusHero typeAni, bool /*loopAni*/, float speedMore,
                                 float speedAdd, float maxSpeed) {
    // Whether a clip loops is the clip's own setting in this engine.
    if (!aniEnemy || aniClip.empty()) return;
    mesRunAniNow = typeAni;
    // With `numEditSpeed` 0.75, `speedMore` 1 and `speedAdd` 0.5 the clip plays at 1.25, or at 1.1
    // if that is the cap.
    float speed = speedAdd + numEditSpeed * speedMore;
    if (maxSpeed != kNoCap && speed > maxSpeed) speed = maxSpeed;
    aniEnemy->SetSpeed(speed);
    aniEnemy->Play(aniClip);
}

float EnemyController::CallAniMenu(const std::string& aniClip, float speedAni) {
    if (!aniEnemy || aniClip.empty() || speedAni <= 0) return 0;
    // A clip that is already playing is not started again, so repeated calls only change its
    // speed. A two-second clip at speed 0.5 returns 4; the check above keeps the division away
    // from zero.
    if (!aniEnemy->IsInState(aniClip)) aniEnemy->Play(aniClip);
    aniEnemy->SetSpeed(speedAni);
    return aniEnemy->StateLength(aniClip) / speedAni;
}

void EnemyController::OnFrame() {
    const StatusGame status = Modules::statusGame;
    // The queue counts frames, not seconds. Recording while time stands still would fill it with
    // copies of one position and use up the chaser's lag.
    if (GetWorld().GetTime().timeScale == 0) return;
    if (status == StatusGame::menu || status == StatusGame::start || status == StatusGame::pause) return;
    if (!myHero) return;
    const HeroController& hero = *myHero;
    engine::Node& self = GetNode();

    stepHero.push_back(hero.GetNode().Position());
    aniHero.push_back(hero.statusHero);
    // With a delay of 10, the tenth push makes the queue long enough. Its front is then nine
    // frames old, and removing it leaves nine entries, so from there on one goes in and one comes
    // out per frame.
    if (static_cast<int>(stepHero.size()) >= timeDelayFollow) {
        engine::Vec3 replay = stepHero.front() - detalPoint;
        if (status == StatusGame::over) replay.x = hero.oldPointBefore.x;
        // The replayed z is dropped: depth belongs to the near and far slide.
        pointNewEnemy = {replay.x, replay.y, self.Position().z};
        mesRunAniNow = aniHero.front();
        stepHero.erase(stepHero.begin());
        aniHero.erase(aniHero.begin());
    }

    // `overGame` lets the end clip start only once. While the hero is in none of the three fall
    // states it stays unset, and the test is repeated on the next frame.
    if ((status == StatusGame::over || status == StatusGame::stop) && !overGame) {
        if (hero.statusHero == StatusHero::fallC) {
            CallAniNew(aniAttack, StatusHero::fallC, false, 1, 0, kNoCap);
            overGame = true;
        } else if (hero.statusHero == StatusHero::fallA || hero.statusHero == StatusHero::fallB) {
            CallAniNew(aniStan, hero.statusHero, false, 1, 0, kNoCap);
            overGame = true;
        }
    }

    const int step = Modules::distanceEnemy;
    // The caught step starts no slide and is not remembered, so going from near to caught and back
    // to near triggers nothing.
    if (step != oldDistanceEnemy && step != kChaserCaught) {
        oldDistanceEnemy = step;
        MoveNearFarFollow();
    }
    RunMoveNearFarFollow();
    // Written after the slide, so the z read here is this frame's new depth.
    self.SetPosition({pointNewEnemy.x, pointNewEnemy.y, self.Position().z});

    if (mesRunAniNow != mesRunAniOld && status == StatusGame::play) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::fall:
            CallAniNew(aniFall, StatusHero::fall, false, 1, 0, kNoCap);
            break;
        case StatusHero::jump:
            CallAniNew(aniJump, StatusHero::jump, false, 1, 0, kNoCap);
            break;
        case StatusHero::run:
            CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
            break;
        default:
            break;
    }
}

void EnemyController::ReturnRunBasic() {
    if (Modules::statusGame == StatusGame::over || !aniEnemy) return;
    // A clip that has run out is started again for the current state, except a fall, which is left
    // at its end.
    if (mesRunAniNow == StatusHero::fall || !PlaysNothing(*aniEnemy)) return;
    PlayAnimation();
}

void EnemyController::MoveNearFarFollow() {
    speedMove = Modules::speedGame * static_cast<float>(speedMoveNearFar);
    const bool shout = playAudio && !Modules::useBonus && !Modules::useTemple;
    if (Modules::distanceEnemy == kChaserFar) {
        if (shout) PlayShout(Modules::audioPoFar);
        pointFinalMove = pointZFar;
        // The sign is the direction of travel in z, which the arrival test in
        // `RunMoveNearFarFollow` relies on.
        sightCheckMove = -1;
    } else {
        if (shout) PlayShout(Modules::audioPoNear);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
    if (!mesMoveNearFar) return;
    engine::Node& self = GetNode();
    const engine::Vec3 now = self.Position();
    const float z = engine::MoveToward(now.z, pointFinalMove, speedMove * GetWorld().GetTime().deltaTime);
    self.SetPosition({now.x, now.y, z});
    // The product stays positive while there is distance left. Moving up to -5 from -8 gives 3 *
    // 1, and moving back to -20 from -10 gives -10 * -1; at the target it is 0 and the slide ends.
    if ((pointFinalMove - z) * static_cast<float>(sightCheckMove) > 0) return;
    mesMoveNearFar = false;
    // Hidden only on arrival, so the chaser is seen dropping back; on the way forward it is shown
    // before the slide begins.
    if (sightCheckMove < 0) HideMesh();
}

}  // namespace quorvane
