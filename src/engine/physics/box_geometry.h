#pragma once
/// Oriented boxes and the exact tests the physics world runs on them: a sweep of two boxes by their relative
/// motion (separating axes, so a thin box moving far in one step is still found), the patch where two boxes
/// meet, rays and spheres. Plain values and functions; nothing here keeps state.
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/contact.h"

namespace engine::physics {

/// A box: centre, three unit axes and the half size along each.
struct Obb {
    Vec3 centre{0};
    Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 half{0.5f};

    AxisBox Bounds() const;
    Obb Moved(Vec3 offset) const {
        Obb o = *this;
        o.centre += offset;
        return o;
    }
    /// How far `p` lies inside the box: the least distance to a face; negative outside.
    float Depth(Vec3 p) const;
    /// The lowest point's height (for a step test).
    float Bottom() const { return Bounds().min.y; }
};

/// A box as its node's matrix gives it: the centre and the three half edges in world space. Cheap to read
/// each step; the Obb with unit axes is made from it only where a test needs it.
struct BoxFrame {
    Vec3 centre{0};
    Vec3 halfEdges[3] = {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};

    AxisBox Bounds() const;
    Obb ToObb() const;
};

/// The box of `size` around `centre` in a node's space, given the node's world matrix.
BoxFrame FrameFromMatrix(const Mat4& world, Vec3 centre, Vec3 size);

struct Sweep {
    bool hit = false;
    /// Fraction of the motion at which the boxes first touch; 0 when they already touch at the start.
    float time = 0;
    bool startedTouching = false;
    /// Unit, from b toward a: the axis they met along, or for boxes touching at the start the axis of least
    /// overlap.
    Vec3 normal{0};
    /// Overlap along `normal` at the start, without the inflation (boxes touching at the start only).
    float depth = 0;
};

/// Sweeps box a moved by `motionA` against box b moved by `motionB` over the same time, each in a straight
/// line. `inflate` grows the sum of their sizes along every axis, so boxes closer than that count as touching.
Sweep SweepBoxes(const Obb& a, Vec3 motionA, const Obb& b, Vec3 motionB, float inflate = 0);

/// The least overlap of two touching boxes along the face axes of both, leaving out the axis along `normal`.
/// Close to zero means the boxes only graze along another face: an edge sliding past a flush neighbour.
float LeastSideOverlap(const Obb& a, const Obb& b, Vec3 normal);

/// The corners of the patch where two overlapping boxes meet: the corners of their intersection, flattened
/// onto the plane across `normal` through their mean. Falls back to one point when the boxes barely overlap.
std::vector<Vec3> TouchPatch(const Obb& a, const Obb& b, Vec3 normal);

struct RayBoxHit {
    bool hit = false;
    float enter = 0;  ///< Distance where the ray enters (negative: it starts inside).
    float exit = 0;   ///< Distance where it leaves.
    Vec3 normal{0};   ///< Outward normal of the face entered.
};

/// The ray's line against the box; `direction` is unit.
RayBoxHit RayBox(Vec3 origin, Vec3 direction, const Obb& box);

bool SphereTouchesBox(Vec3 centre, float radius, const Obb& box);

}  // namespace engine::physics
