#pragma once
/// A soft dark disk on the ground under a node: the cheap shadow that tells where a jumping hero will land.
/// It lies flat at the ground height given, or at the one a GroundProbe finds below the node, and fades and
/// shrinks as the node rises.
#include "engine/scene/component.h"

namespace engine {

/// Answers where the ground is below a point. The physics module publishes one as a World service; without it
/// shadows use their own `groundHeight`.
class GroundProbe {
public:
    virtual ~GroundProbe() = default;
    /// The height of the first surface within `maxDistance` below `from`, if any.
    virtual bool GroundBelow(Vec3 from, float maxDistance, float& height) const = 0;
};

class BlobShadow : public Component {
public:
    Vec2 size{1.2f, 1.2f};  ///< Diameters along the node's x and z, on the ground.
    float opacity = 0.45f;
    float groundHeight = 0;   ///< World height of the ground when none is found.
    bool findGround = false;  ///< Ask the GroundProbe service each drawn frame.
    float fadeHeight = 5;     ///< Height above the ground where the shadow is gone.

    static void Describe(Fields<BlobShadow>& fields) {
        fields.Value("size", &BlobShadow::size);
        fields.Value("opacity", &BlobShadow::opacity);
        fields.Value("groundHeight", &BlobShadow::groundHeight);
        fields.Value("findGround", &BlobShadow::findGround);
        fields.Value("fadeHeight", &BlobShadow::fadeHeight);
    }

    /// Where the disk lies this frame and how dark it is (0 when the node is too high).
    void Placement(const World& world, Vec3& centre, Vec2& diameters, float& alpha) const;

private:
    friend class Renderer;
    void OnActivate() override;
    void OnDeactivate() override;
    size_t renderSlot = SIZE_MAX;
};

}  // namespace engine
