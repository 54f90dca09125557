/*
 * Connects the hook tables of the state, hero, page and meta code to the functions and components
 * that serve them. Hooks that need a scene object look it up at each call and do nothing if it is
 * absent, so they can be filled before any scene exists. The task toast passes through two tables:
 * the meta hook adds the current main container and hands over to the page hook, which finds the
 * `MessageTaskController`.
 */
#include "meta/pages/page_hooks.h"

#include "engine/scene/node.h"
#include "hero/hero_hooks.h"
#include "meta/daily_goals.h"
#include "meta/meta_hooks.h"
#include "meta/pages/daily_goal_boxes.h"
#include "meta/pages/message_list_task.h"
#include "meta/pages/page_text.h"
#include "state/modules.h"
#include "state/state_hooks.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_hooks.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

MessageTaskController* TaskMessages(engine::Node& containMainGame) {
    return containMainGame.GetInTree<MessageTaskController>();
}

// The pop-up is addressed by child order, not by names: child 1 of the panel holds the content,
// whose children 0, 1 and 2 are title, icon and amount. Reordering them in the scene misplaces the
// texts.
constexpr size_t kRewardContent = 1;
enum RewardPart : size_t { kTitle, kIcon, kAmount };

/// Writes a grant into the pop-up: the title (hidden when empty), the icon and the amount.
void ShowRewardPanel(const RewardShown& shown) {
    engine::Node* panel = Modules::panelBonus.Get();
    // Both counts are checked before `Child` is called: the panel needs at least two children and
    // the content three, or the grant is not shown.
    if (!panel || panel->ChildCount() <= kRewardContent) return;
    engine::Node* content = panel->Child(kRewardContent);
    if (content->ChildCount() <= kAmount) return;
    const NodeRef title(content->Child(kTitle));
    ui::SetActive(title, !shown.title.empty());
    if (!shown.title.empty()) pages::SetTitleText(title, shown.title);
    ui::SetSprite(content->Child(kIcon), shown.icon);
    ui::SetText(content->Child(kAmount), shown.amount);
    // Fired last, so the pop-up opens with the new grant already written in it.
    ui::FireTrigger(Modules::panelBonus, "TriOpen");
}

}  // namespace

void WireRewardPageHooks() {
    stateHooks.resetMissions = ResetMissions;
    stateHooks.resetChallenge = ResetChallenge;
    heroHooks.updateValueMissions = UpdateValueMissions;
    heroHooks.updateValueChallenge = UpdateValueChallenge;
    uiHooks.updateValueMissions = UpdateValueMissions;
    uiHooks.updateValueChallenge = UpdateValueChallenge;
    uiHooks.startMissionsChallenge = [](engine::Node& page) {
        if (auto* missions = page.GetInTree<MissionsController>()) missions->StartShowMessage(false);
        if (auto* challenge = page.GetInTree<ChallengeController>()) challenge->StartShowMessage(false);
    };
    uiHooks.updateMissionsLanguage = [](engine::Node& page) {
        if (auto* missions = page.GetInTree<MissionsController>()) missions->UpdateLanguage();
    };
    uiHooks.updateChallengeLanguage = [](engine::Node& page) {
        if (auto* challenge = page.GetInTree<ChallengeController>()) challenge->UpdateLanguage();
    };
    metaHooks.showRewardPanel = ShowRewardPanel;
    stateHooks.showScratchCardPage = [] { Modules::ShowScratchCardPage(); };
    uiHooks.showMessageTask = [](engine::Node& containMainGame, int task) {
        if (auto* messages = TaskMessages(containMainGame)) messages->ShowMessageTask(task);
    };
    uiHooks.autoShowRemindTask = [](engine::Node& containMainGame) {
        if (auto* messages = TaskMessages(containMainGame)) messages->AutoShowRemidTask();
    };
    // Without a main page the answer is false, the same as when the play display is hidden.
    metaHooks.playDisplayShown = [] {
        const PageMainGame* page = ui::MainPage();
        return page && ui::IsActive(page->containUIPlay);
    };
    metaHooks.showMessageTask = [](int task) {
        // The page hook is read when the call comes, so the order in which the two are filled does
        // not matter.
        if (Modules::containMainGame) CallHook(uiHooks.showMessageTask, *Modules::containMainGame, task);
    };
}

}  // namespace quorvane
