#pragma once
/// Draws a shared mesh at its node, on the node's layer. The "shapes" key of a template makes one; game code may
/// swap the mesh (a coin's other look) or tint it. Lives on its node like any component; the mesh lives as long
/// as some renderer or the shape cache holds it.
#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/animatable.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component, public Animatable {
public:
    Color tint{1};  ///< Multiplies the vertex colours; its alpha multiplies theirs (transparent parts only).

    static void Describe(Fields<MeshRenderer>& fields) { fields.Value("tint", &MeshRenderer::tint); }

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }

    bool SetAnimated(std::string_view property, const float* values, int count) override;
    bool HasAnimated(std::string_view property) const override { return property == "tint"; }

private:
    friend class Renderer;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnCopied(const Component& source, const CloneMap& map) override;

    std::shared_ptr<const Mesh> mesh;
    size_t renderSlot = SIZE_MAX;  ///< Index in the renderer's list while active.
};

}  // namespace engine
