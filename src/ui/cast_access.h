#pragma once
/// The run's cast as the pages reach it: the hero and the chaser components on the nodes the pages hold.
#include "engine/scene/node.h"
#include "hero/enemy_controller.h"
#include "hero/hero_controller.h"
#include "state/modules.h"

namespace quorvane::ui {

inline HeroController* HeroOn(const engine::Node* node) { return node ? node->Get<HeroController>() : nullptr; }
/// The run's hero, when there is one.
inline HeroController* RunHero() { return HeroOn(Modules::mainCharacter.Get()); }
inline EnemyController* ChaserOn(const engine::Node* node) { return node ? node->Get<EnemyController>() : nullptr; }

}  // namespace quorvane::ui
