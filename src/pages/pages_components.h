#pragma once
/// The component types of the character page and the shop, for templates to name.
namespace engine {
class Registry;
}

namespace quorvane {

void RegisterPageComponents(engine::Registry& registry);

}  // namespace quorvane
