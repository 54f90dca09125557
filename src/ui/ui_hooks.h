#pragma once
/// Entry points of other parts of the game that the run flow, the HUD and the dialogs call without depending on
/// them. (Pages and boxes of other parts are reached by their handlers instead: `CallStart` of a page,
/// `StartShowMessage` or `ShowMessageBox` of a box.) Each hook is empty until its owner registers it at start-up, and
/// an empty hook is skipped (a query answers its type's empty value), so the pages run, and are tested, on their own.
/// Every hook names the operation it stands for and who fills it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "state/game_types.h"
#include "state/modules_forward.h"
#include "state/state_hooks.h"

namespace engine {
class Node;
}

namespace quorvane {

struct UiHooks {
    // --- the hero's parts that are not in the game yet (the hero's power-up part fills these) ---------------------
    /// The winning pose of a character (`modelIdelWin` of its `HeroController`) for the result box.
    std::function<NodeRef(engine::Node& hero)> winPose;

    // --- the scenery on the main camera (its components fill these) ---------------------------------------------
    /// `CallPlaneStart` of `PlaneController`; disables `ChangeHeightFog`.
    std::function<void(engine::Node& page)> callPlaneStart;
    std::function<void(engine::Node& page)> disableHeightFog;

    // --- the meta game (the mission, challenge, task and reward parts fill these) -------------------------------
    /// `StartShowMessage` with false of the `MissionsController` and the `ChallengeController` on the page object;
    /// `UpdateLanguage` of each, before its box opens.
    std::function<void(engine::Node& page)> startMissionsChallenge;
    std::function<void(engine::Node& page)> updateMissionsLanguage;
    std::function<void(engine::Node& page)> updateChallengeLanguage;
    /// `UpdateValueMissions` and `UpdateValueChallenge` of `Modules`: fill the HUD's mission and challenge panels.
    std::function<void()> updateValueMissions;
    std::function<void()> updateValueChallenge;
    /// `AutoShowRemidTask` of the `MessageTaskController` on `containMainGame`.
    std::function<void(engine::Node& containMainGame)> autoShowRemindTask;
    /// `ShowMessageTask` of the `MessageTaskController` on `containMainGame`: the toast of a finished task.
    std::function<void(engine::Node& containMainGame, int task)> showMessageTask;

    // --- the badges (the badge part fills these) ---------------------------------------------------------------
    /// `SetBadges` and whether the badge shown is the one the score deserves (`GetBadgesSprite`).
    std::function<void(engine::Node& panelIconMe, int score)> setBadges;
    std::function<bool(engine::Node& badge, int score)> badgeIsCurrent;
};

/// The registered hooks; the owners write into it at start-up.
inline UiHooks uiHooks;

}  // namespace quorvane
