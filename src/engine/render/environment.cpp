/*
 * Enrols Environment and WorldBend components with the world's Renderer service while they are
 * active; in a world without that service, activating or deactivating them does nothing.
 */
#include "engine/render/environment.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

void Environment::OnActivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Add(*this);
}

void Environment::OnDeactivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Remove(*this);
}

void WorldBend::OnActivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Add(*this);
}

void WorldBend::OnDeactivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Remove(*this);
}

}  // namespace engine
