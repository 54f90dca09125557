#pragma once
/// How the body moves through one physics step and what it touches on the way. The body's boxes slide from
/// where the last step left it along its planned motion; each collider they meet, itself moving in a straight
/// line through the step, becomes a plane that the rest of the motion may not cross (it may be pushed along by
/// it). What is left overlapping at the end is pushed out. Internal to the physics module.
#include <vector>

#include "engine/physics/collider_tree.h"

namespace engine::physics {

/// A little room that counts as touching, so that a body resting on a floor keeps its contact.
inline constexpr float kSkin = 0.01f;
/// How deep two touching boxes are pressed together to find the faces they meet on.
inline constexpr float kPatchDepth = 0.002f;

/// One of the body's boxes, as read with the body's node at `origin`.
struct BodyShape {
    int slot = -1;
    Obb box;
    Vec3 origin{0};
    bool trigger = false;

    Obb At(Vec3 nodePosition) const { return box.Moved(nodePosition - origin); }
};

/// World axes along which the physics may not move the body.
struct AxisLocks {
    bool x = false, y = false, z = false;
    Vec3 Apply(Vec3 v) const { return {x ? 0 : v.x, y ? 0 : v.y, z ? 0 : v.z}; }
};

/// The body node's positions through the step, and when it passed them (fractions of the step).
struct BodyPath {
    static constexpr int kMaxPoints = 8;
    Vec3 points[kMaxPoints] = {};
    float times[kMaxPoints] = {};
    int count = 0;

    void Add(Vec3 p, float t) {
        if (count < kMaxPoints) {
            points[count] = p;
            times[count] = t;
            ++count;
        } else {
            points[count - 1] = p;
            times[count - 1] = t;
        }
    }
    Vec3 End() const { return points[count - 1]; }
};

/// Moves the body from `start` by `motion` against every solid collider. Appends the normal of each surface
/// it was stopped by (pointing toward the body) to `blockedBy`.
BodyPath SolveMotion(const ColliderTree& tree, const std::vector<BodyShape>& shapes, Vec3 start, Vec3 motion,
                     AxisLocks locks, std::vector<Vec3>& blockedBy);

/// Sliding along a surface that ends within the step carries the body on past its end (a ramp lifts it above
/// its top edge). This takes back such a lift: the body, planned to move by `planned` from `start` and ended at
/// `end`, drops by as much as it was lifted beyond the plan, or until it lands. Returns where it ends.
Vec3 SettleDown(const ColliderTree& tree, const std::vector<BodyShape>& shapes, Vec3 start, Vec3 planned, Vec3 end);

/// Pushes the body at `position` out of every solid collider it overlaps (one placed onto it, say); returns
/// where it ends.
Vec3 Depenetrate(const ColliderTree& tree, const std::vector<BodyShape>& shapes, Vec3 position, AxisLocks locks,
                 std::vector<Vec3>& blockedBy);

/// The velocity once every surface in `blockedBy` has taken away the part that went into it.
Vec3 VelocityAfterBlocks(Vec3 velocity, const std::vector<Vec3>& blockedBy, AxisLocks locks);

/// A collider the body touched in the step: both boxes at the moment they first touched.
struct Touch {
    int own = -1;    ///< The body's collider (slot).
    int other = -1;  ///< The collider touched (slot).
    Obb ownBox;
    Obb otherBox;
    Vec3 normal{0};   ///< From the other toward the body's collider.
    Vec3 carried{0};  ///< How far the body's collider went on from there to the end of the step.
    bool trigger = false;
};

/// The corners of the patch where the boxes met, carried along with the body to where the step left it, so
/// that in the body's space it lies where the body was hit.
std::vector<Vec3> ContactPatch(const Touch& touch);

/// Every collider that the body's boxes touched at any moment along `path`.
void FindTouches(const ColliderTree& tree, const std::vector<BodyShape>& shapes, const BodyPath& path,
                 std::vector<Touch>& out);

}  // namespace engine::physics
