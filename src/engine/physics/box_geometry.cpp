/*
 * Tests oriented boxes against each other, rays and spheres by projecting them onto axes.
 * `SweepBoxes` and `RayBox` turn each axis into an interval of time and intersect the intervals:
 * the latest entry gives the moment and normal, the earliest exit ends the contact. With a sweep's
 * normal, `LeastSideOverlap` measures how far the boxes overlap sideways and `TouchPatch` finds
 * the corners where they meet. Box axes are taken to be of unit length, which `BoxFrame::ToObb`
 * sees to by dividing each edge by its length.
 */
#include "engine/physics/box_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// A half edge shorter than this counts as flattened to nothing.
constexpr float kFlatEdge = 1e-12f;
/// Squared length under which the cross product of two edges is no axis (the edges are nearly parallel).
constexpr float kParallelEdges = 1e-6f;
/// Relative speed along an axis below which the boxes count as not moving along it.
constexpr float kStill = 1e-9f;
/// An edge axis wins over a face axis only by this much: faces give steadier normals.
constexpr float kEdgeTimeBias = 1e-5f;
constexpr float kEdgeDepthBias = 1e-4f;
/// Corners closer than this are one corner.
constexpr float kSameCorner = 1e-4f;
/// Clipping keeps points this far outside a plane, so faces that exactly touch keep their corners.
constexpr float kClipSlack = 1e-5f;

struct Axis {
    Vec3 n;
    bool face;
};

// Gathers the separating axis candidates: 3 face normals from each box and up to 9 edge cross
// products. Faces come first, so that the strict comparisons in `SweepBoxes` let them win ties.
int CollectAxes(const Obb& a, const Obb& b, Axis out[15]) {
    int count = 0;
    for (const Vec3& n : a.axis) out[count++] = {n, true};
    for (const Vec3& n : b.axis) out[count++] = {n, true};
    for (const Vec3& ea : a.axis) {
        for (const Vec3& eb : b.axis) {
            const Vec3 c = glm::cross(ea, eb);
            const float len2 = glm::dot(c, c);
            if (len2 > kParallelEdges) out[count++] = {c / std::sqrt(len2), false};
        }
    }
    return count;
}

// Half the width of the box's shadow on the unit axis `n`; two boxes overlap along `n` when their
// centres are no farther apart than both radii together.
float Radius(const Obb& o, Vec3 n) {
    return o.half.x * std::abs(glm::dot(o.axis[0], n)) + o.half.y * std::abs(glm::dot(o.axis[1], n)) +
           o.half.z * std::abs(glm::dot(o.axis[2], n));
}

// Holds a box face while it is clipped. A convex outline gains at most one corner per cut, so 4
// corners and 6 cuts make at most 10, within the 16 there is room for.
struct Polygon {
    Vec3 v[16] = {};
    int count = 0;
    void Add(Vec3 p) {
        if (count < 16) v[count++] = p;
    }
};

/// Keeps the part of `poly` where dot(n, x) <= d.
void Clip(Polygon& poly, Vec3 n, float d) {
    Polygon out;
    for (int i = 0; i < poly.count; ++i) {
        const Vec3 a = poly.v[i];
        const Vec3 b = poly.v[(i + 1) % poly.count];
        const float da = glm::dot(n, a) - d - kClipSlack;
        const float db = glm::dot(n, b) - d - kClipSlack;
        if (da <= 0) out.Add(a);
        // The edge crosses the plane: with da = -1 and db = 3 the new corner lies a quarter of the
        // way from a to b.
        if ((da <= 0) != (db <= 0)) out.Add(a + (b - a) * (da / (da - db)));
    }
    poly = out;
}

void AddUnique(std::vector<Vec3>& points, Vec3 p) {
    for (const Vec3& q : points)
        if (glm::dot(p - q, p - q) < kSameCorner * kSameCorner) return;
    points.push_back(p);
}

/// Adds the corners of each face of `p` that lie inside `q`.
void ClipFaces(const Obb& p, const Obb& q, std::vector<Vec3>& out) {
    for (int i = 0; i < 3; ++i) {
        const Vec3 u = p.axis[(i + 1) % 3] * p.half[(i + 1) % 3];
        const Vec3 w = p.axis[(i + 2) % 3] * p.half[(i + 2) % 3];
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 c = p.centre + p.axis[i] * (side * p.half[i]);
            Polygon face;
            face.Add(c + u + w);
            face.Add(c - u + w);
            face.Add(c - u - w);
            face.Add(c + u - w);
            for (int j = 0; j < 3 && face.count > 0; ++j) {
                const float mid = glm::dot(q.axis[j], q.centre);
                // Two planes per axis of `q`: with mid 5 and half 2, the first keeps x <= 7, the
                // second -x <= -3, which is x >= 3.
                Clip(face, q.axis[j], mid + q.half[j]);
                Clip(face, -q.axis[j], -mid + q.half[j]);
            }
            for (int k = 0; k < face.count; ++k) AddUnique(out, face.v[k]);
        }
    }
}

Vec3 ClosestPoint(const Obb& box, Vec3 p) {
    Vec3 out = box.centre;
    for (int i = 0; i < 3; ++i) {
        const float along = std::clamp(glm::dot(p - box.centre, box.axis[i]), -box.half[i], box.half[i]);
        out += box.axis[i] * along;
    }
    return out;
}

}  // namespace

AxisBox Obb::Bounds() const {
    Vec3 extent(0);
    for (int i = 0; i < 3; ++i) extent += glm::abs(axis[i]) * half[i];
    return {centre - extent, centre + extent};
}

float Obb::Depth(Vec3 p) const {
    float depth = kInfinity;
    // The nearest face decides: positive inside, 0 on the surface, negative outside.
    for (int i = 0; i < 3; ++i) depth = std::min(depth, half[i] - std::abs(glm::dot(p - centre, axis[i])));
    return depth;
}

BoxFrame FrameFromMatrix(const Mat4& world, Vec3 centre, Vec3 size) {
    BoxFrame frame;
    frame.centre = Vec3(world * Vec4(centre, 1));
    for (int i = 0; i < 3; ++i) frame.halfEdges[i] = Vec3(world[i]) * (0.5f * std::abs(size[i]));
    return frame;
}

AxisBox BoxFrame::Bounds() const {
    const Vec3 extent = glm::abs(halfEdges[0]) + glm::abs(halfEdges[1]) + glm::abs(halfEdges[2]);
    return {centre - extent, centre + extent};
}

Obb BoxFrame::ToObb() const {
    Obb box;
    box.centre = centre;
    bool flat[3];
    for (int i = 0; i < 3; ++i) {
        const float length2 = glm::dot(halfEdges[i], halfEdges[i]);
        flat[i] = length2 <= kFlatEdge * kFlatEdge;
        if (flat[i]) {
            box.half[i] = 0;
            continue;
        }
        box.half[i] = std::sqrt(length2);
        box.axis[i] = halfEdges[i] / box.half[i];
    }
    // A box squashed flat along one axis keeps the direction across the other two.
    for (int i = 0; i < 3; ++i) {
        // Needs the finished axes of the other two edges, hence the second pass. With two or more
        // flat edges their axes keep their initial values.
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        if (flat[i] && !flat[j] && !flat[k]) box.axis[i] = glm::normalize(glm::cross(box.axis[j], box.axis[k]));
    }
    return box;
}

// Treats `b` as standing still and gives `a` the relative motion, with time running 0..1 over the
// step.
Sweep SweepBoxes(const Obb& a, Vec3 motionA, const Obb& b, Vec3 motionB, float inflate) {
    Axis axes[15];
    const int count = CollectAxes(a, b, axes);
    const Vec3 velocity = motionA - motionB;
    const Vec3 offset = a.centre - b.centre;

    float enter = -kInfinity, exit = kInfinity;
    Vec3 enterNormal(0);
    float leastDepth = kInfinity;
    Vec3 leastNormal(0);
    for (int k = 0; k < count; ++k) {
        const Vec3 n = axes[k].n;
        const float reach = Radius(a, n) + Radius(b, n) + inflate;
        const float p = glm::dot(offset, n);
        const float s = glm::dot(velocity, n);

        const float depth = reach - std::abs(p);
        const float ranked = axes[k].face ? depth : depth + kEdgeDepthBias;
        if (ranked < leastDepth) {
            leastDepth = ranked;
            leastNormal = p >= 0 ? n : -n;
        }

        // Without motion along this axis a gap stays open for the whole step, while an overlap
        // puts no bound on the time.
        if (std::abs(s) < kStill) {
            if (depth < 0) return {};
            continue;
        }
        // With p = -5, reach 2 and s = 10, t0 is 0.3 and t1 is 0.7; at t0 the offset is -2, so the
        // normal is -n, from `b` toward `a`.
        float t0 = (-reach - p) / s, t1 = (reach - p) / s;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter + (axes[k].face ? 0 : kEdgeTimeBias)) {
            enter = t0;
            enterNormal = (p + t0 * s) >= 0 ? n : -n;
        }
        exit = std::min(exit, t1);
        if (enter > exit || enter > 1 || exit < 0) return {};
    }

    Sweep result;
    result.hit = true;
    if (enter > 0) {
        result.time = enter;
        result.normal = enterNormal;
        return result;
    }
    // An entry at or before 0 doesn't tell the shortest way out, so the shallowest axis gives the
    // normal. The depth leaves out `inflate`: boxes 0.004 apart that touch only through an
    // inflation of 0.01 report -0.004.
    result.startedTouching = true;
    result.normal = leastNormal;
    // The ranking bias only steers the choice; report the true overlap along the chosen axis.
    result.depth = Radius(a, leastNormal) + Radius(b, leastNormal) - std::abs(glm::dot(offset, leastNormal));
    return result;
}

float LeastSideOverlap(const Obb& a, const Obb& b, Vec3 normal) {
    constexpr float kAlongNormal = 0.99f;
    const Vec3 offset = a.centre - b.centre;
    float least = kInfinity;
    for (const Obb* box : {&a, &b}) {
        for (const Vec3& n : box->axis) {
            // Along the contact normal the overlap is about zero at first touch and would hide the
            // sideways one.
            if (std::abs(glm::dot(n, normal)) > kAlongNormal) continue;
            least = std::min(least, Radius(a, n) + Radius(b, n) - std::abs(glm::dot(offset, n)));
        }
    }
    return least;
}

std::vector<Vec3> TouchPatch(const Obb& a, const Obb& b, Vec3 normal) {
    std::vector<Vec3> corners;
    ClipFaces(a, b, corners);
    ClipFaces(b, a, corners);
    // No face corner survived the clipping, so a single point stands for the contact; the result
    // is never empty.
    if (corners.empty()) return {ClosestPoint(b, a.centre)};

    Vec3 mean(0);
    for (const Vec3& c : corners) mean += c;
    mean /= static_cast<float>(corners.size());
    std::vector<Vec3> patch;
    // Flattens the corners onto the plane through their mean, so that opposite ones, say at 0 and
    // 0.002 along the normal, fall together at 0.001 and count once.
    for (const Vec3& c : corners) AddUnique(patch, c - normal * glm::dot(c - mean, normal));
    return patch;
}

RayBoxHit RayBox(Vec3 origin, Vec3 direction, const Obb& box) {
    RayBoxHit hit;
    hit.enter = -kInfinity;
    hit.exit = kInfinity;
    const Vec3 offset = origin - box.centre;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(offset, box.axis[i]);
        const float d = glm::dot(direction, box.axis[i]);
        if (std::abs(d) < kStill) {
            if (std::abs(o) > box.half[i]) return {};
            continue;
        }
        float t0 = (-box.half[i] - o) / d, t1 = (box.half[i] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > hit.enter) {
            hit.enter = t0;
            hit.normal = d > 0 ? -box.axis[i] : box.axis[i];
        }
        hit.exit = std::min(hit.exit, t1);
        if (hit.enter > hit.exit) return {};
    }
    // A box wholly behind the origin is a miss. From inside, `enter` is negative: at the centre of
    // a box of half size 1, a unit ray along an axis has enter -1 and exit 1.
    hit.hit = hit.exit >= 0;
    return hit;
}

bool SphereTouchesBox(Vec3 centre, float radius, const Obb& box) {
    // A centre inside the box is its own closest point, so the distance is 0 and it touches.
    const Vec3 d = centre - ClosestPoint(box, centre);
    return glm::dot(d, d) <= radius * radius;
}

}  // namespace engine::physics
