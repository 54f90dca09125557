/*
 * Keeps a mesh component listed with the world's Renderer while it is active, and lets an
 * animation drive its tint.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

bool MeshRenderer::SetAnimated(std::string_view property, const float* values, int count) {
    if (property != "tint") return false;
    // Channels past `count` keep their value, and values past the fourth are ignored.
    for (int i = 0; i < count && i < 4; ++i) tint[i] = values[i];
    return true;
}

void MeshRenderer::OnActivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Add(*this);
}

void MeshRenderer::OnDeactivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Remove(*this);
}

void MeshRenderer::OnCopied(const Component& source, const CloneMap&) {
    mesh = static_cast<const MeshRenderer&>(source).mesh;
}

}  // namespace engine
