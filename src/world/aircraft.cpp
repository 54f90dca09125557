/*
 * Sends aircraft across the scene at intervals. A controller keeps one named timer going; each
 * time it fires, it may pick an inactive aircraft, activate it and start its flight. The aircraft
 * then moves itself every frame along a randomly drawn path, plays its sound at most once per
 * flight and deactivates itself at the end. That inactive state is what makes it available to the
 * controller again, so the two need no other bookkeeping.
 */
#include "world/aircraft.h"

#include "engine/audio/sound_clip.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "world/scenery.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

constexpr float kArrive = 1;            // an aircraft this near its end point has arrived
constexpr float kWorldSpeedShare = 10;  // a path that follows the world adds this many units per speed unit
constexpr float kPassedHeroLine = 0;    // a crossing path sounds once it passes the hero's line
constexpr int kNoAircraftFrom = 2;      // no aircraft at the lowest effects level

}  // namespace

void PlaneFly::Describe(engine::Fields<PlaneFly>& fields) {
    fields.Value("listPath", &PlaneFly::listPath);
    fields.Value("audioComming", &PlaneFly::audioComming);
    fields.Value("rangeAudioComming", &PlaneFly::rangeAudioComming);
    fields.Value("speedStandar", &PlaneFly::speedStandar);
}

// Resets all flight state, because the same node is flown again and again. Without a path the node
// hides itself at once, which returns it to the resting aircraft.
void PlaneFly::CallStart() {
    if (listPath.empty()) {
        GetNode().SetActive(false);
        return;
    }
    indexPath = SceneryRange(0, static_cast<int>(listPath.size()) - 1);
    const PointStartEnd& path = listPath[static_cast<size_t>(indexPath)];
    engine::Node& node = GetNode();
    node.SetPosition(path.pointStart);
    const engine::Vec3 toward = path.pointEnd - path.pointStart;
    // Fly moves along the node's forward direction, so this rotation is what steers it to the end
    // point. A path of zero length has no direction to normalize and keeps the old rotation; its
    // first Fly step then ends the flight.
    if (glm::length(toward) > 0) node.SetRotation(engine::LookRotation(glm::normalize(toward)));
    playedAudio = false;
    checkPlayAudio = static_cast<bool>(audioComming);
    startFly = true;
}

// With the default 20 and a game speed of 2, a following path gives 20 + 10 * 2 = 40 units a
// second. In the menu the game speed is left out.
float PlaneFly::Speed() const {
    if (listPath.empty()) return speedStandar;
    const bool follow = listPath[static_cast<size_t>(indexPath)].speedFollow;
    if (!follow || Modules::statusGame == StatusGame::menu) return speedStandar;
    return speedStandar + kWorldSpeedShare * Modules::speedGameNow;
}

void PlaneFly::OnFrame() {
    if (startFly) Fly(GetWorld().GetTime().deltaTime);
}

void PlaneFly::Fly(float dt) {
    if (listPath.empty()) return;
    const PointStartEnd& path = listPath[static_cast<size_t>(indexPath)];
    engine::Node& node = GetNode();
    node.SetPosition(node.Position() + node.Forward() * (Speed() * dt));

    const float z = node.Position().z;
    // A following path sounds when z has come down to the range, 10 by default; other paths sound
    // when z rises above 0.
    if (checkPlayAudio && !playedAudio && (path.speedFollow ? z <= rangeAudioComming : z > kPassedHeroLine)) {
        playedAudio = true;
        CallHook(worldHooks.playAudioClipFree, audioComming);
    }

    // It ends at its end point, and also once it has gone past it: a fast aircraft covers more than the arrival
    // distance in one frame and would otherwise fly on for ever.
    const engine::Vec3 route = path.pointEnd - path.pointStart;
    const engine::Vec3 left = path.pointEnd - node.Position();
    // The dot product turns negative beyond the end point. On a path from z 100 to 0, an aircraft
    // at z -3 has route -100 and left 3, giving -300, so it has passed.
    const bool passed = glm::dot(route, left) <= 0;
    if (passed || glm::length(left) <= kArrive) {
        startFly = false;
        node.SetActive(false);
    }
}

void PlaneController::Describe(engine::Fields<PlaneController>& fields) {
    fields.Value("listPlane", &PlaneController::listPlane);
    fields.Value("timeCheck", &PlaneController::timeCheck);
    fields.Value("percentShow", &PlaneController::percentShow);
    fields.Handler("CallPlaneStart", &PlaneController::CallPlaneStart);
    fields.Handler("RemoveCallPlane", &PlaneController::RemoveCallPlane);
    fields.Handler("RemoveAllPlane", &PlaneController::RemoveAllPlane);
}

void PlaneController::OnActivate() {
    if (Modules::reducedEffect < kNoAircraftFrom) CallPlaneStart();
}

void PlaneController::OnDeactivate() { RemoveCallPlane(); }

// The old timer is cancelled first, so a repeated call restarts the full wait.
void PlaneController::CallPlaneStart() {
    CancelTimer("CallPlane");
    After("CallPlane", timeCheck, [this] { CallPlane(); });
}

void PlaneController::RemoveCallPlane() { CancelTimer("CallPlane"); }

void PlaneController::RemoveAllPlane() {
    for (const auto& plane : listPlane)
        if (plane) plane->SetActive(false);
}

void PlaneController::CallPlane() {
    const bool shown = !Modules::containMainGame || Modules::containMainGame->Active();
    // A draw from 0 to 99 compared with "less than" makes 100 succeed each time and 0 never.
    if (shown && !Modules::useTemple && SceneryRange(0, 99) < percentShow) {
        std::vector<engine::Node*> resting;
        for (const auto& plane : listPlane)
            if (plane && !plane->ActiveSelf()) resting.push_back(plane.Get());
        if (!resting.empty()) {
            engine::Node* plane = resting[static_cast<size_t>(SceneryRange(0, static_cast<int>(resting.size()) - 1))];
            // Activation comes before CallStart, which may deactivate the node again when it has
            // no path; the other order would leave that aircraft standing visible.
            plane->SetActive(true);
            if (auto* fly = plane->Get<PlaneFly>()) fly->CallStart();
        }
    }
    // The timer is set again even when no aircraft was woken, otherwise one failed draw would end
    // the traffic.
    After("CallPlane", timeCheck, [this] { CallPlane(); });
}

}  // namespace quorvane
