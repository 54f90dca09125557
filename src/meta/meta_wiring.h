#pragma once
/// Fills the hooks of the global state, the track and the hero that the task book and the reward grant answer:
/// the per-run reset and the start-up load of the book, the task feeds and run counters, and the reward entry.
/// Called once at start-up, beside the state's wiring.
namespace quorvane {

void RegisterMetaHooks();

}  // namespace quorvane
