#pragma once
/// The track: a short window of pooled pieces laid end to end along z in front of the hero, who stays near z 0
/// while the world moves toward him. On the main camera; one per main scene, found through `Main()`.
///
/// It lays the next piece of the current scene (choosing stand-ins at random or replaying remembered ones),
/// builds a fresh window at every return to the menu from the saved resume point, and switches between the three
/// kinds of scene: normal scenes, whose piece list loops; bonus roads, laid backwards from their last piece,
/// rushed past the hero and then run forward from their first; and temples, run once. Once per frame, after
/// every other object, it moves the pieces, recycles the one left behind, sets the frame's speed, adds the score
/// and keeps the run's praise, score text, week's top and rivals up to date.
///
/// A scene is an index into the pool's parallel lists of codes and instances. The pieces belong to the pool; the
/// controller only activates, places and deactivates them.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/modules_forward.h"
#include "state/state_hooks.h"
#include "world/track_rules.h"

namespace quorvane {

class CreatePoolTerrains;
class TerrainInformation;

class TerrainController : public engine::Component {
public:
    // --- the window and the scenes ---------------------------------------------------------------------------
    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    std::vector<int> listIndexScenesTemple;
    int maxShowTerrainFront = 4;  ///< Pieces laid when a forward window is built.
    int maxShowTerrainBack = 4;   ///< Pieces laid when a backward window is built.
    int originMaxShowFront = 4;   ///< The two sizes as the scene set them.
    int originMaxShowBack = 4;
    int runFront = 1;  ///< Lay-out direction: 1 forward (+z), -1 backward.
    /// The laid pieces in lay-out order: entry 0 is the oldest, recycled next. Objects that ride along with the
    /// track are parented to its entries.
    std::vector<engine::Ref<engine::Node>> listShowTerrain;
    int runCodeTerrain = 0;       ///< The cursor: index of the next piece to lay.
    float pointCodeTerrain = 0;   ///< z of the first piece of a new window.
    std::string listCodeTerrain;  ///< Codes still to replay, or the window's codes once a resume point is taken.
    float destanShowMore = 15;    ///< How far behind the hero a piece's end goes before it is recycled.
    engine::Ref<CreatePoolTerrains> poolTerrains;
    engine::Ref<engine::Node> fakeFogWater;  ///< A fog-coloured water plane under pieces that ask for it.
    bool checkFakeWaterBefore = false;
    /// Each normal world's own sky look and skyline, by scene index; a scene without one uses the shared normal sky
    /// and the city backdrop.
    std::vector<MaterialRef> listSkyScenes;
    std::vector<engine::Ref<engine::Node>> listSkylineScenes;
    float oldSpeedGame = 1;      ///< The speed kept while a bonus road rushes in.
    int oldIndexScenesNow = -1;  ///< The normal scene to return to after a bonus road or temple.

    // --- the per-frame step --------------------------------------------------------------------------------------
    float numEditSpeed = 0.75f;  ///< World units per speed unit and second.
    float pointBySpeed = 1;      ///< Score per world unit.
    float timeChangeSpeed = 3;   ///< Seconds between speed rises.
    float stepSpeedMove = 0.001f;
    std::string effectAvatar;  ///< Template of the overtaking effect, with "Avatar" and "TextHighScore".
    engine::Ref<engine::Node> containEffectAvatar;
    float pointFirst = 0;       ///< z of the oldest piece when the slide after a crash began.
    float distanEffect = 3;     ///< Length of that slide.
    float speedEffect = 0.25f;  ///< Its step per frame.
    int indexMarkPoint = 0;     ///< Speed-ceiling raises done in this run.
    bool changeScoreTop = false;
    float oldTimeEffect = 0;
    float oldTimeLoad = -0.2f;

    static void Describe(engine::Fields<TerrainController>& fields);

    /// The controller of the main scene, or null.
    static TerrainController* Main();

    // --- laying (terrain_lay.cpp) --------------------------------------------------------------------------------
    /// Builds the window of a new run from the saved resume point; at every return to the menu.
    void ResetTerrain();
    /// Lays the next piece; `handleSafe` (during play) spreads its reset over the next frames.
    void AddNewTerrain(bool handleSafe);
    /// Back to a normal scene: the one left for a bonus road or temple, else `indexScene`, else (-1) another
    /// drawn at random.
    void SetNewScene(int indexScene);
    void SetBonusScene();
    void SetTempleScene();
    void SetSkyBox(const MaterialRef& newSkybox);
    void SetFogColor(const engine::Color& color);
    /// The sky look of a normal scene, or null when it uses the shared one.
    MaterialRef WorldSky(int scene) const;

    // --- resume point (terrain_resume.cpp) -----------------------------------------------------------------------
    /// Where the next run should start; also refreshes `listCodeTerrain`.
    RunPoint GetPointRunTerrain();
    /// Appends the codes of the laid pieces to `listCodeTerrain`.
    void GetListCodeTerrainNow();

    // --- rivals (terrain_hud.cpp) --------------------------------------------------------------------------------
    void CreateEffectAvatar(const SpriteRef& newSprite, const std::string& newName);
    void LoadImage(const std::string& url);

    /// The speed-rise tick ("UpdateSpeedMap") and the bonus road's ramp tick ("UpdateSpeedBack").
    void UpdateSpeedMap();
    void UpdateSpeedBack();

    int FrameOrder() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    // terrain_lay.cpp
    enum class LayResult { laid, skipped, ended };
    LayResult TryLayAtCursor(bool handleSafe, int count);
    int ChoosePieceAtCursor(const std::vector<engine::Ref<engine::Node>>& instances, int count, bool tutorial);
    CreatePoolTerrains* Pool();
    int SceneCodeCount(int scene);
    std::vector<engine::Ref<engine::Node>>* SceneInstances(int scene);
    void TurnBonusRoad(bool handleSafe);
    void LayPiece(engine::Node& piece, TerrainInformation& info, bool handleSafe);
    void UpdateFakeFogWater(const TerrainInformation& info);
    void ClearWindow();
    void LayWindow(int count);
    void ResumeFromSavedPoint();

    // terrain_step.cpp
    void SlideAfterCrash();
    bool TrackMoves() const;
    void TurnCrossroads(float dt);
    void RecycleBehind();
    void AddScore(float gained);

    // terrain_hud.cpp
    void ShowPraise(float gained);
    void UpdateScoreTexts();
    void UpdateWeekTop();
    void UpdateRival();
};

/// Lays a praise text: the current language's entry of a text list, under `Modules::parentTextEffect`, which is
/// emptied first.
void ShowPraiseText(const NodeList& texts);

}  // namespace quorvane
