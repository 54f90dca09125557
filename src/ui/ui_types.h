#pragma once
/// The run flow's component types, for templates to name, and the hooks of the global state that the run flow
/// fills. The application calls both once at start.
namespace engine {
class Registry;
}

namespace quorvane {

/// Registers the main page, the new-high-score page, the run's dialogs and the interface widgets.
void RegisterUiPages(engine::Registry& registry);

/// Fills the global state's hooks that belong to the run display (the multiplier text, labels and images).
void WireUiHooks();

}  // namespace quorvane
