#include "engine/render/blob_shadow.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
/// How far below the node the probe looks for ground.
constexpr float kProbeDistance = 50;
/// At the fade height the shadow has shrunk to this share of its size.
constexpr float kSmallestShare = 0.5f;
}  // namespace

void BlobShadow::Placement(const World& world, Vec3& centre, Vec2& diameters, float& alpha) const {
    const Node& node = GetNode();
    const Vec3 at = node.Position();
    float ground = groundHeight;
    if (findGround)
        if (const auto* probe = world.Service<GroundProbe>()) {
            float found;
            if (probe->GroundBelow(at, kProbeDistance, found)) ground = found;
        }
    const float height = std::max(at.y - ground, 0.0f);
    const float t = fadeHeight > 0 ? std::clamp(height / fadeHeight, 0.0f, 1.0f) : 0.0f;
    const Vec3 scale = node.LossyScale();
    centre = Vec3(at.x, ground, at.z);
    diameters = size * Vec2(scale.x, scale.z) * (1 - (1 - kSmallestShare) * t);
    alpha = opacity * (1 - t);
}

void BlobShadow::OnActivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Add(*this);
}

void BlobShadow::OnDeactivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Remove(*this);
}

}  // namespace engine
