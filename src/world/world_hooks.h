#pragma once
/// Entry points of other parts of the game that the track and its objects call without depending on them. Each
/// hook is empty until its owner registers it at start-up, and an empty hook is skipped, so that the track's own
/// rules run (and are tested) on their own. Every hook names the operation it stands for and who fills it.
#include <functional>
#include <string>

#include "state/game_types.h"
#include "state/modules_forward.h"
#include "state/state_hooks.h"

namespace engine {
class Node;
}

namespace quorvane {

/// The task book's run counters that the score feeds: the score gathered since the last coin, jump or power-up.
enum class ScoreCounter { noDiamond, noJump, noItem };

struct WorldHooks {
    // Task book (the meta game fills these).
    /// `TaskData::HandleTask`: adds progress to a task of the current page.
    std::function<void(int task, float amount, float target, float floor)> handleTask;
    /// `TaskData::HandleTaskStay`: marks a task done once a measured value reaches its target.
    std::function<void(int task, float value, float target)> handleTaskStay;
    /// Adds a frame's score to one of `TaskData`'s run counters and returns its new value.
    std::function<float(ScoreCounter counter, float gained)> addToScoreCounter;

    // The global state's shared sound and effect operations (the state fills these).
    /// `Modules::PlayAudioClipFree`: a one-shot sound; a missing clip plays nothing.
    std::function<void(const ClipRef& clip)> playAudioClipFree;
    /// Sets `hideObjects` of the effect-lifetime component on an effect copy, so that it hides those objects while
    /// it lives.
    std::function<void(engine::Node& effect, const NodeRef& hideObjects)> setEffectHideObjects;

    // Scenery and drawing (the airborne-coin pool, the scenery components and the renderer's glue fill these).
    /// `ResetValue` of the height fog on the main camera: the fog for the current kind of stretch.
    std::function<void(bool resetColorTemple)> resetHeightFog;
    /// The main camera's sky material and that of its sky rotator.
    std::function<void(const MaterialRef& sky)> setSkyMaterial;
    /// Copies a train livery onto the second material of a car's mesh.
    std::function<void(engine::Node& car, const MaterialRef& livery)> applyTrainLivery;

    // The hero (the hero controller fills it).
    /// `GetGroundNear` of the run hero: the ground height under the middle of the track.
    std::function<float()> getGroundNear;

    // HUD (the run flow fills these).
    std::function<void(engine::Node& node, const SpriteRef& sprite)> setImageSprite;
    std::function<SpriteRef(engine::Node& node)> getImageSprite;
    /// `ExploTrapBoom` of `Modules`: a trap goes off on the hero and costs coins.
    std::function<void(int coins)> exploTrapBoom;

    // Online boards and the meta game.
    /// Fetches an image and hands it over once it arrived, or not at all when the request failed.
    std::function<void(const std::string& url, std::function<void(const SpriteRef&)> done)> downloadImage;
    /// `LoadImageTop` of `Modules`: the week's top avatar.
    std::function<void(const std::string& url)> loadImageTop;
    /// `GetIconFlag` of `Modules`: a country's flag, or the world icon.
    std::function<SpriteRef(const std::string& code)> getIconFlag;
    /// `BonusMissionsChallenge` of `Modules`: shows and pays a reward.
    std::function<void(BonusIndex kind, const std::string& title, int amount, bool bonusCard)> bonusMissionsChallenge;
};

/// The registered hooks; the owners write into it at start-up.
inline WorldHooks worldHooks;

}  // namespace quorvane
