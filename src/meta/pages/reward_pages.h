#pragma once
/// The component types of the reward and menu pages, and the hooks of the rest of the game that they answer.
/// The application calls both once at start.
namespace engine {
class Registry;
}

namespace quorvane {

/// Registers the wheel, the scratch card, the mystery box, the free rewards, the task list, the daily goals, the
/// settings and the small menu boxes.
void RegisterRewardPages(engine::Registry& registry);

}  // namespace quorvane
