#pragma once
/// `TaskData`: the task book. 160 tasks in 16 pages of 10; only the current page moves. Every part of the game
/// that can move a task calls one of the progress entries below with a task number from `kTaskTable` and its
/// target (or `Feed` with the event, which does that for the page's tasks). A ticked task plays the task sound and
/// shows its toast; ten ticks open the next page with a scratch card as bonus, and the last page starts over.
///
/// Static state, one book per game, main thread only. The page, its ten flags and the progress of the two
/// daily-challenge tasks are saved through `SaveLoadData`; every other progress value lives for one launch.
#include <array>

#include "meta/task_table.h"

namespace quorvane {

struct TaskData {
    TaskData() = delete;

    static inline int pageTask = 0;                           ///< The current page, 0..maxPage.
    static inline int pageTaskShow = 0;                       ///< The page the task list shows.
    static inline std::array<int, kTasksPerPage> listTask{};  ///< Done flags (0 or 1) of the current page by slot.
    static inline int maxPage = kTaskPages - 1;
    static inline std::array<float, kTaskCount> countVar{};  ///< Progress of each task.

    static inline float countTimeStay = 0;        ///< Seconds in the same lane.
    static inline float countTimeRun = 0;         ///< Seconds since the run began.
    static inline float countScoreNoDiamond = 0;  ///< Score since the last coin collected.
    static inline float countScoreNoJump = 0;     ///< Score since the last jump.
    static inline float countScoreNoItem = 0;     ///< Score since the last power-up pickup.

    static inline int diamondSkip = 5000;    ///< Coin price of skipping a task.
    static inline int newTaskDone = -1;      ///< A task ticked while the play display was hidden; -1 none.
    static inline bool newTaskPage = false;  ///< A page finished while the main page was hidden: bonus owed.

    // Progress entries; feeders pass 0 as the floor.
    /// Adds `numX` to the task, raises it to `minValue`, ticks it once it reaches `maxValue`.
    static void HandleTask(int indexTask, float numX, float maxValue, float minValue);
    /// As HandleTask, then saves the task's progress.
    static void HandleTaskSave(int indexTask, float numX, float maxValue, float minValue);
    /// Ticks the task when the measured `numX` is at least `maxValue`; keeps no progress.
    static void HandleTaskStay(int indexTask, float numX, float maxValue);
    /// Ticks the task when the measured `numX` is at most `minValue`.
    static void HandleTaskLess(int indexTask, float numX, float minValue);
    /// Moves every task of the current page that `feed` drives, with the table's targets: an amount for the
    /// counting feeds, the measured value for the measured ones. The kept tasks save their progress.
    static void Feed(TaskFeed feed, float amountOrValue);

    /// True when the task is not on the current page or is ticked already.
    static bool CheckTaskDone(int index);
    /// Ticks a task: sound, toast (or a notice for the main page) and, at the tenth tick, the next page.
    static void UpdateTaskDone(int indexTask);
    /// The per-run reset: the run time and the per-run tasks of the current page back to 0.
    static void ResetOneRun();
    /// Reads the saved page, flags and kept progress; missing or tampered values read as their defaults.
    static void LoadDataTask();
    static void SaveTaskData();
    static void SaveTaskValue(int indexTask);

    /// Grants a finished page's scratch card: what the main page calls for `newTaskPage`.
    static void GrantPageBonus();
};

}  // namespace quorvane
