// Playing the hero's clips, telling when one has ended, and the return to the run clip once it has.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"

namespace quorvane {
namespace {

constexpr float kNoCap = -1;

}  // namespace

RideLook HeroController::Look() const {
    RideLook look;
    look.sneakers = Modules::usePower;
    look.magnet = Modules::useMagnet;
    look.board = Modules::useSkis;
    look.boat = Modules::useBoat;
    const auto* board = skisNow ? skisNow->Get<SkisController>() : nullptr;
    look.hoverbikeBoard = board && board->isHoverbike;
    const auto* jetpack = myJetpack ? myJetpack->Get<JetpackController>() : nullptr;
    look.broom = jetpack && jetpack->isBroom;
    return look;
}

void HeroController::CallAniNew(const std::string& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    // A flight moves on only when its own clips end, so while one plays in the flight scene nothing else (a bag
    // hand-over, the end of a power-up) may take its place.
    const bool flightCarries = Modules::statusGame == StatusGame::flyScene && IsFlightClipKind(mesAniRunNow);
    if (flightCarries && !IsFlightClipKind(typeAni)) return;
    isPlaying = true;
    if (!loopAni) engine::Log("animation {}", aniClip);
    if (!aniHero || aniClip.empty()) return;
    mesAniRunNow = typeAni;
    float speed = speedAdd + numSpeedAni * speedMore;
    if (maxSpeed != kNoCap && speed > maxSpeed) speed = maxSpeed;
    aniHero->SetSpeed(speed);
    aniHero->Play(aniClip);
}

void HeroController::PlayOnce(const ClipChoice& choice) {
    if (!choice.HasField()) return;
    CallAniNew(choice.Pick(GameVariantDraw()), choice.kind, false, choice.factor, 0, kNoCap);
}

void HeroController::PlayRunClip(const ClipChoice& choice) {
    if (!choice.HasField()) return;
    CallAniNew(choice.Pick(GameVariantDraw()), choice.kind, true, choice.factor, Modules::moreSpeedAni,
               Modules::maxSpeedAni);
}

float HeroController::CallAniMenu(const std::string& aniClip, float speedAni, bool /*loopAni*/) {
    if (aniClip.empty() || !aniHero || speedAni <= 0) return 0;
    const float length = GetAnimationLength(aniClip);
    aniHero->SetSpeed(speedAni);
    aniHero->Play(aniClip);
    return length / speedAni;
}

float HeroController::GetAnimationLength(const std::string& animationName) const {
    if (!aniHero || !aniHero->Controller()) return 0;
    float length = 0;
    for (const auto& state : aniHero->Controller()->states)
        if (state.name == animationName) length = state.Length();
    return length;
}

bool HeroController::AnimatorIsPlaying() {
    // The animator shows a new state only from the next frame, so the first question after a start says yes.
    if (isPlaying) {
        isPlaying = false;
        return true;
    }
    if (!aniHero) return false;
    // The state's length in seconds against its normalised time, which counts plays: a state of L seconds ends
    // after L plays. Authored lengths are chosen with this in mind.
    return aniHero->CurrentStateLength() > aniHero->NormalizedTime();
}

bool HeroController::CheckAniRunBasic() const { return IsRunKind(mesAniRunNow); }
bool HeroController::CheckAniAllowReturnRun() const { return !IsJumpOrFallKind(mesAniRunNow); }
bool HeroController::CheckAniAllowJump() const { return !IsJumpKind(mesAniRunNow) && !FlyingPowerUp(); }
bool HeroController::CheckAniAllowDown() const { return !FlyingPowerUp(); }
bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !FlyingPowerUp(); }

void HeroController::ReturnRunBasic() {
    using K = TypeAniRun;
    const StatusGame status = Modules::statusGame;
    const K now = mesAniRunNow;
    if (status == StatusGame::flyScene) {
        if ((now == K::flyCamUp || now == K::flyCamDown) && !AnimatorIsPlaying()) {
            if (now == K::flyCamDown) {
                // Back in play first: the run clip may take the landing clip's place only outside the flight.
                Modules::statusGame = StatusGame::play;
                SetReturnRunBasic(true);
                return;
            }
            ClipChoice sway{nullptr, &aniFlyCamSway, K::flyCamSway, 1};
            CallAniNew(sway.Pick(GameVariantDraw()), K::flyCamSway, true, 1, 0, Modules::maxSpeedAni);
            FlyCam();
            return;
        }
        if ((now == K::balloonUp || now == K::balloonDown) && !AnimatorIsPlaying()) {
            if (now == K::balloonDown) {
                // Back in play first: the run clip may take the landing clip's place only outside the flight.
                Modules::statusGame = StatusGame::play;
                SetReturnRunBasic(true);
                return;
            }
            CallAniNew(aniDriver, K::balloonDriver, true, 1, 0, Modules::maxSpeedAni);
            FlyBalloon();
        }
        return;
    }
    if (status == StatusGame::over) {
        if (statusHero == StatusHero::fallB && !AnimatorIsPlaying()) ShowPanelCrack();
        return;
    }
    if (status != StatusGame::play || AnimatorIsPlaying()) return;
    CheckFinishTakeBag();
    if (!CheckAniRunBasic()) SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    using K = TypeAniRun;
    if (ResetDown(true, true) || overBonusRoad) return;
    if (autoReturn && IsJumpOrFallKind(mesAniRunNow)) {
        // He stays in the air clip until he lands; a landing asks again without autoReturn.
        if (checkFalling) SetAniFalling();
        return;
    }
    if (mesAniRunNow == K::callSkis) {
        if (typeAniRun == K::runSkis)
            CallAniNew(aniRunSkis, K::runSkis, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
        if (typeAniRun == K::runSkisMagnet) {
            CallAniNew(aniRunSkisMagnet, K::runSkisMagnet, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
        }
        RemoveSpeedSlow();
        stumbleSlow = false;
        statusHero = StatusHero::run;
        return;
    }
    if (IsRunKind(typeAniRun)) {
        PlayRunClip(RunClip(*this, typeAniRun, Look()));
        const bool boardFamily = typeAniRun == K::runSkis || typeAniRun == K::runSkisMagnet;
        if (boardFamily && skisHide) skisHide->SetActive(true);
    }
    statusHero = StatusHero::run;
    if (stumbleSlow) {
        RemoveSpeedSlow();
        stumbleSlow = false;
    }
    AutoControlLast();
}

void HeroController::SetAniFalling() {
    const ClipChoice fall = FallClip(*this, typeAniRun);
    if (fall.name && !fall.name->empty()) PlayOnce(fall);
    statusHero = StatusHero::fall;
}

void HeroController::SetAniAfterFall() { typeAniRun = FamilyAfterFall(Modules::useSkis, Modules::useMagnet); }

}  // namespace quorvane
