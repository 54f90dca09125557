#pragma once
/// Entry points of other parts of the game that the hero, the camera, the chaser and the magnet call without
/// depending on them. Each hook is empty until its owner registers it at start-up, and an empty hook is skipped
/// (a query answers its type's empty value), so the hero's own rules run, and are tested, on their own. Every
/// hook names the operation it stands for and who fills it.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "state/game_types.h"
#include "state/modules_forward.h"
#include "state/state_hooks.h"

namespace engine {
class Node;
}

namespace quorvane {

class HeroController;

/// The task book's run counters that the hero reads and resets.
enum class TaskCounter { timeRun, timeStay, scoreNoDiamond, scoreNoJump, scoreNoItem };

struct HeroHooks {
    // --- the global state's shared helpers (the state's sound helpers fill these) ------------------------------------
    /// `Modules::PlayAudioClipFree`: a one-shot sound; a missing clip plays nothing.
    std::function<void(const ClipRef& clip)> playAudioClipFree;
    /// `Modules::PlayAudioClipLoop`: a looping sound (music or effect) on a node.
    std::function<void(engine::Node& source, const ClipRef& clip, bool music)> playAudioClipLoop;
    /// `Modules::StopAudioClipLoop`.
    std::function<void(engine::Node& source)> stopAudioClipLoop;

    // --- the run flow and the HUD (the main page and its panels fill these) ------------------------------------------
    /// `Modules::SetPanelShowItem`: opens or re-arms the timer panel of a power-up.
    std::function<void(TypeItems code, const SpriteRef& icon)> setPanelShowItem;
    /// `RemovePanel` on every timer panel of a code.
    std::function<void(TypeItems code, bool handleContent)> removeItemPanels;
    /// Whether a timer panel of a code exists.
    std::function<bool(TypeItems code)> hasItemPanel;
    /// Closes (`SetClosePanel`) every panel of a code whose time is up and not yet closing (`LastTime`), and
    /// returns how many it closed.
    std::function<int(TypeItems code)> closeFinishedPanels;
    /// `StartShowMessage` of the save-me box, once it is open.
    std::function<void()> startSaveMe;
    /// `UpdateScoreNow` of the main page: posts a new weekly or contest best.
    std::function<void()> updateScoreNow;
    /// `Modules::HandleGameOver`: the run ends.
    std::function<void()> handleGameOver;
    /// The in-run head-start button shows itself locked or unlocked; called when `allowUseHoverbike` changes
    /// (the rest of `Modules::SetAllowHoverbike`).
    std::function<void(bool allow)> showHeadStartAllowed;
    /// `ShowMissionsChallenge` of the main page.
    std::function<void()> showMissionsChallenge;
    /// Shows a coin loss on the HUD (a copy of `mesDiamondDeduction` under `containMesBoom`).
    std::function<void(int coins)> showCoinDeduction;
    /// `Modules::ShowPanelEffectAddPoint`: a floating "+n" over the HUD's multiplier.
    std::function<void(int points)> showPanelEffectAddPoint;

    // --- the meta game (the task book and the reward helpers fill these) ---------------------------------------------
    /// `TaskData::HandleTask`, `HandleTaskSave`, `HandleTaskLess` and `HandleTaskStay`.
    std::function<void(int task, float amount, float target, float floor)> handleTask;
    std::function<void(int task, float amount, float target, float floor)> handleTaskSave;
    std::function<void(int task, float value, float atMost)> handleTaskLess;
    std::function<void(int task, float value, float atLeast)> handleTaskStay;
    std::function<float(TaskCounter counter)> readTaskCounter;
    std::function<void(TaskCounter counter, float value)> writeTaskCounter;
    /// `Modules::BonusMissionsChallenge`: shows and pays a reward.
    std::function<void(BonusIndex kind, const std::string& title, int amount, bool bonusCard)> bonusMissionsChallenge;
    /// `Modules::UpdateValueMissions` and `UpdateValueChallenge`: the HUD's mission and challenge panels.
    std::function<void()> updateValueMissions;
    std::function<void()> updateValueChallenge;
};

/// The registered hooks; the owners write into it at start-up.
inline HeroHooks heroHooks;

}  // namespace quorvane
