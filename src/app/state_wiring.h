#pragma once
/// Connects the global state to the services and tables it reads without depending on them. The world must
/// outlive the wiring: undo it before the world goes.
namespace engine {
class World;
}

namespace quorvane {

void WireStateHooks(engine::World& world);
void UnwireStateHooks();

}  // namespace quorvane
