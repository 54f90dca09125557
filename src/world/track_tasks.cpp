/*
 * Turns score gains and counted events into task progress by walking the target tables and calling
 * the task hooks. FeedScoreTasks sends the same gain down two paths: straight to the run and boat
 * tasks, and through FeedCounter for the tasks measured by a running value.
 */
#include "world/track_tasks.h"

#include "state/modules.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

constexpr float kNoFloor = 0;

/// Adds the gain to a run counter and marks the tasks whose target it has reached.
void FeedCounter(ScoreCounter counter, float gained, std::span<const TaskTarget> table) {
    // Without this hook there is no counter value to compare, so the table is left alone.
    if (!worldHooks.addToScoreCounter) return;
    // The gain is added once, before the loop, because the table's tasks share one counter.
    const float value = CallHook(worldHooks.addToScoreCounter, counter, gained);
    for (const auto& [task, target] : table) CallHook(worldHooks.handleTaskStay, task, value, target);
}

}  // namespace

void CountTasks(std::span<const TaskTarget> table) {
    for (const auto& [task, target] : table) CallHook(worldHooks.handleTask, task, 1.0f, target, kNoFloor);
}

void FeedScoreTasks(float gained) {
    for (const auto& [task, target] : tasks::kRunScore) CallHook(worldHooks.handleTask, task, gained, target, kNoFloor);
    if (Modules::useBoat)
        CallHook(worldHooks.handleTask, tasks::kBoatScore.task, gained, tasks::kBoatScore.target, kNoFloor);
    FeedCounter(ScoreCounter::noDiamond, gained, tasks::kScoreWithoutCoin);
    FeedCounter(ScoreCounter::noJump, gained, tasks::kScoreWithoutJump);
    FeedCounter(ScoreCounter::noItem, gained, tasks::kScoreWithoutPowerUp);
}

}  // namespace quorvane
