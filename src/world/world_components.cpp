#include "world/world_components.h"

#include "engine/scene/registry.h"
#include "state/state_hooks.h"
#include "world/barrier_controller.h"
#include "world/bonus_road_down.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"
#include "world/obstacle_parts.h"
#include "world/open_chest_temple.h"
#include "world/piece_pool.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"

namespace quorvane {

void RegisterWorldComponents(engine::Registry& registry) {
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

    stateHooks.getPointRunTerrain = []() -> std::optional<RunPoint> {
        TerrainController* track = TerrainController::Main();
        if (!track) return std::nullopt;
        return track->GetPointRunTerrain();
    };
}

}  // namespace quorvane
