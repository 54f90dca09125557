/*
 * Eases the camera from its menu pose into a smoothed pursuit of the hero. Activation and
 * `CallStart` both arm a short timer that re-arms itself until the camera's animator is done; the
 * check then takes the hero as target and turns the menu pose into the follow offset. From then on
 * the end-of-frame step moves position and rotation a fraction of the way toward the target plus
 * the two deltas. That step does nothing until the hand-over has happened, a target exists and
 * following is allowed.
 */
#include "hero/camera_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "hero/hero_controller.h"
#include "hero/hero_rules.h"
#include "state/modules.h"

namespace quorvane {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr const char* kPollTimer = "CheckDoneAnimation";
constexpr const char* kResumeTimer = "StartAllowFollow";

bool FlightUnderWay() { return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall; }

}  // namespace

void CameraController::Describe(engine::Fields<CameraController>& f) {
    f.Value("timeFollow", &CameraController::timeFollow);
    f.Value("originDeltaPoint", &CameraController::originDeltaPoint);
    f.Value("originDeltaAngle", &CameraController::originDeltaAngle);
    f.Value("originPoint", &CameraController::originPoint);
    f.Value("originAngle", &CameraController::originAngle);
    f.Value("heightBasic", &CameraController::heightBasic);
    f.Value("heightUnder", &CameraController::heightUnder);
    f.Value("numConver", &CameraController::numConver);
    f.Value("heightMaxAllow", &CameraController::heightMaxAllow);
    f.Link("objectFollow", &CameraController::objectFollow);
    f.Handler("CallStart", &CameraController::CallStart);
}

CameraController* CameraController::Find(engine::World& world) {
    for (const auto& root : world.Roots()) {
        std::vector<CameraController*> found;
        root->GetAllInTree(found, false);
        for (auto* camera : found)
            if (camera->Active()) return camera;
    }
    return nullptr;
}

void CameraController::OnStart() {
    allowFollow = true;
    // Keeps the configured smoothing, so that `CallStart` and `ResetTimeFollow` can undo a value
    // set by `SetPointAngle`.
    originTimeFollow = timeFollow;
}

void CameraController::OnActivate() {
    CancelTimers();
    PollHandOver();
}

void CameraController::OnDeactivate() { CancelTimers(); }

void CameraController::CallStart() {
    CancelTimers();
    deltaPoint = engine::Vec3(0);
    deltaAngle = engine::Vec3(0);
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    PollHandOver();
}

void CameraController::ResetPointAngle() {
    GetNode().SetPosition(originPoint);
    GetNode().SetEuler(originAngle);
}

void CameraController::SetPointAngle(engine::Vec3 newPoint, engine::Vec3 newAngle, float timeStay,
                                     float newTimeFollow) {
    StopAllowFollow();
    timeFollow = newTimeFollow;
    GetNode().SetPosition(newPoint);
    GetNode().SetEuler(newAngle);
    // A hold that is still running must not end this one early, so its timer goes first. The new
    // smoothing outlasts the hold, until something resets it.
    CancelTimer(kResumeTimer);
    After(kResumeTimer, timeStay, [this] { StartAllowFollow(); });
}

void CameraController::UpdateDeltaPoint(engine::Vec3 addPoint, engine::Vec3 addAngle) {
    deltaPoint += addPoint;
    deltaAngle += addAngle;
}

void CameraController::ResetDeltaPoint() {
    deltaPoint = originDeltaPoint;
    deltaAngle = originDeltaAngle;
}

float CameraController::GetHeightBasicNow() const {
    // The comparison is strict: with the defaults a target at y = -1 still measures from -1, while
    // one at -1.5 measures from -20.7.
    if (objectFollow && objectFollow->Position().y < heightBasic) return heightUnder;
    return heightBasic;
}

void CameraController::PollHandOver() {
    After(kPollTimer, kPollSeconds, [this] { CheckDoneAnimation(); });
}

void CameraController::CheckDoneAnimation() {
    // A camera without its own animator has no menu motion to wait for.
    auto* animator = GetNode().Get<engine::Animator>();
    // A disabled animator counts as finished, so after an earlier hand-over the first poll takes
    // over again without waiting.
    if (animator && animator->Enabled() && !animator->IsInState(kRunState)) {
        PollHandOver();
        return;
    }
    objectFollow = Modules::mainCharacter;
    // Switched off so that its animation no longer writes the pose that following now sets.
    if (animator) animator->SetEnabled(false);
    // The menu position doubles as the offset from the hero, and this replaces any configured
    // `originDeltaPoint`, the value `ResetDeltaPoint` goes back to.
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originDeltaAngle = originAngle;
    mesStartFollow = true;
}

void CameraController::OnFrameEnd() {
    if (!mesStartFollow || !objectFollow || !allowFollow) return;
    engine::Node& target = *objectFollow;
    engine::Node& self = GetNode();
    const float dt = GetWorld().GetTime().deltaTime;

    engine::Vec3 offset = deltaPoint;
    const auto* hero = target.Get<HeroController>();
    const bool damp = !FlightUnderWay() && Modules::statusGame != StatusGame::flyScene && hero &&
                      !hero->hideMeshBonus && !Modules::allowUseHoverbike;
    // Without damping the offset keeps its full height, so the camera rises and falls with the
    // target.
    if (damp)
        offset.y = DampedOffsetY(deltaPoint.y, target.Position().y, GetHeightBasicNow(), heightMaxAllow, numConver);

    const float share = FollowFraction(dt, timeFollow);
    self.SetPosition(glm::mix(self.Position(), target.Position() + offset, share));
    // The angles are added as Euler values before the conversion; the slerp then turns by the same
    // share as the position moves.
    const engine::Quat aim = engine::EulerToQuat(target.Euler() + deltaAngle);
    self.SetRotation(glm::slerp(self.Rotation(), aim, share));
}

}  // namespace quorvane
