#include "engine/physics/body_motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

namespace {

/// A surface whose normal points up at least this much (45 degrees) is ground: it pushes the body straight
/// up, so a ramp lifts it instead of shoving it back.
constexpr float kGround = 0.7071f;
/// A ledge at most this high above the body's feet is stepped onto: it hides the seams between floor pieces.
constexpr float kStepHeight = 0.05f;
/// Boxes that overlap by less than this across a face are sliding past each other, not colliding.
constexpr float kGraze = 0.002f;
/// Overlap left after a step that is not worth a push.
constexpr float kSlop = 0.001f;
/// A push direction must move the body at least this much against a surface to resolve it.
constexpr float kMinPush = 0.05f;
constexpr float kTiny = 1e-7f;
constexpr int kPasses = 4;
constexpr Vec3 kUp{0, 1, 0};

/// A surface met during the step: the motion left may not take the body into it.
struct Plane {
    Vec3 normal;       ///< Toward the body.
    Vec3 push;         ///< The direction that moves the body off it.
    Vec3 otherMotion;  ///< The collider's motion over the whole step.
};

Vec3 PushDirection(Vec3 normal, AxisLocks locks) { return locks.Apply(normal.y >= kGround ? kUp : normal); }

/// Makes `motion` (the part of the step still to come, a fraction `left` of it) respect every plane.
Vec3 Constrain(Vec3 motion, const std::vector<Plane>& planes, float left) {
    for (int pass = 0; pass < kPasses; ++pass) {
        bool settled = true;
        for (const Plane& plane : planes) {
            const float gap = glm::dot(motion, plane.normal) - glm::dot(plane.otherMotion, plane.normal) * left;
            if (gap >= -kTiny) continue;
            const float along = glm::dot(plane.push, plane.normal);
            if (along < kMinPush) continue;  // the locks leave no way out of it
            motion += plane.push * (-gap / along);
            settled = false;
        }
        if (settled) break;
    }
    return motion;
}

AxisBox Reach(const std::vector<BodyShape>& shapes, Vec3 from, Vec3 to, bool solidOnly) {
    AxisBox reach{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const BodyShape& shape : shapes) {
        if (solidOnly && shape.trigger) continue;
        reach = reach.Union(shape.At(from).Bounds()).Union(shape.At(to).Bounds());
    }
    return reach.Grown(kSkin);
}

bool Blocks(const Proxy& proxy) { return !proxy.ofBody && !proxy.trigger; }

/// How far above the body's feet the face it ran into reaches, where the two meet.
float LedgeHeight(const Obb& own, const Obb& other, Vec3 normal) {
    float top = std::numeric_limits<float>::lowest();
    for (const Vec3& p : TouchPatch(own, other.Moved(normal * kPatchDepth), normal)) top = std::max(top, p.y);
    return top - own.Bottom();
}

}  // namespace

BodyPath SolveMotion(const ColliderTree& tree, const std::vector<BodyShape>& shapes, Vec3 start, Vec3 motion,
                     AxisLocks locks, std::vector<Vec3>& blockedBy) {
    BodyPath path;
    path.Add(start, 0);
    Vec3 position = start;
    float time = 0;
    std::vector<Plane> planes;
    std::vector<int> met;  // colliders already turned into planes
    std::vector<int> candidates;

    for (int slide = 0; slide < BodyPath::kMaxPoints - 2; ++slide) {
        const float left = 1 - time;
        motion = Constrain(motion, planes, left);
        tree.Query(Reach(shapes, position, position + motion, true), candidates);

        struct {
            float time = std::numeric_limits<float>::infinity();
            Vec3 normal{0};
            int slot = -1;
            int shape = -1;
        } first;
        for (const int slot : candidates) {
            const Proxy& proxy = tree[slot];
            if (!Blocks(proxy) || std::find(met.begin(), met.end(), slot) != met.end()) continue;
            const Obb other = proxy.At(time);
            const Vec3 otherMotion = proxy.Motion() * left;
            for (int s = 0; s < static_cast<int>(shapes.size()); ++s) {
                if (shapes[s].trigger) continue;
                const Obb own = shapes[s].At(position);
                const Sweep sweep = SweepBoxes(own, motion, other, otherMotion);
                if (!sweep.hit) continue;
                if (sweep.startedTouching) {
                    if (glm::dot(motion - otherMotion, sweep.normal) >= 0) continue;  // sliding along or leaving
                } else if (LeastSideOverlap(own.Moved(motion * sweep.time), other.Moved(otherMotion * sweep.time),
                                            sweep.normal) < kGraze) {
                    continue;
                }
                if (sweep.time < first.time) first = {sweep.time, sweep.normal, slot, s};
            }
        }

        if (first.slot < 0) {
            path.Add(position + motion, 1);
            return path;
        }

        position += motion * first.time;
        time += left * first.time;
        motion *= 1 - first.time;
        const Proxy& hit = tree[first.slot];
        Plane plane{first.normal, PushDirection(first.normal, locks), hit.Motion()};
        if (first.normal.y < kGround && first.normal.y > -kGround && !locks.y) {
            const float ledge = LedgeHeight(shapes[first.shape].At(position), hit.At(time), first.normal);
            if (ledge >= 0 && ledge <= kStepHeight) {
                position.y += ledge;
                plane = {kUp, kUp, hit.Motion()};
            }
        }
        planes.push_back(plane);
        met.push_back(first.slot);
        blockedBy.push_back(plane.normal);
        path.Add(position, time);
    }
    // Out of slides: the rest of the motion is dropped rather than risk going through something.
    path.Add(position, 1);
    return path;
}

Vec3 SettleDown(const ColliderTree& tree, const std::vector<BodyShape>& shapes, Vec3 start, Vec3 planned, Vec3 end) {
    const float lifted = (end.y - start.y) - planned.y;
    if (!(lifted > kTiny)) return end;
    const Vec3 drop(0, -lifted, 0);
    std::vector<int> candidates;
    tree.Query(Reach(shapes, end, end + drop, true), candidates);
    float first = 1;
    for (const int slot : candidates) {
        const Proxy& proxy = tree[slot];
        if (!Blocks(proxy)) continue;
        for (const BodyShape& shape : shapes) {
            if (shape.trigger) continue;
            const Obb own = shape.At(end);
            const Sweep sweep = SweepBoxes(own, drop, proxy.Box(), Vec3(0));
            if (!sweep.hit || sweep.time >= first) continue;
            if (sweep.startedTouching) {
                if (sweep.normal.y > 0) first = 0;
                continue;
            }
            if (LeastSideOverlap(own.Moved(drop * sweep.time), proxy.Box(), sweep.normal) < kGraze) continue;
            first = sweep.time;
        }
    }
    return end + drop * first;
}

Vec3 Depenetrate(const ColliderTree& tree, const std::vector<BodyShape>& shapes, Vec3 position, AxisLocks locks,
                 std::vector<Vec3>& blockedBy) {
    std::vector<int> candidates;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool moved = false;
        for (const BodyShape& shape : shapes) {
            if (shape.trigger) continue;
            tree.Query(shape.At(position).Bounds(), candidates);
            for (const int slot : candidates) {
                const Proxy& proxy = tree[slot];
                if (!Blocks(proxy)) continue;
                const Sweep overlap = SweepBoxes(shape.At(position), Vec3(0), proxy.Box(), Vec3(0));
                if (!overlap.hit || overlap.depth <= kSlop) continue;
                const Vec3 push = PushDirection(overlap.normal, locks);
                const float along = glm::dot(push, overlap.normal);
                if (along < kMinPush) continue;
                position += push * (overlap.depth / along);
                blockedBy.push_back(overlap.normal);
                moved = true;
            }
        }
        if (!moved) break;
    }
    return position;
}

Vec3 VelocityAfterBlocks(Vec3 velocity, const std::vector<Vec3>& blockedBy, AxisLocks locks) {
    for (const Vec3& normal : blockedBy) {
        const float into = glm::dot(velocity, normal);
        if (into >= 0) continue;
        const Vec3 push = PushDirection(normal, locks);
        const float along = glm::dot(push, normal);
        if (along < kMinPush) continue;
        velocity -= push * (into / along);
    }
    return velocity;
}

std::vector<Vec3> ContactPatch(const Touch& touch) {
    // Brought together until they just overlap: the patch is then the meeting faces, not widened by the skin.
    const Obb other = touch.otherBox.Moved(touch.normal * (kSkin + kPatchDepth));
    std::vector<Vec3> points = TouchPatch(touch.ownBox, other, touch.normal);
    for (Vec3& p : points) p += touch.carried;
    return points;
}

void FindTouches(const ColliderTree& tree, const std::vector<BodyShape>& shapes, const BodyPath& path,
                 std::vector<Touch>& out) {
    std::vector<int> candidates;
    for (const BodyShape& shape : shapes) {
        AxisBox reach = shape.At(path.points[0]).Bounds();
        for (int k = 1; k < path.count; ++k) reach = reach.Union(shape.At(path.points[k]).Bounds());
        tree.Query(reach.Grown(kSkin), candidates);

        for (const int slot : candidates) {
            const Proxy& proxy = tree[slot];
            if (proxy.ofBody) continue;
            for (int k = 0; k + 1 < path.count; ++k) {
                const Obb own = shape.At(path.points[k]);
                const Vec3 ownMotion = path.points[k + 1] - path.points[k];
                const Obb other = proxy.At(path.times[k]);
                const Vec3 otherMotion = proxy.Motion() * (path.times[k + 1] - path.times[k]);
                const Sweep sweep = SweepBoxes(own, ownMotion, other, otherMotion, kSkin);
                if (!sweep.hit) continue;
                const Obb ownThen = own.Moved(ownMotion * sweep.time);
                out.push_back({shape.slot, slot, ownThen, other.Moved(otherMotion * sweep.time), sweep.normal,
                               shape.At(path.End()).centre - ownThen.centre, shape.trigger || proxy.trigger});
                break;
            }
        }
    }
}

}  // namespace engine::physics
