/*
 * Moves the tasks of the current page, ticks them, turns the page and stores the book. `Feed`
 * selects the rows that match an event and passes each to a `Handle...` function; when the target
 * is met, these end in `UpdateTaskDone`. What cannot be shown at that moment is left in
 * `newTaskDone` or `newTaskPage`. `LoadDataTask` overwrites the page, the flags and the kept
 * progress, so it belongs before the first event.
 */
#include "meta/task_data.h"

#include <algorithm>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "meta/meta_hooks.h"
#include "meta/reward_grants.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/state_hooks.h"
#include "texts/language_task.h"

namespace quorvane {
namespace {

constexpr const char* kPageKey = "SaveTaskPage";
constexpr const char* kFlagsKey = "SaveTaskList";
constexpr const char* kProgressKey = "SaveTask";
constexpr char kFlagSeparator = ';';
constexpr int kPageBonusCards = 1;

// Task 47 is on page 4, slot 7.
int PageOf(int task) { return task / kTasksPerPage; }
int SlotOf(int task) { return task % kTasksPerPage; }
bool IsTask(int task) { return task >= 0 && task < kTaskCount; }

/// A float as short text: "12" for whole values, so that the loader's digit reading gets them back exactly.
std::string FloatText(float value) {
    if (value == static_cast<float>(static_cast<long long>(value)))
        return std::to_string(static_cast<long long>(value));
    // A fraction does not survive a reload: 12.5 is stored as "12.500000" and read back as 12.
    return std::to_string(value);
}

/// A verified saved integer, read up to its first non-digit; a missing or tampered value reads as 0.
int LoadSavedInt(const std::string& key) { return Modules::IntParseFast(SaveLoadData::LoadData(key, true)); }

bool MainPageShown() { return Modules::containMainGame && Modules::containMainGame->Active(); }

}  // namespace

bool TaskData::CheckTaskDone(int index) {
    // Numbers outside the table count as done too, so after this one test the handlers can index
    // `countVar` and `listTask` directly.
    if (!IsTask(index) || PageOf(index) != pageTask) return true;
    return listTask[SlotOf(index)] != 0;
}

void TaskData::HandleTask(int indexTask, float numX, float maxValue, float minValue) {
    if (CheckTaskDone(indexTask)) return;
    float& progress = countVar[indexTask];
    // The floor absorbs losses: progress 3 with a loss of 5 and a floor of 0 becomes 0, not -2.
    progress = std::max(progress + numX, minValue);
    if (progress >= maxValue) UpdateTaskDone(indexTask);
}

void TaskData::HandleTaskSave(int indexTask, float numX, float maxValue, float minValue) {
    if (!IsTask(indexTask)) return;
    HandleTask(indexTask, numX, maxValue, minValue);
    // Runs even when `HandleTask` changed nothing, so the stored value follows `countVar`.
    SaveTaskValue(indexTask);
}

void TaskData::HandleTaskStay(int indexTask, float numX, float maxValue) {
    if (CheckTaskDone(indexTask) || numX < maxValue) return;
    UpdateTaskDone(indexTask);
}

void TaskData::HandleTaskLess(int indexTask, float numX, float minValue) {
    if (CheckTaskDone(indexTask) || numX > minValue) return;
    UpdateTaskDone(indexTask);
}

void TaskData::Feed(TaskFeed feed, float amountOrValue) {
    // Read once, before the loop. If a tick opens a later page, the remaining rows still belong to
    // the old page and `CheckTaskDone` turns them away.
    const int first = pageTask * kTasksPerPage;
    for (int task = first; task < first + kTasksPerPage; ++task) {
        const TaskRow& row = kTaskTable[task];
        if (row.feed != feed) continue;
        // `caughtEarly` is a measured feed as well, so it must be tested first. Under the "at
        // least" rule of `HandleTaskStay`, being caught after 12 seconds would tick task 29, whose
        // limit is 10.
        if (feed == TaskFeed::caughtEarly) {
            HandleTaskLess(task, amountOrValue, row.target);
        } else if (IsMeasuredFeed(feed)) {
            HandleTaskStay(task, amountOrValue, row.target);
        } else if (std::ranges::find(kKeptTasks, task) != kKeptTasks.end()) {
            HandleTaskSave(task, amountOrValue, row.target, 0);
        } else {
            HandleTask(task, amountOrValue, row.target, 0);
        }
    }
}

void TaskData::UpdateTaskDone(int indexTask) {
    if (!IsTask(indexTask)) return;
    // The slot is taken without comparing pages, so a number from another page would tick the same
    // slot here. The handlers call `CheckTaskDone` first for that reason.
    listTask[SlotOf(indexTask)] = 1;
    if (Modules::audioTaskDone) CallHook(metaHooks.playAudioClipFree, Modules::audioTaskDone);

    if (MainPageShown() && CallHook(metaHooks.playDisplayShown)) {
        CallHook(metaHooks.showMessageTask, indexTask);
    } else {
        // Holds one task number; a later tick replaces it.
        newTaskDone = indexTask;
    }

    if (std::ranges::any_of(listTask, [](int flag) { return flag == 0; })) {
        SaveTaskData();
        return;
    }
    // The whole page is ticked: the next one opens; the last page comes back with its flags cleared.
    pageTask = std::min(pageTask + 1, maxPage);
    // Flags and page change together before the save, so the stored book already stands on the
    // opened page when the bonus is granted.
    listTask.fill(0);
    SaveTaskData();
    if (MainPageShown()) {
        GrantPageBonus();
    } else {
        newTaskPage = true;
    }
}

void TaskData::GrantPageBonus() {
    const auto& title = LanguageTask::taskTitleBonus;
    const int language = Modules::indexLanguage;
    // A language index without a title gives an empty text; the card is paid all the same.
    const std::string text = language >= 0 && language < static_cast<int>(title.size()) ? title[language] : "";
    BonusMissionsChallenge(static_cast<int>(BonusIndex::scratchCards), text, kPageBonusCards, engine::Vec3(0), true);
}

void TaskData::ResetOneRun() {
    countTimeRun = 0;
    const int first = pageTask * kTasksPerPage;
    // Clears progress, not ticks: on page 0, task 8 starts again from 0 while task 9 keeps its
    // count, and both keep their done flags.
    for (int task = first; task < first + kTasksPerPage; ++task)
        if (kTaskTable[task].perRun) countVar[task] = 0;
}

void TaskData::LoadDataTask() {
    // A missing value opens page 0, and a number past the last page is cut to the last page.
    pageTask = std::clamp(LoadSavedInt(kPageKey), 0, maxPage);
    listTask.fill(0);
    const std::string flags = SaveLoadData::LoadData(kFlagsKey, true);
    size_t slot = 0;
    size_t start = 0;
    // "1;0;1" fills slots 0 to 2 and leaves the others at 0; flags beyond the tenth are ignored.
    // Without a further separator `end` becomes the length, and the next `start` lies past it,
    // which ends the loop.
    while (!flags.empty() && slot < listTask.size() && start <= flags.size()) {
        const size_t end = std::min(flags.find(kFlagSeparator, start), flags.size());
        const std::string part = flags.substr(start, end - start);
        listTask[slot++] = part.empty() ? 0 : Modules::IntParseFast(part) != 0;
        start = end + 1;
    }
    for (int task : kKeptTasks) countVar[task] = static_cast<float>(LoadSavedInt(kProgressKey + std::to_string(task)));
}

void TaskData::SaveTaskData() {
    // Lives to the end of the function, so both writes below fall within its scope.
    SaveBatch batch;
    SaveLoadData::SaveData(kPageKey, std::to_string(pageTask), true);
    std::string flags;
    for (size_t slot = 0; slot < listTask.size(); ++slot) {
        // Separators stand between flags, with none at the end: ten flags and nine separators, the
        // form `LoadDataTask` splits.
        if (slot > 0) flags += kFlagSeparator;
        flags += std::to_string(listTask[slot]);
    }
    SaveLoadData::SaveData(kFlagsKey, flags, true);
}

void TaskData::SaveTaskValue(int indexTask) {
    if (!IsTask(indexTask)) return;
    // The task number completes the key, as in "SaveTask95"; `LoadDataTask` builds the same keys,
    // for `kKeptTasks` alone.
    SaveLoadData::SaveData(kProgressKey + std::to_string(indexTask), FloatText(countVar[indexTask]), true);
}

}  // namespace quorvane
