#pragma once
/// The physics world's record of every active collider: its pose at the last step and now, kept in a bounding
/// volume tree (Bullet's dynamic tree) for the sweeps and queries. Owned by the PhysicsWorld; a collider has a
/// slot here from its activation to its deactivation. Internal to the physics module.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/box_geometry.h"

struct btDbvt;
struct btDbvtNode;

namespace engine {
class BoxCollider;
}

namespace engine::physics {

struct Proxy {
    BoxCollider* collider = nullptr;
    btDbvtNode* leaf = nullptr;
    uint64_t serial = 0;  ///< Unique per activation; orders everything the world reports.
    BoxFrame frame;       ///< The pose now.
    Vec3 prevCentre{0};   ///< Where it was at the end of the last step.
    AxisBox prevBounds;
    AxisBox curBounds;
    AxisBox swept;       ///< Around both.
    AxisBox leafBounds;  ///< The tree leaf's (larger) box, kept here to spare a visit to the tree.
    uint32_t layerBit = 1;
    bool trigger = false;
    bool ofBody = false;

    // What the pose was read from, to skip colliders that did not change.
    uint64_t version = 0;
    Vec3 centreSeen{0};
    Vec3 sizeSeen{0};

    /// The box now, made when first asked for after a change.
    const Obb& Box() const {
        if (!boxReady) {
            box = frame.ToObb();
            boxReady = true;
        }
        return box;
    }
    Vec3 Motion() const { return frame.centre - prevCentre; }
    /// The box a fraction `t` of the way through the step: it moved in a straight line, turned as it is now.
    Obb At(float t) const { return Box().Moved(prevCentre + Motion() * t - frame.centre); }

    void SetFrame(const BoxFrame& f) {
        frame = f;
        curBounds = f.Bounds();
        boxReady = false;
    }

private:
    mutable Obb box;
    mutable bool boxReady = false;
};

class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();
    ColliderTree(const ColliderTree&) = delete;
    ColliderTree& operator=(const ColliderTree&) = delete;

    /// Starts holding `collider` where its node puts it now (never swept from elsewhere).
    void Add(BoxCollider& collider, bool ofBody);
    void Remove(BoxCollider& collider);
    /// Lets go of every collider (the world is going away).
    void Clear();

    size_t Size() const { return proxies.size(); }
    Proxy& operator[](size_t slot) { return proxies[slot]; }
    const Proxy& operator[](size_t slot) const { return proxies[slot]; }

    /// Reads the pose of every collider whose node, size or flags changed. At the start of a step
    /// (`startOfStep`) a collider marked as placed drops its old pose.
    void Sync(bool startOfStep);
    /// Re-reads one collider (the body's, after the body moved).
    void Refresh(size_t slot);
    /// The step is over: every collider's pose now is its old pose for the next one.
    void EndStep();

    /// Slots whose swept bounds meet `box`, in serial order.
    void Query(const AxisBox& box, std::vector<int>& out) const;
    /// Slots whose leaves the segment crosses (a superset of those it hits), in serial order.
    void QueryRay(Vec3 from, Vec3 to, std::vector<int>& out) const;
    /// The bounds of everything held; false when empty.
    bool Extent(AxisBox& out) const;

private:
    void Read(Proxy& proxy, bool startOfStep);
    /// Keeps the proxy's tree leaf around its swept bounds, with room for `motion` to go on a few steps.
    void Refit(Proxy& proxy, Vec3 motion);
    void SortBySerial(std::vector<int>& slots) const;

    struct RayStack;

    std::vector<Proxy> proxies;
    std::unique_ptr<btDbvt> tree;
    std::unique_ptr<RayStack> rayStack;  ///< Kept so that a ray allocates nothing.
    uint64_t nextSerial = 1;
};

}  // namespace engine::physics
