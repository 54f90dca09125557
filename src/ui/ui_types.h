#pragma once
/// The run flow's component types, for templates to name, and the hooks of the global state that the run flow
/// fills. The application calls both once at start.
namespace engine {
class Registry;
}

namespace quorvane {

/// Registers the main page, the new-high-score page, the run's dialogs and the interface widgets.
void RegisterUiPages(engine::Registry& registry);

/// Fills the hooks of the global state, the track and the hero that belong to the run flow: the run display's
/// texts and pictures, the save-me offer, the score post and game over.
void WireUiHooks();

}  // namespace quorvane
