#pragma once
/// A colour gradient over an interface element (a title, a banner word): each time the element's vertices are
/// made, they are recoloured from `EndColor` at the bottom (or left) to `StartColor` at the top (or right).
/// `Offset` shifts the gradient toward `EndColor`. Put beside the element's Label or Image.
#include <cstdint>
#include <span>

#include "engine/scene/component.h"
#include "engine/ui/mesh_effect.h"

namespace quorvane {

enum class GradientType { Vertical = 0, Horizontal = 1 };

class Gradient : public engine::Component, public engine::MeshEffect {
public:
    GradientType gradientType = GradientType::Vertical;
    float Offset = 0;
    engine::Color StartColor{1};
    engine::Color EndColor{0, 0, 0, 1};

    static void Describe(engine::Fields<Gradient>& fields);

    void ModifyMesh(std::span<const engine::Vec2> positions, std::span<uint32_t> colors) override;
};

}  // namespace quorvane

template <>
struct engine::EnumNames<quorvane::GradientType> {
    static constexpr const char* names[] = {"Vertical", "Horizontal"};
};
