/*
 * Drives the task book through its static TaskData state and checks what a change leaves in the
 * counters, page flags, save and notices. A task's number is its page times ten plus its slot:
 * listTask holds the ten flags of the open page, while countVar keeps progress for tasks of all
 * pages. Progress enters through HandleTask, through Feed, or through the hooks the track and hero
 * call. Completing the tenth task of a page moves the book on, so tests needing a later page set
 * pageTask before feeding.
 */
#include <utility>

#include "meta_fixture.h"
#include "state/save_load_data.h"
#include "texts/language_task.h"

namespace quorvane::test {
namespace {

using TaskBookTest = MetaTest;

TEST_F(TaskBookTest, HandleTaskMovesOnlyOpenTasksOfThePage) {
    TaskData::countVar[15] = 3;
    TaskData::HandleTask(15, 1, 20, 0);  // page 1 while page 0 is open
    EXPECT_EQ(TaskData::countVar[15], 3);

    // 15 - 20 would give -5; the counter is held at 0 instead.
    TaskData::countVar[0] = 15;
    TaskData::HandleTask(0, -20, 100, 0);  // a coin loss bigger than the progress stops at the floor
    EXPECT_EQ(TaskData::countVar[0], 0);

    // 19 of 20 leaves the task open and one more reaches the target exactly, which ticks it, shows
    // one toast and writes the flags to the save at once.
    TaskData::HandleTask(3, 19, 20, 0);
    EXPECT_EQ(TaskData::listTask[3], 0);
    TaskData::HandleTask(3, 1, 20, 0);
    EXPECT_EQ(TaskData::listTask[3], 1);
    EXPECT_EQ(toasts, std::vector<int>{3});
    EXPECT_EQ(SaveLoadData::LoadData("SaveTaskList", true), "0;0;0;1;0;0;0;0;0;0");

    TaskData::HandleTask(3, 5, 20, 0);  // ticked: ignored until the page is finished
    EXPECT_EQ(TaskData::countVar[3], 20);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(TaskBookTest, MeasuredTasksTickAtTheirBoundWithoutCounting) {
    // The two bounds run in opposite directions: lane time has to reach at least 8, while being
    // caught has to happen at 10 or sooner. 7.5 and 10.5 each lie just on the wrong side, and the
    // exact bound counts as done.
    TaskData::pageTask = 2;  // 22: lane time 8 s; 29: caught within 10 s
    TaskData::Feed(TaskFeed::laneTime, 7.5f);
    TaskData::Feed(TaskFeed::caughtEarly, 10.5f);
    EXPECT_EQ(TaskData::listTask[2], 0);
    EXPECT_EQ(TaskData::listTask[9], 0);
    TaskData::Feed(TaskFeed::laneTime, 8);
    TaskData::Feed(TaskFeed::caughtEarly, 10);
    EXPECT_EQ(TaskData::listTask[2], 1);
    EXPECT_EQ(TaskData::listTask[9], 1);
    // A measured value is compared and not added up, so the 7.5 and 8 fed above leave no progress
    // behind.
    EXPECT_EQ(TaskData::countVar[22], 0);
}

TEST_F(TaskBookTest, TickWhileTheMainPageIsHiddenLeavesNoticesForIt) {
    ShowMainPage(false);
    TickPageExcept(7);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(TaskData::newTaskDone, 9);
    EXPECT_FALSE(TaskData::newTaskPage);

    // newTaskDone going from 9 to 7 shows that it holds the number of the latest ticked task, not
    // a count of ticks.
    TaskData::HandleTask(7, 5, 5, 0);
    EXPECT_EQ(TaskData::newTaskDone, 7);
    EXPECT_TRUE(TaskData::newTaskPage);
    EXPECT_EQ(TaskData::pageTask, 1);
    EXPECT_EQ(Modules::totalScratchCard, 0);  // owed until the main page grants it
}

TEST_F(TaskBookTest, FinishedPageOpensTheNextWithAScratchCard) {
    // The bonus panel takes its title from this static text, so a known one is put in for the
    // check below and the former one goes back at the end.
    const TextEntry texts = std::exchange(LanguageTask::taskTitleBonus, TextEntry(11, "COMPLETE 10 TASKS"));
    TaskData::pageTask = 3;
    const int cards = Modules::totalScratchCard;
    TickPageExcept(30);
    TaskData::HandleTask(30, 1, 1, 0);

    EXPECT_EQ(TaskData::pageTask, 4);
    EXPECT_EQ(TaskData::listTask, (std::array<int, 10>{}));
    EXPECT_EQ(SaveLoadData::LoadData("SaveTaskPage", true), "4");
    // With the main page showing, the card is granted at once, unlike the hidden case above where
    // it stays owed.
    EXPECT_EQ(Modules::totalScratchCard, cards + 1);
    EXPECT_TRUE(Modules::effectBonusCard);
    EXPECT_TRUE(Modules::panelBonus->ActiveSelf());
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].title, "COMPLETE 10 TASKS");
    EXPECT_EQ(panels[0].amount, "x1");
    EXPECT_EQ(TaskData::countVar[30], 1);  // a finished page keeps its progress
    LanguageTask::taskTitleBonus = texts;
}

TEST_F(TaskBookTest, LastPageComesBackAndReticksReachedTasks) {
    TaskData::pageTask = TaskData::maxPage;
    // The feed ticks task 150 first, then the other nine finish the page. With no page after it,
    // the book stays here and only clears the flags; the progress of 150 is still full, so a
    // single further roll ticks it again.
    TaskData::Feed(TaskFeed::roll, 1000);  // task 150: roll 1000 times
    TickPageExcept(150);
    EXPECT_EQ(TaskData::pageTask, TaskData::maxPage);
    EXPECT_EQ(TaskData::listTask[0], 0);

    TaskData::Feed(TaskFeed::roll, 1);
    EXPECT_EQ(TaskData::listTask[0], 1);
}

TEST_F(TaskBookTest, ResetOneRunClearsThePerRunTasksOfThePageOnly) {
    TaskData::pageTask = 1;
    TaskData::countTimeRun = 40;
    TaskData::countScoreNoDiamond = 300;  // counts across runs
    // Both conditions must hold for a reset: 12 and 16 are per-run tasks on page 1 and are
    // cleared. 10 and 17 are on the page but not per-run, and 1 is per-run but on another page.
    for (int task : {0, 1, 10, 12, 16, 17}) TaskData::countVar[task] = 5;
    Modules::ResetGame();
    EXPECT_EQ(TaskData::countTimeRun, 0);
    EXPECT_EQ(TaskData::countScoreNoDiamond, 300);
    EXPECT_EQ(TaskData::countVar[1], 5);  // per-run, but on page 0
    EXPECT_EQ(TaskData::countVar[12], 0);
    EXPECT_EQ(TaskData::countVar[16], 0);
    EXPECT_EQ(TaskData::countVar[10], 5);
    EXPECT_EQ(TaskData::countVar[17], 5);
}

TEST_F(TaskBookTest, PageFlagsAndDailyTasksSurviveARestart) {
    TaskData::pageTask = 9;
    TaskData::UpdateTaskDone(92);
    for (int i = 0; i < 3; ++i) TaskData::Feed(TaskFeed::dailyChallenge, 1);  // 95, saved each time
    TaskData::Feed(TaskFeed::jump, 40);                                       // 91, kept for this launch only
    TaskData::countVar[114] = 7;
    TaskData::SaveTaskValue(114);

    // Empties the book in memory but not the save, so what is read back afterwards must have come
    // from the store.
    ResetTaskBook();
    stateHooks.taskLoadDataTask();
    EXPECT_EQ(TaskData::pageTask, 9);
    EXPECT_EQ(TaskData::listTask, (std::array<int, 10>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(TaskData::countVar[95], 3);
    EXPECT_EQ(TaskData::countVar[114], 7);
    EXPECT_EQ(TaskData::countVar[91], 0);

    // A value edited by hand reads as absent.
    SaveLoadData::Store().SetString("SaveTaskPage", "12");
    ResetTaskBook();
    TaskData::LoadDataTask();
    // Page 12 would be within range, so the fall back to 0 comes from how the value was stored.
    // The flags have their own key and still load.
    EXPECT_EQ(TaskData::pageTask, 0);
    EXPECT_EQ(TaskData::listTask[2], 1);
}

TEST_F(TaskBookTest, TrackAndHeroFeedsReachTheBook) {
    worldHooks.handleTask(1, 1000, 1000, 0);
    // For a task with an upper bound, 3 against a limit of 2 is a miss, so slot 9 stays open.
    heroHooks.handleTaskLess(9, 3, 2);
    EXPECT_EQ(TaskData::listTask[1], 1);
    EXPECT_EQ(TaskData::listTask[9], 0);
    EXPECT_EQ(worldHooks.addToScoreCounter(ScoreCounter::noJump, 40), 40);
    EXPECT_EQ(worldHooks.addToScoreCounter(ScoreCounter::noJump, 2), 42);
    EXPECT_EQ(heroHooks.readTaskCounter(TaskCounter::scoreNoJump), 42);
    heroHooks.writeTaskCounter(TaskCounter::scoreNoJump, 0);  // a jump
    EXPECT_EQ(TaskData::countScoreNoJump, 0);
}

TEST(TaskTable, PerRunTasksAreTheOnesThatRestartEachRun) {
    // Written out by hand instead of derived from the table, so a changed perRun mark fails here.
    // Keep it ascending: the loop below collects in that order and the comparison depends on it.
    const std::vector<int> perRun = {1,   7,   8,   12,  16,  18,  19,  25,  26,  27,  42,  43,  44,  45,
                                     49,  50,  52,  55,  65,  74,  76,  78,  85,  99,  107, 109, 119, 120,
                                     122, 123, 125, 130, 136, 140, 148, 149, 151, 152, 155, 157};
    std::vector<int> marked;
    for (int task = 0; task < kTaskCount; ++task)
        if (kTaskTable[task].perRun) marked.push_back(task);
    EXPECT_EQ(marked, perRun);
}

}  // namespace
}  // namespace quorvane::test
