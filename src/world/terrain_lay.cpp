// Laying pieces, building windows and switching between normal scenes, bonus roads and temples.
#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/environment.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "world/piece_pool.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

constexpr int kEffectsWithWater = 1;  // the fog-water plane shows below this effects level
constexpr int kFrontExtraOnBonusRoad = 1;

/// How the world looks in a kind of stretch.
struct SceneLook {
    // The sky and fog are references. A look whose sky comes from a temporary, such as the result
    // of WorldSky, has to be used up in the expression that builds it.
    bool showCity;
    bool showTemple;
    const MaterialRef& sky;
    const engine::Color& fog;
    float fogShiftStart;
    float fogShiftEnd;
};

SceneLook NormalLook(const MaterialRef& worldSky) {
    return {true, false, worldSky ? worldSky : Modules::skyNormal, Modules::colorFogNormal, 0, 0};
}
SceneLook BonusRoadLook() { return {false, false, Modules::skyBonus, Modules::colorFogNormal, 0, 0}; }
SceneLook TempleLook() {
    return {
        false, true, Modules::skyTemple, Modules::colorFogTemple, Modules::distanceFoxMaxX, Modules::distanceFoxMaxY};
}

void SetShown(const NodeRef& node, bool shown) {
    if (node) node->SetActive(shown);
}

// The list must not be empty; the bonus and temple switches return early when theirs is.
int DrawEntry(const std::vector<int>& list) {
    return list[static_cast<size_t>(engine::Clock::Range(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

// Old texts are removed before the language is looked up, so a language without a text leaves the
// parent empty. A negative language index turns into a huge unsigned value and fails the same
// range check.
void ShowPraiseText(const NodeList& texts) {
    const NodeRef parent = Modules::parentTextEffect;
    if (!parent) return;
    engine::World& world = parent->GetWorld();
    for (const auto& child : parent->Children()) world.Destroy(child.get());
    const auto index = static_cast<size_t>(Modules::indexLanguage);
    if (index >= texts.size() || !texts[index]) return;
    engine::Node* copy = world.Clone(*texts[index], parent.Get());
    copy->SetActive(true);
    CallHook(worldHooks.setEffectHideObjects, *copy, Modules::parentShowHide);
}

// Looks the pool up on first need and keeps it. As long as Modules has no pool node this returns
// null and the next call tries again.
CreatePoolTerrains* TerrainController::Pool() {
    if (!poolTerrains && Modules::poolTerrains) poolTerrains = Modules::poolTerrains->Get<CreatePoolTerrains>();
    return poolTerrains.Get();
}

// Counts the codes the scene lists, not the instances built for it. The cursor wraps or ends at
// this number; an unknown scene or a missing pool gives 0.
int TerrainController::SceneCodeCount(int scene) {
    CreatePoolTerrains* pool = Pool();
    if (!pool || scene < 0 || scene >= static_cast<int>(pool->listSceneTerrain.size())) return 0;
    return static_cast<int>(pool->listSceneTerrain[static_cast<size_t>(scene)].listTerrain.size());
}

std::vector<engine::Ref<engine::Node>>* TerrainController::SceneInstances(int scene) {
    CreatePoolTerrains* pool = Pool();
    if (!pool || scene < 0 || scene >= static_cast<int>(pool->listUseTerrain.size())) return nullptr;
    return &pool->listUseTerrain[static_cast<size_t>(scene)].listTerrain;
}

void TerrainController::SetSkyBox(const MaterialRef& newSkybox) { CallHook(worldHooks.setSkyMaterial, newSkybox); }

void TerrainController::SetFogColor(const engine::Color& color) {
    // The scene's air: the environment on the main camera, else the first one in the scene.
    auto* environment = GetNode().GetInTree<engine::Environment>(false);
    for (const auto& root : GetWorld().Roots()) {
        if (environment) break;
        environment = root->GetInTree<engine::Environment>(false);
    }
    if (environment) environment->fogColor = color;
}

void TerrainController::AddNewTerrain(bool handleSafe) {
    // A slot without a piece, or whose piece is already laid, is passed over so that the window stays whole;
    // after one round of the scene there is nothing to lay.
    const int count = SceneCodeCount(indexScenesNow);
    // One try more than there are codes. When a road is laid backward and each code is skipped,
    // the extra try is the one that finds the cursor below zero and turns the road; a scene of 3
    // codes gets up to 4 tries.
    for (int tries = 0; tries <= count; ++tries)
        if (TryLayAtCursor(handleSafe, count) != LayResult::skipped) return;
}

// Handles one cursor position. Past the last code a normal scene wraps to 0, while a bonus road or
// temple lays nothing more. Below zero, which backward laying reaches after code 0, the bonus road
// turns; that call lays its own piece, so the result is ended and the caller's loop stops.
TerrainController::LayResult TerrainController::TryLayAtCursor(bool handleSafe, int count) {
    if (runCodeTerrain >= count) {
        if (Modules::useBonus || Modules::useTemple) return LayResult::ended;  // these end after their last code
        runCodeTerrain = 0;
    } else if (runCodeTerrain < 0) {
        TurnBonusRoad(handleSafe);
        return LayResult::ended;
    }
    const bool tutorial = Modules::gameGuide == "YES";
    // The tutorial repeats the first stretch of the scene: with a front window of 6 it goes round
    // codes 0 to 5.
    if (tutorial && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;

    const auto* instances = SceneInstances(indexScenesNow);
    const int chosen = instances ? ChoosePieceAtCursor(*instances, count, tutorial) : -1;
    if (chosen >= 0) {
        // The component is read without a check, which relies on ChoosePiece returning only slots
        // marked free; a slot without the component is never marked so.
        engine::Node& piece = *(*instances)[static_cast<size_t>(chosen)];
        LayPiece(piece, *piece.Get<TerrainInformation>(), handleSafe);
    }
    // The cursor moves on from its own value, whichever piece stood in for it.
    runCodeTerrain += runFront;
    return chosen >= 0 ? LayResult::laid : LayResult::skipped;
}

int TerrainController::ChoosePieceAtCursor(const std::vector<engine::Ref<engine::Node>>& instances, int count,
                                           bool tutorial) {
    std::vector<track::PieceSlot> slots;
    slots.reserve(instances.size());
    // Each instance gets a slot, even a missing one, so that the index chosen among the slots is
    // also the index into the instances.
    for (const auto& instance : instances) {
        const auto* info = instance ? instance->Get<TerrainInformation>() : nullptr;
        // Being inactive is what marks a piece as free to lay. ClearWindow and RecycleBehind give
        // pieces back just by deactivating them.
        slots.push_back({info ? info->codeTerrain : std::string(), info && !instance->ActiveSelf()});
    }
    // The cycle stays 0 on bonus roads and in temples, which don't loop. In the tutorial it is the
    // smaller of count and window: 40 codes and a window of 6 give 6.
    track::CursorPlan plan{runCodeTerrain, maxShowTerrainFront, 0};
    const bool loops = !(Modules::useBonus || Modules::useTemple);
    if (loops) plan.cycle = tutorial ? std::min(count, maxShowTerrainFront) : count;

    // Stand-ins are chosen only when laying forward.
    std::string wanted;
    if (runFront == 1) {
        // The cursor can't be negative here, since TryLayAtCursor has already dealt with that
        // case; it can lie past the instances when fewer were built than the scene has codes.
        const bool hasOwn =
            runCodeTerrain < static_cast<int>(instances.size()) && instances[static_cast<size_t>(runCodeTerrain)];
        const auto* own = hasOwn ? instances[static_cast<size_t>(runCodeTerrain)]->Get<TerrainInformation>() : nullptr;
        static const std::vector<std::string> kNone;
        wanted = track::WantedAlternative(listCodeTerrain, own ? own->listTerrainRan : kNone, own ? own->percentRan : 0,
                                          track::GameRandom());
    }
    return track::ChoosePiece(slots, wanted, plan);
}

// Joins the piece edge to edge to the newest one, measuring from the middles. With the newest at z
// 20 and length 10, a piece of length 6 goes to 20 + 5 + 3 = 28 when laying forward and to 12 when
// laying backward. Into an empty window it goes at pointCodeTerrain. It is appended last because
// the sum needs the previous piece at the back of the list.
void TerrainController::LayPiece(engine::Node& piece, TerrainInformation& info, bool handleSafe) {
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty() && listShowTerrain.back()) {
        const engine::Node& last = *listShowTerrain.back();
        const auto* lastInfo = last.Get<TerrainInformation>();
        const float lastHalf = lastInfo ? lastInfo->lengthTerrain / 2 : 0;
        z = last.Position().z + static_cast<float>(runFront) * (lastHalf + info.lengthTerrain / 2);
    }
    piece.SetPosition(engine::Vec3(0, 0, z));
    piece.SetActive(true);
    UpdateFakeFogWater(info);
    info.Restart(handleSafe);
    listShowTerrain.emplace_back(&piece);
}

// The plane outlasts a watery piece by one lay: after watery, dry, dry it is shown, still shown,
// then hidden. A new watery piece also moves it to that piece's height.
void TerrainController::UpdateFakeFogWater(const TerrainInformation& info) {
    if (!fakeFogWater) return;
    if (Modules::reducedEffect >= kEffectsWithWater) {
        fakeFogWater->SetActive(false);
        return;
    }
    if (info.fakeFogWater) {
        engine::Vec3 p = fakeFogWater->Position();
        p.y = info.highFogWater;
        fakeFogWater->SetPosition(p);
        fakeFogWater->SetActive(true);
        checkFakeWaterBefore = true;
    } else if (checkFakeWaterBefore) {
        checkFakeWaterBefore = false;  // the plane stays under the piece laid after a watery one
    } else {
        fakeFogWater->SetActive(false);
    }
}

void TerrainController::TurnBonusRoad(bool handleSafe) {
    // Backward laying ends with code 0, so the list holds its codes in falling order. With 2, 1, 0
    // left in the window, reversing gives 0, 1, 2 and the cursor becomes 3, the next code forward.
    // The reversal also puts the piece with the lowest z in front, where forward recycling expects
    // the oldest.
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    // A ramp step still pending would change the speed again after it is restored.
    CancelTimer("UpdateSpeedBack");
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    // The direction and the cursor must both be set before the next lay; with the cursor still
    // below zero that lay would turn the road again.
    runFront = 1;
    AddNewTerrain(handleSafe);
    ShowPraiseText(Modules::textRoadBonus);
}

void TerrainController::ClearWindow() {
    for (const auto& piece : listShowTerrain)
        if (piece) piece->SetActive(false);
    listShowTerrain.clear();
}

void TerrainController::LayWindow(int count) {
    // A call may find nothing to lay, so the window can end up shorter than count.
    for (int i = 0; i < count; ++i) AddNewTerrain(false);
}

namespace {

template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

/// Shows the skyline of a normal scene and hides every other one; false when that scene has none of its own.
bool ShowWorldSkyline(const TerrainController& track, int scene, bool normal) {
    bool own = false;
    for (int i = 0; i < static_cast<int>(track.listSkylineScenes.size()); ++i) {
        const NodeRef& skyline = track.listSkylineScenes[static_cast<size_t>(i)];
        // When normal is false no skyline matches, so bonus roads and temples hide them all and
        // the result is false.
        const bool shown = normal && i == scene && skyline;
        if (skyline) skyline->SetActive(shown);
        own = own || shown;
    }
    return own;
}

// For a normal look, indexScenesNow must already be the new scene, because the skyline is picked
// by it. The bonus and temple switches may call this before they change the index, as their looks
// show no skyline.
void ApplyLook(TerrainController& track, const SceneLook& look, bool resetColorTemple) {
    const bool normal = look.showCity;
    const bool ownSkyline = ShowWorldSkyline(track, track.indexScenesNow, normal);
    SetShown(Modules::panelFakeCity, look.showCity && !ownSkyline);
    SetShown(Modules::panelFakeTemple, look.showTemple);
    track.SetSkyBox(look.sky);
    // A sky look brings its own haze; the shared fog colours serve skies without one.
    if (!look.sky || !look.sky->Get<engine::Environment>()) track.SetFogColor(look.fog);
    // The shift has to be stored before the height fog is reset below.
    Modules::distanceFogTempleX = look.fogShiftStart;
    Modules::distanceFogTempleY = look.fogShiftEnd;
    CallHook(worldHooks.resetHeightFog, resetColorTemple);
}

}  // namespace

// Ends whatever the last run left: both speed timers, the scene to return to and the wider bonus
// window. The resume point is read before the look and the window, which depend on its scene,
// cursor and start position.
void TerrainController::ResetTerrain() {
    CancelTimer("UpdateSpeedBack");
    CancelTimer("UpdateSpeedMap");
    oldIndexScenesNow = -1;
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    ResumeFromSavedPoint();
    ApplyLook(*this, NormalLook(WorldSky(indexScenesNow)), true);
    runFront = 1;
    // Clearing comes before laying, since pieces still active don't count as free and a leftover
    // last piece would decide where the first new one goes.
    ClearWindow();
    LayWindow(maxShowTerrainFront);

    After("UpdateSpeedMap", timeChangeSpeed, [this] { UpdateSpeedMap(); });
    indexMarkPoint = 0;
    changeScoreTop = false;
    if (Modules::textWorldScore && Modules::textWorldScore->Parent())
        Modules::textWorldScore->Parent()->SetActive(true);
}

void TerrainController::ResumeFromSavedPoint() {
    std::vector<int> sizes;
    // Without a pool the sizes stay empty, and the saved point is checked against no scenes at
    // all.
    if (CreatePoolTerrains* pool = Pool())
        for (const auto& scene : pool->listSceneTerrain) sizes.push_back(static_cast<int>(scene.listTerrain.size()));
    if (track::ResumePointFits(Modules::indexTypeTerrain, Modules::indexRunTerrain, Modules::pointRunTerrain,
                               listIndexScenesNormal, sizes)) {
        indexScenesNow = Modules::indexTypeTerrain;
        runCodeTerrain = Modules::indexRunTerrain;
        pointCodeTerrain = Modules::pointRunTerrain;
        listCodeTerrain = Modules::listCodeTerrain;
        return;
    }
    // A point saved for other content: the track starts from its beginning.
    indexScenesNow = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
    runCodeTerrain = 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
}

MaterialRef TerrainController::WorldSky(int scene) const {
    const MaterialRef* sky = At(listSkyScenes, scene);
    return sky ? *sky : MaterialRef();
}

// A remembered scene wins over the argument: after a bonus road entered from scene 1,
// SetNewScene(3) returns to scene 1. The memory is then cleared, so the next call follows its
// argument. A negative index draws a normal scene.
void TerrainController::SetNewScene(int indexScene) {
    runFront = 1;
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    ClearWindow();

    int scene = indexScene;
    if (oldIndexScenesNow != -1) {
        scene = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    if (scene < 0) scene = track::DrawNormalScene(listIndexScenesNormal, indexScenesNow, track::GameRandom());
    indexScenesNow = scene;
    ApplyLook(*this, NormalLook(WorldSky(indexScenesNow)), false);

    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    LayWindow(maxShowTerrainFront);  // the cursor keeps its value, or wraps when the new scene is shorter
}

// Lays the road from its last code toward its first, so a scene of 12 codes starts with the cursor
// at 11. TurnBonusRoad later switches to forward laying.
void TerrainController::SetBonusScene() {
    if (listIndexScenesBonus.empty()) return;
    Modules::scoreBonusRoadRun = 0;
    Modules::mesBonusTextAwesome = Modules::mesBonusTextPerfect = false;
    ApplyLook(*this, BonusRoadLook(), false);
    maxShowTerrainFront = originMaxShowFront + kFrontExtraOnBonusRoad;
    maxShowTerrainBack = originMaxShowBack + kFrontExtraOnBonusRoad;

    // Saved before the speed is zeroed, because TurnBonusRoad restores it from here.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;

    ClearWindow();
    // Remembered before the draw replaces it; SetNewScene uses it to lead back to the scene the
    // player left.
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = DrawEntry(listIndexScenesBonus);
    // Counts the codes of the scene just drawn, so it must follow the draw.
    runCodeTerrain = SceneCodeCount(indexScenesNow) - 1;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    LayWindow(maxShowTerrainBack);

    CancelTimer("UpdateSpeedBack");
    After("UpdateSpeedBack", Modules::timeShowChest, [this] { UpdateSpeedBack(); });
}

// Schedules itself again for as long as BonusRampStep returns true. TurnBonusRoad, ResetTerrain
// and a new bonus road cancel the chain.
void TerrainController::UpdateSpeedBack() {
    if (track::BonusRampStep(Modules::speedGame))
        After("UpdateSpeedBack", track::kBonusRampInterval, [this] { UpdateSpeedBack(); });
}

void TerrainController::SetTempleScene() {
    if (listIndexScenesTemple.empty()) return;
    ApplyLook(*this, TempleLook(), false);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    // The running speed is kept before the temple's own speed replaces it.
    Modules::speedTempleRunBefore = Modules::speedGame;
    Modules::speedGame = Modules::speedTempleRun;
    runFront = 1;

    ClearWindow();
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = DrawEntry(listIndexScenesTemple);
    runCodeTerrain = 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    LayWindow(maxShowTerrainFront);
}

void TerrainController::UpdateSpeedMap() {
    // A false result ends the chain of timers; ResetTerrain starts a new one.
    if (!track::SpeedRiseStep(Modules::statusGame, Modules::speedGame, Modules::maxSpeedGame, stepSpeedMove)) return;
    After("UpdateSpeedMap", timeChangeSpeed, [this] { UpdateSpeedMap(); });
}

}  // namespace quorvane
