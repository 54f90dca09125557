/*
 * Builds the vertices, normals and triangle indices of basic solids and appends them to a
 * Geometry, so several shapes can share one. Round solids describe a cross-section beside the y
 * axis as a profile and leave the rest to Revolve; both boxes lay their grids through BoxFaces;
 * Extrusion has its caps cut up by Triangulate and adds the walls itself. Triangles run
 * counter-clockwise seen from the side their normals point to. A hard edge comes from vertices
 * doubled at one position with different normals.
 */
#include "engine/render/shape_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {

namespace {

constexpr float kEpsilon = 1e-6f;

// v.x is the distance from the y axis and v.y the height, so at 90 degrees (2, 1) becomes (0, 1,
// 2). Lengths are kept, which lets normals use it too.
Vec3 RevolveVector(Vec2 v, float angle) { return Vec3(v.x * std::cos(angle), v.y, v.x * std::sin(angle)); }

/// The sorted coordinates along one axis of a box of half extent `half`: both faces, the cuts inside, and for a
/// rounded box the band of the rounding (spaced for even angles) next to each face.
std::vector<float> AxisCoordinates(float half, float radius, int segments, const std::vector<float>& cuts) {
    std::vector<float> c;
    const float core = half - radius;
    c.push_back(-core);
    c.push_back(core);
    for (int m = 1; m <= segments && radius > 0; ++m) {
        // These points lie on the flat face and RoundedBox later pushes them onto the arc, so the
        // tangent is what makes the angles even. With half 1, radius 0.2 and 2 segments, core is
        // 0.8 and the offsets are 0.083 (22.5 degrees) and 0.2 (45 degrees, the edge of the face).
        const float offset = radius * std::tan(glm::radians(45.0f) * static_cast<float>(m) / segments);
        c.push_back(core + offset);
        c.push_back(-core - offset);
    }
    for (float cut : cuts)
        if (cut > -core && cut < core) c.push_back(cut);
    if (radius <= 0) {
        c.push_back(-half);
        c.push_back(half);
    }
    std::sort(c.begin(), c.end());
    // Merges near-equal neighbours, which needs sorted values; left in, they would give slivers
    // without area. A radius equal to half makes core 0, and its two entries become one here.
    c.erase(std::unique(c.begin(), c.end(), [](float a, float b) { return std::fabs(a - b) < 1e-5f; }), c.end());
    return c;
}

/// The six faces of a box as grids over per-axis coordinates; `place` maps a point of the box's surface to a
/// position and normal (identity for a plain box, onto the rounding for a rounded one).
template <class Place>
void BoxFaces(const std::vector<float> coords[3], Vec3 half, Geometry& out, Place&& place) {
    for (int k = 0; k < 3; ++k) {
        // Taking the axes in cyclic order keeps i cross j along +k, so one winding rule by sign
        // serves all three.
        const int i = (k + 1) % 3;
        const int j = (k + 2) % 3;
        for (float sign : {1.0f, -1.0f}) {
            const auto& ci = coords[i];
            const auto& cj = coords[j];
            const uint32_t base = static_cast<uint32_t>(out.positions.size());
            for (float b : cj)
                for (float a : ci) {
                    Vec3 p(0);
                    p[k] = sign * half[k];
                    p[i] = a;
                    p[j] = b;
                    Vec3 faceNormal(0);
                    faceNormal[k] = sign;
                    auto [position, normal] = place(p, faceNormal);
                    out.Add(position, normal);
                }
            const uint32_t w = static_cast<uint32_t>(ci.size());
            for (uint32_t b = 0; b + 1 < cj.size(); ++b)
                for (uint32_t a = 0; a + 1 < w; ++a) {
                    const uint32_t v00 = base + b * w + a, v10 = v00 + 1, v01 = v00 + w, v11 = v01 + 1;
                    if (sign > 0)
                        out.Quad(v00, v10, v11, v01);
                    else
                        out.Quad(v00, v01, v11, v10);
                }
        }
    }
}

}  // namespace

uint32_t Geometry::Add(Vec3 position, Vec3 normal) {
    positions.push_back(position);
    normals.push_back(normal);
    return static_cast<uint32_t>(positions.size() - 1);
}

void Geometry::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Geometry::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// Puts a ring of `segments` vertices at each profile point, then joins neighbouring rings. The
// profile needs at least one point and must have the outside on its right (upwards along an outer
// wall), or the triangles face inwards.
void Revolve(const std::vector<ProfilePoint>& profile, int segments, bool closed, Geometry& out) {
    const size_t n = profile.size();
    const float step = 2 * kPi / static_cast<float>(segments);
    std::vector<uint32_t> first(n);
    for (size_t i = 0; i < n; ++i) {
        first[i] = static_cast<uint32_t>(out.positions.size());
        const bool pole = profile[i].point.x < kEpsilon;
        for (int k = 0; k < segments; ++k) {
            // A pole gets one vertex per segment so that each fan triangle keeps its own normal.
            const float angle = (static_cast<float>(k) + (pole ? 0.5f : 0.0f)) * step;
            out.Add(RevolveVector(profile[i].point, angle), glm::normalize(RevolveVector(profile[i].normal, angle)));
        }
    }
    const size_t strips = closed ? n : n - 1;
    for (size_t s = 0; s < strips; ++s) {
        const size_t i = s, j = (s + 1) % n;
        // The two points carry the normals of the surfaces meeting here; a strip between them
        // would have no area.
        if (glm::length(profile[i].point - profile[j].point) < kEpsilon) continue;  // a hard edge
        const bool poleI = profile[i].point.x < kEpsilon;
        const bool poleJ = profile[j].point.x < kEpsilon;
        if (poleI && poleJ) continue;
        for (int k = 0; k < segments; ++k) {
            const uint32_t k1 = static_cast<uint32_t>((k + 1) % segments);
            const uint32_t a = first[i] + static_cast<uint32_t>(k), b = first[j] + static_cast<uint32_t>(k);
            const uint32_t c = first[j] + k1, d = first[i] + k1;
            if (poleI)
                out.Triangle(a, b, c);
            else if (poleJ)
                out.Triangle(a, b, d);
            else
                out.Quad(a, b, c, d);
        }
    }
}

// Gives each point the normals of its adjoining segments, to the right of travel as Revolve
// expects. The result can be longer than the input, because a hard corner yields two points.
std::vector<ProfilePoint> ProfileFromPolyline(const std::vector<Vec2>& points, bool closed, float hardAngleDegrees) {
    std::vector<ProfilePoint> out;
    const size_t n = points.size();
    if (n < 2) return out;
    auto segmentNormal = [&](size_t from) {
        const Vec2 d = points[(from + 1) % n] - points[from];
        const float len = glm::length(d);
        return len < kEpsilon ? Vec2(0) : Vec2(d.y, -d.x) / len;
    };
    // Cosines are compared, so smaller means a sharper turn: at a limit of 30 degrees (0.866) a
    // 45-degree corner (0.707) is split and a 20-degree one (0.94) averaged.
    const float cosHard = std::cos(glm::radians(hardAngleDegrees));
    for (size_t i = 0; i < n; ++i) {
        const bool hasIn = closed || i > 0;
        const bool hasOut = closed || i + 1 < n;
        const Vec2 nIn = hasIn ? segmentNormal((i + n - 1) % n) : Vec2(0);
        const Vec2 nOut = hasOut ? segmentNormal(i) : Vec2(0);
        if (!hasIn) {
            out.push_back({points[i], nOut});
        } else if (!hasOut) {
            out.push_back({points[i], nIn});
        } else if (glm::dot(nIn, nOut) < cosHard) {
            out.push_back({points[i], nIn});
            out.push_back({points[i], nOut});
        } else {
            const Vec2 sum = nIn + nOut;
            out.push_back({points[i], glm::length(sum) < kEpsilon ? nOut : glm::normalize(sum)});
        }
    }
    return out;
}

// Shoelace sum: twice the area, positive for counter-clockwise order. The unit square (0,0),
// (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2.
float SignedArea2(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

// Ear clipping: cuts off, one at a time, a corner whose triangle holds no other corner. Expects
// counter-clockwise order and returns indices into `polygon`, n - 2 triangles or none below 3
// points. The search restarts after each cut, so time can grow with the cube of n.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> out;
    std::vector<uint32_t> remaining(polygon.size());
    for (uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    auto isEar = [&](size_t at) {
        const size_t m = remaining.size();
        const Vec2 a = polygon[remaining[(at + m - 1) % m]], b = polygon[remaining[at]],
                   c = polygon[remaining[(at + 1) % m]];
        // Zero or less means a straight or inward corner, which can't be an ear.
        if (cross(a, b, c) <= kEpsilon) return false;
        for (size_t q = 0; q < m; ++q) {
            if (q == at || q == (at + 1) % m || q == (at + m - 1) % m) continue;
            const Vec2 p = polygon[remaining[q]];
            if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) return false;
        }
        return true;
    };
    while (remaining.size() > 3) {
        const size_t m = remaining.size();
        size_t ear = m;
        for (size_t at = 0; at < m && ear == m; ++at)
            if (isEar(at)) ear = at;
        if (ear == m) ear = 0;  // not simple: clip anyway rather than loop forever
        out.push_back(remaining[(ear + m - 1) % m]);
        out.push_back(remaining[ear]);
        out.push_back(remaining[(ear + 1) % m]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (remaining.size() == 3) out.insert(out.end(), remaining.begin(), remaining.end());
    return out;
}

void Box(Vec3 size, const std::vector<float> cuts[3], Geometry& out) {
    const Vec3 half = size * 0.5f;
    std::vector<float> coords[3];
    for (int a = 0; a < 3; ++a) coords[a] = AxisCoordinates(half[a], 0, 0, cuts[a]);
    BoxFaces(coords, half, out, [](Vec3 p, Vec3 n) { return std::pair(p, n); });
}

void RoundedBox(Vec3 size, float radius, int segments, const std::vector<float> cuts[3], Geometry& out) {
    const Vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (radius <= kEpsilon) return Box(size, cuts, out);
    std::vector<float> coords[3];
    for (int a = 0; a < 3; ++a) coords[a] = AxisCoordinates(half[a], radius, segments, cuts[a]);
    const Vec3 core = half - Vec3(radius);
    BoxFaces(coords, half, out, [&](Vec3 p, Vec3 faceNormal) {
        // The nearest core point is the centre of the rounding; on the flat part this leaves the
        // point where it was. With half 1 and radius 0.2, (1, 1, 0) has inner (0.8, 0.8, 0) and
        // lands at (0.941, 0.941, 0). The neighbouring face gets the same position and normal
        // there, so no crease shows.
        const Vec3 inner = glm::clamp(p, -core, core);
        const Vec3 d = p - inner;
        const Vec3 n = glm::length(d) < kEpsilon ? faceNormal : glm::normalize(d);
        return std::pair(inner + n * radius, n);
    });
}

void Sphere(float radius, int segments, int rings, Geometry& out) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float beta = -kPi / 2 + kPi * static_cast<float>(i) / rings;
        const Vec2 n(std::cos(beta), std::sin(beta));
        profile.push_back({n * radius, n});
    }
    // The cosine at 90 degrees leaves a tiny remainder; exact zeros put both ends on the axis, as
    // the poles Revolve looks for.
    profile.front().point.x = profile.back().point.x = 0;
    Revolve(profile, segments, false, out);
}

void Capsule(float radius, float height, int segments, int rings, Geometry& out) {
    // The height includes the caps. At twice the radius or less the offset is 0 and the result is
    // a full sphere, not a flatter shape.
    const float offset = std::max(0.0f, height * 0.5f - radius);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= 2 * rings + 1; ++i) {
        // The equator comes twice, once per half, and the strip between is the straight wall. With
        // radius 0.5, height 2 and rings 4, points 4 and 5 both have beta 0 and sit at y -0.5 and
        // 0.5.
        const bool upper = i > rings;
        const int step = upper ? i - 1 : i;
        const float beta = -kPi / 2 + kPi * static_cast<float>(step) / (2 * rings);
        const Vec2 n(std::cos(beta), std::sin(beta));
        profile.push_back({n * radius + Vec2(0, upper ? offset : -offset), n});
    }
    profile.front().point.x = profile.back().point.x = 0;
    Revolve(profile, segments, false, out);
}

void Cylinder(float radiusBottom, float radiusTop, float height, int segments, Geometry& out) {
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    // The slope's outward normal: radii 1 and 0 with height 1 give (0.707, 0.707). Equal radii
    // with height 0 have no slope and must not be passed.
    const Vec2 side = glm::normalize(Vec2(height, radiusBottom - radiusTop));
    std::vector<ProfilePoint> profile;
    // The rim is entered with the cap's normal and again with the side's. A radius of 0 leaves the
    // cap out, which makes a cone.
    if (radiusBottom > kEpsilon) {
        profile.push_back({{0, y0}, {0, -1}});
        profile.push_back({{radiusBottom, y0}, {0, -1}});
    }
    profile.push_back({{radiusBottom, y0}, side});
    profile.push_back({{radiusTop, y1}, side});
    if (radiusTop > kEpsilon) {
        profile.push_back({{radiusTop, y1}, {0, 1}});
        profile.push_back({{0, y1}, {0, 1}});
    }
    Revolve(profile, segments, false, out);
}

void Torus(float radius, float tube, int segments, int sides, Geometry& out) {
    std::vector<ProfilePoint> profile;
    for (int k = 0; k < sides; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / sides;
        // The tube must be thinner than the radius, since Revolve takes points at or beyond the
        // axis for poles.
        const Vec2 n(std::cos(a), std::sin(a));
        profile.push_back({Vec2(radius, 0) + n * tube, n});
    }
    Revolve(profile, segments, true, out);
}

void Extrusion(std::vector<Vec2> outline, float depth, float bevel, Geometry& out) {
    // The outward normals and Triangulate both depend on counter-clockwise order.
    if (SignedArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
    const size_t n = outline.size();
    std::vector<Vec2> edgeNormal(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 d = glm::normalize(outline[(i + 1) % n] - outline[i]);
        edgeNormal[i] = Vec2(d.y, -d.x);
    }
    // Corners gentler than this are smoothed (a rounded outline), sharper ones stay hard.
    const float cosHard = std::cos(glm::radians(40.0f));
    std::vector<Vec2> inset(n);
    std::vector<bool> hard(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 n0 = edgeNormal[(i + n - 1) % n], n1 = edgeNormal[i];
        const Vec2 miter = glm::normalize(n0 + n1);
        // Dividing by the cosine moves both edges in by exactly `bevel`: a square corner (0.707)
        // shifts by 1.414 times the bevel. The floor of 0.2 limits the shift to 5 times the bevel
        // at very sharp corners.
        inset[i] = outline[i] - miter * (bevel / std::max(0.2f, glm::dot(miter, n0)));
        hard[i] = glm::dot(n0, n1) < cosHard;
    }
    const float z0 = -depth * 0.5f, z3 = depth * 0.5f;
    // The bevel takes as much depth as width, a 45-degree slope. It must not exceed half the
    // depth, or the walls turn over.
    const float z1 = z0 + bevel, z2 = z3 - bevel;

    // Caps.
    const std::vector<uint32_t> tris = Triangulate(bevel > 0 ? inset : outline);
    const std::vector<Vec2>& capRing = bevel > 0 ? inset : outline;
    for (float z : {z0, z3}) {
        const uint32_t base = static_cast<uint32_t>(out.positions.size());
        const Vec3 normal(0, 0, z < 0 ? -1 : 1);
        for (Vec2 p : capRing) out.Add(Vec3(p, z), normal);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            if (z < 0)
                out.Triangle(base + tris[t], base + tris[t + 2], base + tris[t + 1]);
            else
                out.Triangle(base + tris[t], base + tris[t + 1], base + tris[t + 2]);
        }
    }
    // Walls and chamfers, edge by edge, each edge with its own vertices.
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // At a soft corner both adjoining edges work out the same average, so shading runs on
        // across their separate vertices.
        const Vec2 ni = hard[i] ? edgeNormal[i] : glm::normalize(edgeNormal[(i + n - 1) % n] + edgeNormal[i]);
        const Vec2 nj = hard[j] ? edgeNormal[i] : glm::normalize(edgeNormal[i] + edgeNormal[j]);
        // Takes the lower z first, which makes the quad face outwards. `tilt` leans the normals 45
        // degrees towards the nearer cap, matching the chamfer.
        auto band = [&](Vec2 pi0, Vec2 pj0, float za, Vec2 pi1, Vec2 pj1, float zb, float tilt) {
            const Vec3 normI = glm::normalize(Vec3(ni, tilt)), normJ = glm::normalize(Vec3(nj, tilt));
            const uint32_t a = out.Add(Vec3(pi0, za), normI), b = out.Add(Vec3(pj0, za), normJ);
            const uint32_t c = out.Add(Vec3(pj1, zb), normJ), d = out.Add(Vec3(pi1, zb), normI);
            out.Quad(a, b, c, d);
        };
        if (bevel > 0) band(inset[i], inset[j], z0, outline[i], outline[j], z1, -1);
        band(outline[i], outline[j], z1, outline[i], outline[j], z2, 0);
        if (bevel > 0) band(outline[i], outline[j], z2, inset[i], inset[j], z3, 1);
    }
}

// Sweeps a ring of vertices along the path and puts flat discs on open ends. Needs at least two
// points, with no neighbours equal; a closed path must not repeat its first point at the end.
void Tube(const std::vector<Vec3>& path, float radius, int segments, bool closed, Geometry& out) {
    const size_t n = path.size();
    std::vector<Vec3> tangent(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec3 t(0);
        // Unit directions are added, so the ring at a corner lies halfway between its segments
        // whatever their lengths.
        if (hasPrev) t += glm::normalize(path[i] - path[(i + n - 1) % n]);
        if (hasNext) t += glm::normalize(path[(i + 1) % n] - path[i]);
        tangent[i] = glm::normalize(t);
    }
    // Frames by parallel transport, so the tube doesn't twist.
    std::vector<Vec3> normal(n);
    // A seed nearly parallel to the tangent would leave almost nothing after the projection, so
    // steep starts use x.
    const Vec3 seed = std::fabs(tangent[0].y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    normal[0] = glm::normalize(seed - tangent[0] * glm::dot(seed, tangent[0]));
    for (size_t i = 1; i < n; ++i) {
        const Vec3 prev = normal[i - 1];
        normal[i] = glm::normalize(prev - tangent[i] * glm::dot(prev, tangent[i]));
    }
    if (closed) {
        // Spread the mismatch between the last frame carried round and the first over the loop.
        Vec3 back = glm::normalize(normal[n - 1] - tangent[0] * glm::dot(normal[n - 1], tangent[0]));
        const float twist = std::atan2(glm::dot(glm::cross(normal[0], back), tangent[0]), glm::dot(normal[0], back));
        for (size_t i = 1; i < n; ++i) {
            // With a twist of 40 degrees over 8 points, ring 4 turns by -20 and ring 7 by -35,
            // leaving the closing strip the same 5-degree step as the others.
            const float a = -twist * static_cast<float>(i) / static_cast<float>(n);
            normal[i] = glm::angleAxis(a, tangent[i]) * normal[i];
        }
    }
    const uint32_t base = static_cast<uint32_t>(out.positions.size());
    auto ringDirection = [&](size_t i, int k) {
        const float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
        // The order of this cross product sets which way the ring runs; swapped, walls and caps
        // would face inwards.
        const Vec3 binormal = glm::cross(normal[i], tangent[i]);
        return normal[i] * std::cos(a) + binormal * std::sin(a);
    };
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < segments; ++k) {
            const Vec3 d = ringDirection(i, k);
            out.Add(path[i] + d * radius, d);
        }
    const auto s = static_cast<uint32_t>(segments);
    const size_t strips = closed ? n : n - 1;
    for (size_t i = 0; i < strips; ++i) {
        const uint32_t ri = base + static_cast<uint32_t>(i) * s, rj = base + static_cast<uint32_t>((i + 1) % n) * s;
        for (uint32_t k = 0; k < s; ++k) {
            const uint32_t k1 = (k + 1) % s;
            out.Quad(ri + k, rj + k, rj + k1, ri + k1);
        }
    }
    if (closed) return;
    for (size_t end : {size_t(0), n - 1}) {
        // The caps repeat the ring's positions with their own normal, which keeps the rim hard.
        // The ends look opposite ways, hence the two windings below.
        const Vec3 capNormal = end == 0 ? -tangent[0] : tangent[n - 1];
        const uint32_t centre = out.Add(path[end], capNormal);
        std::vector<uint32_t> ring(s);
        for (uint32_t k = 0; k < s; ++k)
            ring[k] = out.Add(path[end] + ringDirection(end, static_cast<int>(k)) * radius, capNormal);
        for (uint32_t k = 0; k < s; ++k) {
            const uint32_t k1 = (k + 1) % s;
            if (end == 0)
                out.Triangle(centre, ring[k], ring[k1]);
            else
                out.Triangle(centre, ring[k1], ring[k]);
        }
    }
}

void Plane(Vec2 size, glm::ivec2 divisions, Geometry& out) {
    const uint32_t base = static_cast<uint32_t>(out.positions.size());
    // Divisions below 1 count as 1: 4 by 0 becomes 4 by 1, with 5 * 2 = 10 vertices.
    const int nx = std::max(1, divisions.x), nz = std::max(1, divisions.y);
    for (int iz = 0; iz <= nz; ++iz)
        for (int ix = 0; ix <= nx; ++ix) {
            const float x = (static_cast<float>(ix) / nx - 0.5f) * size.x;
            const float z = (static_cast<float>(iz) / nz - 0.5f) * size.y;
            out.Add(Vec3(x, 0, z), Vec3(0, 1, 0));
        }
    const auto w = static_cast<uint32_t>(nx + 1);
    for (uint32_t iz = 0; iz < static_cast<uint32_t>(nz); ++iz)
        for (uint32_t ix = 0; ix < static_cast<uint32_t>(nx); ++ix) {
            const uint32_t a = base + iz * w + ix;
            out.Quad(a, a + w, a + w + 1, a + 1);
        }
}

void Quad(Vec2 size, Geometry& out) {
    const Vec2 h = size * 0.5f;
    // Faces -z; the corners go up before right, which is counter-clockwise from that side.
    const Vec3 n(0, 0, -1);
    const uint32_t a = out.Add({-h.x, -h.y, 0}, n), b = out.Add({-h.x, h.y, 0}, n);
    const uint32_t c = out.Add({h.x, h.y, 0}, n), d = out.Add({h.x, -h.y, 0}, n);
    out.Quad(a, b, c, d);
}

}  // namespace engine::shapes
