// Skipping tasks from the task list: the price, the spending it feeds, and a press that comes too late.
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "meta/pages/message_list_task.h"
#include "meta_fixture.h"

namespace quorvane::test {
namespace {

// Builds rows of the task list without the page around them. Each test sets the page and coins
// before calling Row, because a row settles whether its button can be pressed when it is shown.
class SkipTest : public MetaTest {
protected:
    /// The skip button of a row of the shown page, as the list shows it.
    ButtonSkipTask& Row(int slot) {
        engine::Node* node = world.CreateNode("Skip" + std::to_string(slot));
        node->Add<engine::Button>();
        auto* skip = node->Add<ButtonSkipTask>();
        skip->indexBut = slot;
        // Hiding and showing the node makes the row refresh itself now that indexBut is set.
        node->SetActive(false);
        node->SetActive(true);
        return *skip;
    }
    static bool Interactable(ButtonSkipTask& skip) { return skip.GetNode().Get<engine::Button>()->interactable; }
};

constexpr int kSpendPage = 5;  // tasks 50..59; task 53 counts coins spent up to 50000
constexpr int kSpendTask = 53;

TEST_F(SkipTest, ASkipChargesItsPriceTicksTheRowAndCountsAsSpending) {
    // The open page and the shown page are set together, so that the row stands for a task that
    // can be skipped.
    TaskData::pageTask = TaskData::pageTaskShow = kSpendPage;
    Modules::totalCoin = 12000;
    ButtonSkipTask& skip = Row(0);
    ASSERT_TRUE(Interactable(skip));
    // The price of 5000 is used twice: 12000 - 5000 leaves 7000 coins, and the same 5000 becomes
    // progress of the spending task.
    skip.ClickSkipTask();
    EXPECT_EQ(Modules::totalCoin, 7000);
    EXPECT_EQ(TaskData::listTask[0], 1);
    EXPECT_FLOAT_EQ(TaskData::countVar[kSpendTask], 5000);
    EXPECT_FALSE(Interactable(skip));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "7000");
}

TEST_F(SkipTest, APressOnARowTickedByAnotherSkipsSpendingChargesNothing) {
    TaskData::pageTask = TaskData::pageTaskShow = kSpendPage;
    TaskData::countVar[kSpendTask] = 46000;
    Modules::totalCoin = 20000;
    ButtonSkipTask& first = Row(0);
    // This row has to be created before the first skip. Created later, it would already show as
    // ticked and the late press would not be tested.
    ButtonSkipTask& spendRow = Row(kSpendTask % kTasksPerPage);  // shown open, before the first skip
    first.ClickSkipTask();
    ASSERT_EQ(TaskData::listTask[kSpendTask % kTasksPerPage], 1);  // the skip's 5000 reached 50000
    ASSERT_EQ(Modules::totalCoin, 15000);
    // Drops the toasts of the first skip, so that anything found below comes from the late press.
    toasts.clear();
    spendRow.ClickSkipTask();
    EXPECT_EQ(Modules::totalCoin, 15000);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(Interactable(spendRow));
    EXPECT_EQ(TaskData::pageTask, kSpendPage);
}

TEST_F(SkipTest, TooFewCoinsOrTheLastPageSkipNothing) {
    // One coin short of the price.
    Modules::totalCoin = 4999;
    ButtonSkipTask& poor = Row(2);
    poor.ClickSkipTask();
    EXPECT_EQ(Modules::totalCoin, 4999);
    EXPECT_EQ(TaskData::listTask[2], 0);

    // The last page refuses skips whatever the purse holds; 50000 would pay for ten.
    TaskData::pageTask = TaskData::pageTaskShow = TaskData::maxPage;
    Modules::totalCoin = 50000;
    ButtonSkipTask& last = Row(1);
    EXPECT_FALSE(Interactable(last));
    last.ClickSkipTask();
    EXPECT_EQ(Modules::totalCoin, 50000);
}

TEST_F(SkipTest, SkippingTheLastOpenTaskOpensTheNextPageWithItsCard) {
    TickPageExcept(4);
    ASSERT_EQ(TaskData::pageTask, 0);
    // Exactly the price is enough and leaves 0.
    Modules::totalCoin = 5000;
    Modules::totalScratchCard = 0;
    Row(4).ClickSkipTask();
    EXPECT_EQ(TaskData::pageTask, 1);
    EXPECT_EQ(Modules::totalScratchCard, 1);
    EXPECT_EQ(Modules::totalCoin, 0);
}

TEST_F(MetaTest, AToastWaitsForTheTutorialCaptionToGo) {
    engine::Node* toast = world.CreateNode("Toast");
    engine::Node* reminder = world.CreateNode("Reminder");
    Modules::panelGameGuide = world.CreateNode("Guide");
    auto* messages = Modules::containMainGame->Add<MessageTaskController>();
    messages->messageBox = toast;
    messages->messageRemid = reminder;
    auto frame = [this] { engine::RunFrameStages(world, {}); };
    // One frame lets the message component start up before the reminder is hidden and a message is
    // asked for.
    frame();
    reminder->SetActive(false);
    messages->ShowMessageTask(3);
    EXPECT_FALSE(toast->ActiveSelf());
    // 360 frames pass without the toast, so it is the caption's node being active that holds it
    // back, not a delay running out.
    for (int i = 0; i < 6 * 60; ++i) frame();
    EXPECT_FALSE(toast->ActiveSelf());
    EXPECT_FALSE(reminder->ActiveSelf());
    Modules::panelGameGuide->SetActive(false);
    frame();
    EXPECT_TRUE(toast->ActiveSelf());
    // The pointer is static and would outlast the node it points to.
    Modules::panelGameGuide = nullptr;
}

}  // namespace
}  // namespace quorvane::test
