/*
 * Joins per-material triangle batches into one mesh, measures its bounds and packs normals into
 * bytes.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Mesh::ComputeBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    bounds.min = bounds.max = vertices.front().position;
    for (const Vertex& v : vertices) {
        bounds.min = glm::min(bounds.min, v.position);
        bounds.max = glm::max(bounds.max, v.position);
    }
}

Mesh MeshAssembler::Finish() {
    Mesh mesh;
    for (int m = 0; m < kMaterialCount; ++m) {
        Batch& batch = batches[m];
        if (batch.indices.empty()) continue;
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        mesh.parts.push_back({static_cast<Material>(m), static_cast<uint32_t>(mesh.indices.size()),
                              static_cast<uint32_t>(batch.indices.size())});
        mesh.vertices.insert(mesh.vertices.end(), batch.vertices.begin(), batch.vertices.end());
        // Batch indices count from 0, so they shift by the vertices already joined: after 4 opaque
        // vertices, transparent index 2 becomes 6.
        for (uint32_t i : batch.indices) mesh.indices.push_back(base + i);
        // Emptying the batch leaves the assembler ready to collect another mesh.
        batch = {};
    }
    mesh.ComputeBounds();
    return mesh;
}

void PackNormal(Vertex& v, Vec3 n) {
    // Scaling by 127 keeps both signs symmetric: -1 packs to -127, and 0.5 gives 63.5, rounded to
    // 64.
    for (int i = 0; i < 3; ++i) v.normal[i] = static_cast<int8_t>(std::lround(std::clamp(n[i], -1.0f, 1.0f) * 127));
}

Vec3 UnpackNormal(const Vertex& v) { return Vec3(v.normal[0], v.normal[1], v.normal[2]) / 127.0f; }

}  // namespace engine
