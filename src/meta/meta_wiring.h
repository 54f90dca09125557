#pragma once
/// Fills the hooks of the global state and of the track that the task book answers: the per-run reset and the
/// start-up load of the book, and the track's task feeds. Called once at start-up, beside the state's wiring.
namespace quorvane {

void RegisterMetaHooks();

}  // namespace quorvane
