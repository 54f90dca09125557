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
    // --- power-ups, vehicles and flights (the hero's power-up part fills these) ----------
    /// Starts the power-up of a pickup (sneakers, magnet, score multiplier, the four flying power-ups, the bonus
    /// road's prize boxes, double coins, secret box); also the in-run head-start button. The balloon and the bonus
    /// road's start are the hero's own flights (hero_flights.cpp).
    std::function<void(HeroController& hero, TypeItems kind, float itemX, bool bought)> runPowerUp;
    /// The end of the flying power-up whose flag is set, trampoline first, then jetpack, hover-bike, jet ball.
    std::function<void(HeroController& hero, bool setAni)> endFlyingPowerUp;
    /// `CallBoats`: the hero boards the boat on water.
    std::function<void(HeroController& hero)> callBoats;
    /// `UseDoubleCoin`: double coins start (the tutorial ends with them).
    std::function<void(HeroController& hero)> useDoubleCoin;
    /// `RemoveEffectItemFly`: the speed lines of a flying power-up end (a balloon or a drone takes the hero).
    std::function<void(HeroController& hero)> removeEffectItemFly;
    /// Ends at once every power-up still on besides the board and the boat (sneakers, magnet, score multiplier,
    /// hover-bike, jetpack, trampoline, jet ball, double coins), each by its own end routine without its clip: a
    /// drone ride and the bonus road leave none of them on.
    std::function<void(HeroController& hero)> endPowerUpsForStretch;

    // --- equipment visuals (their components fill these) -------------------------------------------------------------
    std::function<void(engine::Node& boat, bool show)> showHideSparks;        ///< `PlaySparksBoat.ShowHideSparks`.
    std::function<void(engine::Node& board, bool leftSide)> playBoardSparks;  ///< `PlaySparksSkis.PlayParticle`.
    std::function<void(engine::Node& board)> playSpeedFlame;                  ///< `PlayFlameSkis.PlaySpeedFlame`.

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
