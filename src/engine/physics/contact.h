#pragma once
/// What the physics world reports: a contact or trigger overlap as a component receives it, a ray hit, and the
/// axis-aligned box that colliders and queries share.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {

class BoxCollider;
class Node;

/// An axis-aligned box in world space.
struct AxisBox {
    Vec3 min{0};
    Vec3 max{0};

    bool Contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    bool Overlaps(const AxisBox& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    AxisBox Union(const AxisBox& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    AxisBox Grown(float by) const { return {min - Vec3(by), max + Vec3(by)}; }
};

/// One side's view of a solid contact or a trigger overlap, handed to OnContactEnter/Exit and
/// OnTriggerEnter/Exit. For the body the receiving side is the body's node, whichever of its colliders touched.
struct Contact {
    Ref<BoxCollider> collider;     ///< The other collider.
    Ref<Node> node;                ///< The other collider's node.
    Ref<BoxCollider> ownCollider;  ///< This side's collider that touched.
    bool isTrigger = false;        ///< Either collider is a trigger: an overlap, not a solid contact.
    /// Corners of the patch where the two boxes met when they first touched in the step, in world space and
    /// carried along with the body to where the step left it: in the body's space they lie where it was hit,
    /// and their mean tells what kind of hit it was (top, side, front). Empty for an exit.
    std::vector<Vec3> points;
    Vec3 point{0};   ///< The mean of `points`.
    Vec3 normal{0};  ///< Unit, from the other collider toward this side. Zero for an exit.
};

/// A ray's hit. The pointers stay valid until the end of the frame; keep a Ref to hold on longer.
struct RayHit {
    BoxCollider* collider = nullptr;
    Node* node = nullptr;
    Vec3 point{0};
    Vec3 normal{0};  ///< Unit, the face the ray entered.
    float distance = 0;
};

}  // namespace engine
