/*
 * Runs one obstacle or train from its placement on the track until it is behind the hero.
 * CallStart decides whether it appears, and starts linked objects in its place or along with it;
 * only after that does OnFrame move it, try the horn once and retire it with a count for the
 * tasks. Movement needs both the start flag and the play state, so the obstacle stands still in
 * other states. Retired nodes are deactivated, not destroyed, and CallStart resets what the next
 * use needs.
 */
#include "world/barrier_controller.h"

#include <cmath>

#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "world/track_objects.h"
#include "world/track_tasks.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

constexpr float kUnitsPerSpeed = 50;       // speedMove 1 at speed 1 is 50 units a second
constexpr float kShortBarrier = 3;         // flights fly over obstacles this short, so they are left out
constexpr float kHornHeightRange = 7;      // the horn only sounds for a hero about level with the train
constexpr float kHornSideRange = 5;        // and in its lane
constexpr float kInLaneAtGameOver = 1.5f;  // an obstacle this close sideways is in the hero's lane

}  // namespace

void BarrierController::Describe(engine::Fields<BarrierController>& fields) {
    fields.Value("lengthBarrier", &BarrierController::lengthBarrier);
    fields.Value("percentShow", &BarrierController::percentShow);
    fields.Value("speedMove", &BarrierController::speedMove);
    fields.Link("objectOther", &BarrierController::objectOther);
    fields.Link("objectMore", &BarrierController::objectMore);
    fields.Value("farMoreHide", &BarrierController::farMoreHide);
    fields.Link("listLights", &BarrierController::listLights);
    fields.Value("audioHorn", &BarrierController::audioHorn);
    fields.Value("percentPlay", &BarrierController::percentPlay);
    fields.Value("distancePlay", &BarrierController::distancePlay);
    fields.Link("listMaterials", &BarrierController::listMaterials);
}

// The position is the middle of the obstacle: at z 30 with length 10 the near end is at 25.
float BarrierController::NearEnd() const { return GetNode().Position().z - lengthBarrier / 2; }

void BarrierController::CallStart() {
    engine::Node& node = GetNode();
    if (Modules::useTakeBag || Modules::gameGuide == "YES" || !ShowsInState(NearEnd(), speedMove)) {
        node.SetActive(false);
        return;
    }
    if (FlightRuns() && lengthBarrier <= kShortBarrier) {
        node.SetActive(false);
        return;
    }
    // A failed draw starts the replacements in objectOther and hides this obstacle; a successful
    // one starts the companions in objectMore, so the two lists do not both start in one call.
    if (!engine::Clock::Chance(percentShow)) {
        CallStartObject(objectOther);
        node.SetActive(false);
        return;
    }
    CallStartObject(objectMore);
    // Lights and horn flag may still be set from an earlier use of this node.
    if (listLights) listLights->SetActive(false);
    statusPlay = false;
    startNow = true;
    PickLivery();
}

void BarrierController::CallStartObject(const std::vector<engine::Ref<engine::Node>>& list) { StartObjectList(list); }

// One livery is drawn before the loop and given to each car, so the whole train matches.
void BarrierController::PickLivery() {
    if (listMaterials.empty() || Modules::listMaterTrain.empty()) return;
    const int last = static_cast<int>(Modules::listMaterTrain.size()) - 1;
    const MaterialRef& livery = Modules::listMaterTrain[static_cast<size_t>(engine::Clock::Range(0, last))];
    for (const auto& car : listMaterials)
        if (car) CallHook(worldHooks.applyTrainLivery, *car, livery);
}

void BarrierController::OnFrame() {
    engine::Node& node = GetNode();
    if (!startNow || Modules::statusGame != StatusGame::play) {
        // At a crash, what stands just behind the hero in his lane would block the view of him.
        const NodeRef hero = Modules::mainCharacter;
        if (Modules::statusGame != StatusGame::over || !hero) return;
        const engine::Vec3 p = node.Position();
        // This tests the far end, so the obstacle must be behind completely. With length 10 and
        // farMoreHide 2, its middle must be below z -7.
        const bool behind = p.z + lengthBarrier / 2 + farMoreHide < 0;
        if (behind && std::abs(p.x - hero->Position().x) < kInLaneAtGameOver) node.SetActive(false);
        return;
    }

    const float near = NearEnd();
    if (near <= Modules::rangeRunObj) {
        const float dt = GetWorld().GetTime().deltaTime;
        // At speedMove 1 and game speed 1.5, a frame of 0.02 seconds moves it 0.02 * 1.5 * 50 =
        // 1.5 units. An obstacle farther off than rangeRunObj does not take this step yet.
        node.Translate(engine::Vec3(0, 0, dt * speedMove * Modules::speedGameNow * kUnitsPerSpeed));
    }
    // With length 10, rangeHireBack 5 and farMoreHide 2 it retires once the near end is at -17 or
    // less. The value was read before this frame's step, so the step itself counts only in the
    // next frame.
    if (near <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        CountPassed();
        node.SetActive(false);
        return;
    }
    // NearEnd is read again because the obstacle may just have moved.
    if (!statusPlay && NearEnd() <= distancePlay) CheckHorn();
}

// Called just before the obstacle is retired, so one hidden at game over is not counted. Objects
// with other tags count for neither task.
void BarrierController::CountPassed() {
    const std::string& tag = GetNode().tag;
    if (tag == "Barrier") CountTasks(tasks::kBarriersPassed);
    if (tag == "MonoTrain" || tag == "GroundTrain") CountTasks(tasks::kTrainsPassed);
}

void BarrierController::CheckHorn() {
    // Set before the tests, so there is a single try per start: a hero out of lane or a failed
    // draw is not tried again as the train comes closer.
    statusPlay = true;
    const NodeRef hero = Modules::mainCharacter;
    if (!hero) return;
    const engine::Vec3 d = hero->Position() - GetNode().Position();
    if (std::abs(d.y) >= kHornHeightRange || std::abs(d.x) >= kHornSideRange) return;
    if (!engine::Clock::Chance(percentPlay)) return;
    if (audioHorn) CallHook(worldHooks.playAudioClipFree, audioHorn);
    // The lights do not depend on the horn clip; a train without one still lights up.
    if (listLights) listLights->SetActive(true);
}

}  // namespace quorvane
