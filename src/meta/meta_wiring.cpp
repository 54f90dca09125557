/*
 * Connects the hook tables of the state, the track and the hero to the task book and the reward
 * code. It also gathers two signs that a run was played, score arriving from the track and the run
 * clock, and uses them up at the reset to the menu. `RegisterMetaHooks` has to run before the
 * start-up load and the first reset, since both reach the task book through hooks set here.
 */
#include "meta/meta_wiring.h"

#include "hero/hero_hooks.h"
#include "meta/free_rewards.h"
#include "meta/meta_hooks.h"
#include "meta/pages/page_hooks.h"
#include "meta/reward_grants.h"
#include "meta/task_data.h"
#include "state/state_hooks.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

/// Set when the track adds score: a run was played since the last reset to the menu. The hero's run clock
/// (`countTimeRun`) tells the same for a run without score, such as the tutorial.
bool runPlayedSinceReset = false;

float& CounterOf(ScoreCounter counter) {
    switch (counter) {
        case ScoreCounter::noDiamond:
            return TaskData::countScoreNoDiamond;
        case ScoreCounter::noJump:
            return TaskData::countScoreNoJump;
        case ScoreCounter::noItem:
            return TaskData::countScoreNoItem;
    }
    // Reached only by a value without a case above; a reference to a live counter is still needed.
    return TaskData::countScoreNoItem;
}

// The score cases share their storage with the overload above, so a value the hero writes is what
// the track's next gain is added to.
float& CounterOf(TaskCounter counter) {
    switch (counter) {
        case TaskCounter::timeRun:
            return TaskData::countTimeRun;
        case TaskCounter::timeStay:
            return TaskData::countTimeStay;
        case TaskCounter::scoreNoDiamond:
            return TaskData::countScoreNoDiamond;
        case TaskCounter::scoreNoJump:
            return TaskData::countScoreNoJump;
        case TaskCounter::scoreNoItem:
            return TaskData::countScoreNoItem;
    }
    return TaskData::countTimeRun;
}

// Adapts the typed reward kind to the plain number the grant takes, and passes a zero vector
// because these callers give no position.
void GrantReward(BonusIndex kind, const std::string& title, int amount, bool bonusCard) {
    BonusMissionsChallenge(static_cast<int>(kind), title, amount, engine::Vec3(0), bonusCard);
}

void ResetForMenu() {
    // Must come before the two resets below, which clear the signs it reads. A run of 40 seconds
    // without score leaves the flag false but still counts through the clock.
    KeepFreeBoxesOverReset(runPlayedSinceReset || TaskData::countTimeRun > 0);
    runPlayedSinceReset = false;
    TaskData::ResetOneRun();
}

}  // namespace

void RegisterMetaHooks() {
    stateHooks.taskResetOneRun = ResetForMenu;
    stateHooks.taskLoadDataTask = [] {
        TaskData::LoadDataTask();
        PrepareFreeRewardClocks();
    };

    worldHooks.handleTask = TaskData::HandleTask;
    worldHooks.handleTaskStay = TaskData::HandleTaskStay;
    worldHooks.addToScoreCounter = [](ScoreCounter counter, float gained) {
        // The call itself marks the run as played, even when the gain is 0.
        runPlayedSinceReset = true;
        return CounterOf(counter) += gained;
    };
    worldHooks.bonusMissionsChallenge = GrantReward;

    heroHooks.handleTask = TaskData::HandleTask;
    heroHooks.handleTaskSave = TaskData::HandleTaskSave;
    heroHooks.handleTaskLess = TaskData::HandleTaskLess;
    heroHooks.handleTaskStay = TaskData::HandleTaskStay;
    // The lambda returns a copy, not the reference, so changes have to go through
    // `writeTaskCounter`.
    heroHooks.readTaskCounter = [](TaskCounter counter) { return CounterOf(counter); };
    heroHooks.writeTaskCounter = [](TaskCounter counter, float value) { CounterOf(counter) = value; };
    heroHooks.bonusMissionsChallenge = GrantReward;

    // The state plays the shared one-shot sounds for the track; the task book uses the same.
    metaHooks.playAudioClipFree = [](const ClipRef& clip) { CallHook(worldHooks.playAudioClipFree, clip); };
    WireRewardPageHooks();
}

}  // namespace quorvane
