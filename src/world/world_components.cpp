/*
 * Ties the world's component types to their registered names and fills the hooks through which
 * other code reaches the track. RegisterWorldComponents is the entry point: it registers the track
 * and object types, has RegisterSceneryComponents add the scenery types and their hooks, then sets
 * the resume-point hook. The sky, fog and resume hooks look up the main track controller at each
 * call, so they can be registered before a track exists.
 */
#include "world/world_components.h"

#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "state/state_hooks.h"
#include "world/aircraft.h"
#include "world/barrier_controller.h"
#include "world/bonus_road_down.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"
#include "world/obstacle_parts.h"
#include "world/open_chest_temple.h"
#include "world/piece_pool.h"
#include "world/scenery.h"
#include "world/sky_and_air.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

/// The first component of a kind on the main camera's tree, else anywhere in the main camera's scene; with
/// `activeOnly`, one in force (sky looks are kept on inactive nodes).
template <class T>
T* FindNearTrack(bool activeOnly = false) {
    // The main track controller is the starting point for the search; without one the result is
    // null, and the callers in this namespace then skip their work.
    TerrainController* track = TerrainController::Main();
    if (!track) return nullptr;
    // The flag is turned round on the way in: GetInTree is told whether to include inactive nodes,
    // while this function is told whether to leave them out.
    if (auto* own = track->GetNode().GetInTree<T>(!activeOnly)) return own;
    for (const auto& root : track->GetWorld().Roots())
        if (auto* found = root->GetInTree<T>(!activeOnly)) return found;
    return nullptr;
}

/// The scene's air takes on a sky look; the height fog takes its distances as the stretch's normal fog.
void SetSky(const MaterialRef& sky) {
    // The rotator gets the material even when it is empty or carries no Environment; only the air
    // and fog below depend on the look.
    if (auto* turning = FindNearTrack<RotateSkyBox>()) turning->myMatSky = sky;
    const auto* look = sky ? sky->Get<engine::Environment>() : nullptr;
    if (!look) return;
    // The search is limited to active nodes, or it could find a stored look and overwrite that
    // instead of the air in use.
    if (auto* air = FindNearTrack<engine::Environment>(true)) CopyAir(*air, *look);
    // Only the start and end distances go to fogOrigin; the other values of the look reach the
    // scene through CopyAir.
    if (auto* fog = FindNearTrack<ChangeHeightFog>()) fog->fogOrigin = {look->fogStart, look->fogEnd};
}

void RegisterSceneryComponents(engine::Registry& registry) {
    registry.Register<CallAniRandom>("CallAniRandom");
    registry.Register<ChangeLightCar>("ChangeLightCar");
    registry.Register<ChangeLightFence>("ChangeLightFence");
    registry.Register<ChangeMesh>("ChangeMesh");
    registry.Register<RotateParticleSpeed>("RotateParticleSpeed");
    registry.Register<RotateQuads>("RotateQuads");
    registry.Register<RotatingScript>("RotatingScript");
    registry.Register<Rotator>("Rotator");
    registry.Register<RunAnimationWings>("RunAnimationWings");
    registry.Register<RotateSkyBox>("RotateSkyBox");
    registry.Register<ChangeHeightFog>("ChangeHeightFog");
    registry.Register<CurvedController>("CurvedController");
    registry.Register<PlaneController>("PlaneController");
    registry.Register<PlaneFly>("PlaneFly");

    worldHooks.setSkyMaterial = SetSky;
    // With no fog component near the track the call does nothing.
    worldHooks.resetHeightFog = [](bool resetColorTemple) {
        if (auto* fog = FindNearTrack<ChangeHeightFog>()) fog->ResetValue(resetColorTemple);
    };
    worldHooks.applyTrainLivery = [](engine::Node& car, const MaterialRef& livery) {
        ApplyLook(car.Get<engine::MeshRenderer>(), livery);
    };
}

}  // namespace

void RegisterWorldComponents(engine::Registry& registry) {
    // The text is the name by which templates find the type, so changing it breaks the templates
    // that use it, even when the class name stays.
    registry.Register<TerrainController>("TerrainController");
    registry.Register<TerrainInformation>("TerrainInformation");
    registry.Register<CreatePoolTerrains>("CreatePoolTerrains");
    registry.Register<CheckActiveMain>("CheckActiveMain");
    registry.Register<BarrierController>("BarrierController");
    registry.Register<BarrierInformation>("BarrierInformation");
    registry.Register<BonusRoadDown>("BonusRoadDown");
    registry.Register<Crossroads>("Crossroads");
    registry.Register<DestroyTrap>("DestroyTrap");
    registry.Register<ItemInformation>("ItemInformation");
    registry.Register<OpenChestTemple>("OpenChestTemple");
    registry.Register<HighItemsController>("HighItemsController");
    RegisterSceneryComponents(registry);

    // An empty optional says that there is no track to ask, which differs from a RunPoint of
    // zeros, the result for a track outside normal scenes.
    stateHooks.getPointRunTerrain = []() -> std::optional<RunPoint> {
        TerrainController* track = TerrainController::Main();
        if (!track) return std::nullopt;
        return track->GetPointRunTerrain();
    };
}

}  // namespace quorvane
