#pragma once
/// Vertex-coloured triangle meshes as the CPU holds them. A mesh is immutable once built and shared through
/// `std::shared_ptr<const Mesh>` by every renderer that draws it (all instances of a template share one); the
/// Renderer uploads it to the GPU on first use and frees the buffers when the last owner lets go.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How a part of a mesh is drawn. Glow is a vertex attribute, so lit and glowing surfaces share a part.
enum class Material : uint8_t { Opaque, Transparent };
inline constexpr int kMaterialCount = 2;

/// 20 bytes: position, normal in signed bytes with the glow amount in the fourth byte, sRGB colour with alpha.
struct Vertex {
    Vec3 position{0};
    int8_t normal[3] = {0, 127, 0};
    uint8_t glow = 0;  ///< 0..255: how much the colour ignores light (lamps, pickups).
    uint8_t color[4] = {255, 255, 255, 255};
};
static_assert(sizeof(Vertex) == 20);

struct MeshPart {
    Material material = Material::Opaque;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    float Radius() const { return glm::length(max - min) * 0.5f; }
};

class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshPart> parts;  ///< At most one per material, in material order.
    Bounds bounds;

    size_t TriangleCount() const { return indices.size() / 3; }
    /// Recomputes `bounds` from the vertices.
    void ComputeBounds();
};

/// Collects triangles per material and joins them into one mesh with a part for each material used.
class MeshAssembler {
public:
    struct Batch {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;  ///< Into this batch's vertices.
    };
    Batch& For(Material material) { return batches[static_cast<int>(material)]; }
    Mesh Finish();

private:
    Batch batches[kMaterialCount];
};

/// Packs a unit normal into signed bytes.
void PackNormal(Vertex& v, Vec3 n);
Vec3 UnpackNormal(const Vertex& v);

}  // namespace engine
