#pragma once
/// Entry points of other parts of the game that the global state calls without depending on them. Each hook is
/// empty until its owner registers it at start-up, and an empty hook is skipped, so the state's own rules run
/// (and are tested) without a scene. Every hook names the operation it stands for and who fills it.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
}  // namespace engine

namespace quorvane {

/// The track's resume position, as the track controller computes it.
struct RunPoint {
    float sceneIndex = 0;
    float pieceIndex = -1;   ///< Negative when no resumable piece stands earlier in the scene's list.
    float depth = 0;         ///< Position of that piece.
    float heroHeight = 0;    ///< The hero's ground height there.
    std::string pieceCodes;  ///< Codes of the laid pieces, joined by ";".
};

/// The language the saved game starts in.
struct LanguagePick {
    int index = 0;
    bool fromSystem = false;  ///< Taken from the system language, which ends the automatic check.
};

struct StateHooks {
    // Platform (the application fills it from the device-identifier service).
    /// The device's unique identifier; the cipher key is made from it at every start.
    std::function<std::string()> deviceIdentifier;

    // Text tables.
    /// The language rule at start: with `systemFirst` a supported system language wins; otherwise the stored
    /// code's language when it is supported. Returns the pick, or nothing to keep the current index.
    std::function<std::optional<LanguagePick>(bool systemFirst, const std::string& storedCode)> pickLanguage;
    /// The two-letter code of a language index, saved with the settings.
    std::function<std::string(int index)> languageCode;
    /// The board name of a player without one, in a language.
    std::function<std::string(int index)> noNameText;

    // Meta game.
    std::function<void()> resetMissions;     ///< `ResetMissions`: the accepted mission into its run counters.
    std::function<void()> resetChallenge;    ///< `ResetChallenge`: the accepted challenge into its run counters.
    std::function<void()> taskResetOneRun;   ///< `TaskData::ResetOneRun`: the per-run task counters.
    std::function<void()> taskLoadDataTask;  ///< `TaskData::LoadDataTask`: the task page, flags and counter.

    // Online boards.
    /// `CallStart` of the rivals component on `listResources`: clears the rivals and fetches them again.
    std::function<void()> startLoadListEnemy;

    // Run flow and HUD.
    std::function<void()> updateXPointText;  ///< `UpdateXPointText`: the HUD multiplier shows "x" and the number.
    /// Sets the text of the label on a node.
    std::function<void(engine::Node& node, const std::string& text)> setLabelText;
    /// Enables or disables the image on a node.
    std::function<void(engine::Node& node, bool enabled)> setImageEnabled;
    /// `ShowScratchCardPage` of the main page: opens the scratch-card page when a card was just won in the menu.
    std::function<void()> showScratchCardPage;

    // Track.
    /// `ResetAllItems` of the airborne-coin controller on `poolOthers`: hides every airborne coin and power-up.
    std::function<void()> resetAllItems;
    /// `GetPointRunTerrain` of the track controller on the main camera; nothing when there is no track.
    std::function<std::optional<RunPoint>()> getPointRunTerrain;

    // Drawing and sound.
    /// Tints the look held by a node (see MaterialRef).
    std::function<void(engine::Node& look, const engine::Color& color)> setMaterialColor;
    /// `StopAudioClipLoop`: stops the looping sound of a node.
    std::function<void(engine::Node& node)> stopAudioClipLoop;
};

/// The registered hooks; the owners write into it at start-up.
inline StateHooks stateHooks;

/// Calls a hook when it is registered; otherwise returns the result type's empty value.
template <class R, class... Params, class... Args>
R CallHook(const std::function<R(Params...)>& hook, Args&&... args) {
    if (!hook) return R();
    return hook(std::forward<Args>(args)...);
}

}  // namespace quorvane
