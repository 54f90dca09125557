#pragma once
/// Raw geometry of the shape kinds, before colour: positions, normals and triangles in the shape's own space.
/// Every builder winds triangles so that cross(b - a, c - a) points out of the solid; the closed kinds produce
/// watertight surfaces once coincident vertices are welded.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::shapes {

struct Geometry {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<uint32_t> indices;

    uint32_t Add(Vec3 position, Vec3 normal);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    /// Two triangles; the corners go round the face counter-clockwise when seen from outside.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
};

/// A point of a profile in the (radius, height) half-plane, with the surface normal there.
struct ProfilePoint {
    Vec2 point;   ///< (r, y); r may be 0 on the axis.
    Vec2 normal;  ///< (nr, ny), outward.
};

/// Turns a profile about +y in `segments` steps. The profile runs counter-clockwise in the (r, y) plane (for a
/// solid: down the axis side first, out along the bottom, up the outside, in along the top), so the outside of
/// the surface lies to its right. Two consecutive points at the same place make a hard edge. With `closed` the
/// last point joins the first (a torus).
void Revolve(const std::vector<ProfilePoint>& profile, int segments, bool closed, Geometry& out);

/// Splits a polyline into profile points with normals: a corner sharper than `hardAngleDegrees` gets two points
/// (a hard edge), gentler ones are smoothed. `closed` joins the last point to the first. Normals are the
/// direction's right-hand side, (dy, -dx).
std::vector<ProfilePoint> ProfileFromPolyline(const std::vector<Vec2>& points, bool closed, float hardAngleDegrees);

/// Twice the signed area of a polygon, positive when counter-clockwise.
float SignedArea2(const std::vector<Vec2>& polygon);
/// Ear-clipping triangulation of a simple counter-clockwise polygon; indices into `polygon`.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon);

void Box(Vec3 size, const std::vector<float> cuts[3], Geometry& out);
void RoundedBox(Vec3 size, float radius, int segments, const std::vector<float> cuts[3], Geometry& out);
void Sphere(float radius, int segments, int rings, Geometry& out);
void Capsule(float radius, float height, int segments, int rings, Geometry& out);
void Cylinder(float radiusBottom, float radiusTop, float height, int segments, Geometry& out);
void Torus(float radius, float tube, int segments, int sides, Geometry& out);
/// A polygon in the xy plane, extruded along z over `depth` (centred), its rims chamfered by `bevel`.
void Extrusion(std::vector<Vec2> outline, float depth, float bevel, Geometry& out);
/// A circle of `radius` swept along `path`; open paths get flat caps.
void Tube(const std::vector<Vec3>& path, float radius, int segments, bool closed, Geometry& out);
/// A horizontal rectangle facing +y, `divisions` cells along x and z.
void Plane(Vec2 size, glm::ivec2 divisions, Geometry& out);
/// A vertical rectangle facing -z (toward a camera looking along +z).
void Quad(Vec2 size, Geometry& out);

}  // namespace engine::shapes
