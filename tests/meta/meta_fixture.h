#pragma once
// A clean task book and global state for each test, on the state's fixture (fresh store, pinned clock), with
// the meta game's hooks registered and a main page that can be shown or hidden.
#include <string>
#include <vector>

#include "../state/state_fixture.h"
#include "engine/scene/world.h"
#include "hero/hero_hooks.h"
#include "meta/free_rewards.h"
#include "meta/meta_hooks.h"
#include "meta/meta_wiring.h"
#include "meta/task_data.h"
#include "world/world_hooks.h"

namespace quorvane::test {

class MetaTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        ResetTaskBook();
        metaHooks = {};
        worldHooks = {};
        heroHooks = {};
        RegisterMetaHooks();
        metaHooks.showMessageTask = [this](int task) { toasts.push_back(task); };
        metaHooks.playDisplayShown = [] { return true; };
        metaHooks.showRewardPanel = [this](const RewardShown& shown) { panels.push_back(shown); };
        Modules::containMainGame = world.CreateNode("ContainMainGame");
        Modules::panelBonus = world.CreateNode("PanelBonus");
        Modules::panelBonus->SetActive(false);
    }

    void TearDown() override {
        Modules::containMainGame = nullptr;
        Modules::panelBonus = nullptr;
        world.DestroyAll();
        metaHooks = {};
        worldHooks = {};
        heroHooks = {};
        ResetTaskBook();
        KeepFreeBoxesOverReset(true);
        StateTest::TearDown();
    }

    static void ResetTaskBook() {
        TaskData::pageTask = TaskData::pageTaskShow = 0;
        TaskData::listTask.fill(0);
        TaskData::countVar.fill(0);
        TaskData::countTimeRun = TaskData::countTimeStay = 0;
        TaskData::countScoreNoDiamond = TaskData::countScoreNoJump = TaskData::countScoreNoItem = 0;
        TaskData::newTaskDone = -1;
        TaskData::newTaskPage = false;
    }

    void ShowMainPage(bool shown) { Modules::containMainGame->SetActive(shown); }

    /// Ticks every open task of the current page but `except`, by its own target.
    static void TickPageExcept(int except) {
        const int first = TaskData::pageTask * kTasksPerPage;
        for (int task = first; task < first + kTasksPerPage; ++task)
            if (task != except) TaskData::UpdateTaskDone(task);
    }

    engine::World world;
    std::vector<int> toasts;
    std::vector<RewardShown> panels;
};

}  // namespace quorvane::test
