/*
 * Registers the hero's components with the engine's registry under their string names, and
 * connects the world code to the hero through a hook, so that the world can ask for the ground
 * near him without including his headers.
 */
#include "hero/hero_components.h"

#include "engine/scene/registry.h"
#include "hero/bag_controller.h"
#include "hero/camera_controller.h"
#include "hero/drone_controller.h"
#include "hero/enemy_controller.h"
#include "hero/equipment.h"
#include "hero/equipment_effects.h"
#include "hero/hero_controller.h"
#include "hero/magnet_controller.h"
#include "hero/trap_controller.h"
#include "state/modules.h"
#include "world/world_hooks.h"

namespace quorvane {

// Each string equals its class name. Renaming a class does not change its string, so anything that
// looks a component up by name depends on the text here.
void RegisterHeroComponents(engine::Registry& registry) {
    registry.Register<HeroController>("HeroController");
    registry.Register<CameraController>("CameraController");
    registry.Register<EnemyController>("EnemyController");
    registry.Register<MagnetController>("MagnetController");
    registry.Register<MoveToMagnet>("MoveToMagnet");
    registry.Register<SkisController>("SkisController");
    registry.Register<JetpackController>("JetpackController");
    registry.Register<BoatController>("BoatController");
    registry.Register<ListCharacterUse>("ListCharacterUse");
    registry.Register<ItemAddHero>("ItemAddHero");
    registry.Register<CallFlyCam>("CallFlyCam");
    registry.Register<FlyCamController>("FlyCamController");
    registry.Register<TrapController>("TrapController");
    registry.Register<BagController>("BagController");
    registry.Register<BagAddHero>("BagAddHero");
    registry.Register<HeroGiveBag>("HeroGiveBag");
    registry.Register<PlaySparksBoat>("PlaySparksBoat");
    registry.Register<PlaySparksSkis>("PlaySparksSkis");
    registry.Register<PlayFlameSkis>("PlayFlameSkis");

    // Looks the hero up at every call and keeps no pointer, so the hook may be set before a hero
    // exists and follows a change of character. Without a hero it answers 0.
    worldHooks.getGroundNear = [] {
        auto* hero = Modules::mainCharacter ? Modules::mainCharacter->Get<HeroController>() : nullptr;
        return hero ? hero->GetGroundNear() : 0.0f;
    };
}

}  // namespace quorvane
