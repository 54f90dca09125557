#pragma once
/// A hook for components that recolour an interface element's vertices each time it is drawn: a colour
/// gradient over a title, say. Put a component that implements it on the same node as the Image or Label; the
/// painter hands it every vertex of that element, positions in the element's own units (origin bottom-left,
/// y up) and colours as sRGB bytes packed R, G, B, A from the lowest byte.
#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace engine {

class MeshEffect {
public:
    virtual ~MeshEffect() = default;
    virtual void ModifyMesh(std::span<const Vec2> positions, std::span<uint32_t> colors) = 0;
};

}  // namespace engine
