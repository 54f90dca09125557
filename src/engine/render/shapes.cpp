/*
 * Turns a JSON list of shape descriptions into one coloured mesh and hands out shared copies
 * through a cache. For each entry, AppendShape makes a ShapeReader, looks up a builder by kind,
 * lets it fill a Geometry in the shape's own space, then transforms, colours and packs the result
 * into an opaque or transparent batch. The reader records each key it is asked for, so the check
 * for unknown keys has to come after the builder has run. Bad input surfaces as a ShapeError,
 * which abandons the whole list and leaves nothing in the cache. The cache is one map for the
 * process and also holds the merged meshes that the shape keys request under their own prefix.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <unordered_map>

#include "engine/render/shape_geometry.h"

namespace engine {

namespace {

// Upper limit for whatever is read through Count: segments, rings and sides.
constexpr int kMaxSegments = 64;
/// Long strips need many cells along their length to follow the world's bend.
constexpr int kMaxDivisions = 256;
constexpr float kDefaultAo = 0.35f;
/// The darkening fades out over half the shape's height, but never higher than this above its base.
constexpr float kAoMaxRise = 1.0f;
/// Shapes flatter than this (a ground plane) get no darkening.
constexpr float kAoMinHeight = 0.05f;
// Used for lathe profiles: a 90 degree corner stays a crisp edge, while a 30 degree bend is shaded
// as a curve.
constexpr float kHardEdgeDegrees = 40.0f;

/// Reads one shape description, remembering which keys were used so that a misspelt key is an error.
class ShapeReader {
public:
    // Keeps a reference to the description, so the JSON must outlive the reader; the label is
    // owned.
    ShapeReader(const Json& j, std::string label) : j(j), label(std::move(label)) {}

    // Throws, so code after a failed check can rely on what was checked.
    [[noreturn]] void Fail(const std::string& what) const { throw ShapeError(label + ": " + what); }

    bool Has(const char* key) const { return j.contains(key); }

    // Registers the key even when it is absent, then falls back. The fallback is not held against
    // the minimum, so callers must pass one that already fits.
    float Number(const char* key, float fallback, float min = -std::numeric_limits<float>::max()) {
        used.insert(key);
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) Fail(std::string("'") + key + "' must be a number");
        const float v = j[key].get<float>();
        if (v < min) Fail(std::string("'") + key + "' must be at least " + FormatNumber(min));
        return v;
    }
    // Tests the fallback too, since the check runs on whatever Number returned. Zero is refused
    // here, whereas Number with a minimum of 0 accepts it.
    float Positive(const char* key, float fallback) {
        const float v = Number(key, fallback);
        if (!(v > 0)) Fail(std::string("'") + key + "' must be above 0");
        return v;
    }
    // Takes JSON integers, so 12 passes and 12.0 is refused.
    int Count(const char* key, int fallback, int min) {
        used.insert(key);
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number_integer()) Fail(std::string("'") + key + "' must be a whole number");
        const int v = j[key].get<int>();
        if (v < min || v > kMaxSegments)
            Fail(std::string("'") + key + "' must be from " + std::to_string(min) + " to " +
                 std::to_string(kMaxSegments));
        return v;
    }
    bool Flag(const char* key, bool fallback) {
        used.insert(key);
        if (!j.contains(key)) return fallback;
        if (!j[key].is_boolean()) Fail(std::string("'") + key + "' must be true or false");
        return j[key].get<bool>();
    }
    // With allowScalar a single number fills every component: "scale": 2 reads as (2, 2, 2).
    // Without it, a list of exactly N numbers is required.
    template <int N>
    glm::vec<N, float> Vector(const char* key, glm::vec<N, float> fallback, bool allowScalar = false) {
        used.insert(key);
        if (!j.contains(key)) return fallback;
        return ToVector<N>(j[key], key, allowScalar);
    }
    // Unlike the other readers this has no fallback: a missing list is an error, as the kinds that
    // use it have no sensible default outline or path.
    template <int N>
    std::vector<glm::vec<N, float>> Points(const char* key, size_t minCount) {
        used.insert(key);
        if (!j.contains(key)) Fail(std::string("needs '") + key + "'");
        const Json& list = j[key];
        if (!list.is_array() || list.size() < minCount)
            Fail(std::string("'") + key + "' must list at least " + std::to_string(minCount) + " points");
        std::vector<glm::vec<N, float>> out;
        for (const Json& p : list) out.push_back(ToVector<N>(p, key, false));
        return out;
    }
    Color Colour(const char* key, Color fallback) {
        used.insert(key);
        if (!j.contains(key)) return fallback;
        Color c;
        if (!j[key].is_string() || !ParseHexColor(j[key].get<std::string>().c_str(), c))
            Fail(std::string("'") + key + "' must be a colour like \"#e85d4a\"");
        return c;
    }
    void Use(const char* key) { used.insert(key); }
    // Call this after all reads. A key counts as known once some reader method has named it, so
    // calling it before the builder would reject valid keys such as "radius".
    void RejectUnknownKeys() const {
        for (auto& [key, value] : j.items())
            if (!used.count(key)) Fail("unknown key '" + key + "'");
    }

private:
    // Trims std::to_string's six decimals for messages: 0.150000 becomes 0.15, and 3.000000
    // becomes "3." and then 3. The decimal point stops the trimming, so 10.000000 gives 10 and not
    // 1.
    static std::string FormatNumber(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    template <int N>
    glm::vec<N, float> ToVector(const Json& v, const char* key, bool allowScalar) const {
        if (allowScalar && v.is_number()) return glm::vec<N, float>(v.get<float>());
        if (!v.is_array() || v.size() != N)
            Fail(std::string("'") + key + "' must be " + std::to_string(N) + " numbers");
        glm::vec<N, float> out{};
        for (int i = 0; i < N; ++i) {
            if (!v[i].is_number()) Fail(std::string("'") + key + "' must be " + std::to_string(N) + " numbers");
            out[i] = v[i].get<float>();
        }
        return out;
    }

    const Json& j;
    std::string label;
    std::set<std::string, std::less<>> used;
};

/// Evenly spaced cuts inside [-half, half] that split an axis into `count` cells.
std::vector<float> Cuts(float half, int count) {
    // With half 1 and count 4 this yields -0.5, 0 and 0.5. The two ends are left out, so a count
    // of 1 gives an empty list.
    std::vector<float> cuts;
    for (int i = 1; i < count; ++i) cuts.push_back(-half + 2 * half * static_cast<float>(i) / count);
    return cuts;
}

// A height of 1 fades over 0.5; a height of 6 would give 3 and is held to 1.
float AoRise(float height) { return std::min(height * 0.5f, kAoMaxRise); }

void BuildBoxLike(ShapeReader& r, shapes::Geometry& g, bool rounded) {
    const Vec3 size = r.Vector<3>("size", Vec3(1));
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) r.Fail("'size' must be above 0 on every axis");
    // The conversion to integers drops fractions before the range check: 2.9 becomes 2, and 0.5
    // becomes 0 and is refused.
    const glm::ivec3 div = glm::ivec3(r.Vector<3>("divisions", Vec3(1)));
    if (glm::any(glm::lessThan(div, glm::ivec3(1))) || glm::any(glm::greaterThan(div, glm::ivec3(kMaxDivisions))))
        r.Fail("'divisions' must be from 1 to " + std::to_string(kMaxDivisions));
    std::vector<float> cuts[3];
    for (int a = 0; a < 3; ++a) cuts[a] = Cuts(size[a] * 0.5f, div[a]);
    // On sides taller than the darkening, a cut where it ends keeps the fade near the ground.
    if (size.y > 2 * kAoMaxRise) cuts[1].push_back(-size.y * 0.5f + AoRise(size.y));
    // Returns before "radius" and "segments" are read, so a plain box that lists either is
    // rejected for an unknown key.
    if (!rounded) return shapes::Box(size, cuts, g);
    const float radius = r.Number("radius", 0.15f, 0);
    const int segments = r.Count("segments", 2, 1);
    shapes::RoundedBox(size, radius, segments, cuts, g);
}

using KindBuilder = std::function<void(ShapeReader&, shapes::Geometry&)>;

// A builder reads and validates its own keys, then calls the geometry function. A new kind must
// read each key it accepts through the reader, even one it may ignore, or RejectUnknownKeys will
// refuse it.
const std::unordered_map<std::string, KindBuilder>& Kinds() {
    static const std::unordered_map<std::string, KindBuilder> kinds = {
        {"box", [](ShapeReader& r, shapes::Geometry& g) { BuildBoxLike(r, g, false); }},
        {"roundedBox", [](ShapeReader& r, shapes::Geometry& g) { BuildBoxLike(r, g, true); }},
        {"sphere",
         [](ShapeReader& r, shapes::Geometry& g) {
             const float radius = r.Positive("radius", 0.5f);
             // The two counts may be read in either order, which matters only for which error is
             // reported when both are wrong.
             shapes::Sphere(radius, r.Count("segments", 12, 3), r.Count("rings", 8, 2), g);
         }},
        {"capsule",
         [](ShapeReader& r, shapes::Geometry& g) {
             const float radius = r.Positive("radius", 0.5f);
             const float height = r.Positive("height", 2.0f);
             shapes::Capsule(radius, height, r.Count("segments", 12, 3), r.Count("rings", 3, 1), g);
         }},
        {"cylinder",
         [](ShapeReader& r, shapes::Geometry& g) {
             const float radius = r.Number("radius", 0.5f, 0);
             // "radius" sets both ends and either end can override it. One end may be 0, giving a
             // point, but not both.
             const float bottom = r.Number("radiusBottom", radius, 0), top = r.Number("radiusTop", radius, 0);
             if (bottom <= 0 && top <= 0) r.Fail("needs a radius above 0 at one end");
             shapes::Cylinder(bottom, top, r.Positive("height", 1.0f), r.Count("segments", 12, 3), g);
         }},
        {"cone",
         [](ShapeReader& r, shapes::Geometry& g) {
             // The inner read runs even when "radiusBottom" is given, which keeps "radius" a known
             // key. Unlike the cylinder, the top does not follow "radius": a radius of 1 alone
             // gives a bottom of 1 and a top of 0.
             const float bottom = r.Number("radiusBottom", r.Number("radius", 0.5f, 0), 0);
             const float top = r.Number("radiusTop", 0, 0);
             if (bottom <= 0 && top <= 0) r.Fail("needs a radius above 0 at one end");
             shapes::Cylinder(bottom, top, r.Positive("height", 1.0f), r.Count("segments", 12, 3), g);
         }},
        {"lathe",
         [](ShapeReader& r, shapes::Geometry& g) {
             std::vector<Vec2> points = r.Points<2>("points", 2);
             for (Vec2 p : points)
                 if (p.x < 0) r.Fail("'points' are [radius, height] with radius 0 or more");
             // Close the outline along the axis, then run it counter-clockwise in (r, y).
             if (points.front().x > 0) points.insert(points.begin(), Vec2(0, points.front().y));
             if (points.back().x > 0) points.push_back(Vec2(0, points.back().y));
             // Points (1,0), (1,2) have become (0,0), (1,0), (1,2), (0,2), whose doubled area is
             // +4. Listed from the top down they give -4 and are reversed here, so authors may
             // list a profile in either direction while Revolve still gets the order that faces
             // outward.
             if (shapes::SignedArea2(points) < 0) std::reverse(points.begin(), points.end());
             // Catches profiles that lie along the axis or at a single height, which would leave
             // no solid to turn.
             if (std::fabs(shapes::SignedArea2(points)) < 1e-6f) r.Fail("'points' enclose no area");
             shapes::Revolve(shapes::ProfileFromPolyline(points, false, kHardEdgeDegrees), r.Count("segments", 12, 3),
                             false, g);
         }},
        {"extrusion",
         [](ShapeReader& r, shapes::Geometry& g) {
             std::vector<Vec2> outline = r.Points<2>("outline", 3);
             // The absolute value lets the outline run either way round; only a degenerate one is
             // refused.
             if (std::fabs(shapes::SignedArea2(outline)) < 1e-6f) r.Fail("'outline' encloses no area");
             const float depth = r.Positive("depth", 1.0f);
             const float bevel = r.Number("bevel", 0, 0);
             // Both rims are chamfered, so at depth 1 a bevel of 0.5 would use up the whole side
             // wall.
             if (bevel * 2 >= depth) r.Fail("'bevel' must be less than half the depth");
             shapes::Extrusion(std::move(outline), depth, bevel, g);
         }},
        {"tube",
         [](ShapeReader& r, shapes::Geometry& g) {
             const std::vector<Vec3> path = r.Points<3>("path", 2);
             // Two equal neighbours would leave a stretch of path with no direction to sweep
             // along.
             for (size_t i = 0; i + 1 < path.size(); ++i)
                 if (glm::length(path[i + 1] - path[i]) < 1e-5f) r.Fail("'path' repeats a point");
             const bool closed = r.Flag("closed", false);
             if (closed && path.size() < 3) r.Fail("a closed 'path' needs at least 3 points");
             shapes::Tube(path, r.Positive("radius", 0.1f), r.Count("segments", 8, 3), closed, g);
         }},
        {"plane",
         [](ShapeReader& r, shapes::Geometry& g) {
             const Vec2 size = r.Vector<2>("size", Vec2(1));
             if (size.x <= 0 || size.y <= 0) r.Fail("'size' must be above 0");
             const glm::ivec2 div = glm::ivec2(r.Vector<2>("divisions", Vec2(1)));
             if (div.x < 1 || div.y < 1 || div.x > kMaxDivisions || div.y > kMaxDivisions)
                 r.Fail("'divisions' must be from 1 to " + std::to_string(kMaxDivisions));
             shapes::Plane(size, div, g);
         }},
        {"quad",
         [](ShapeReader& r, shapes::Geometry& g) {
             const Vec2 size = r.Vector<2>("size", Vec2(1));
             if (size.x <= 0 || size.y <= 0) r.Fail("'size' must be above 0");
             shapes::Quad(size, g);
         }},
        {"torus",
         [](ShapeReader& r, shapes::Geometry& g) {
             const float radius = r.Positive("radius", 0.5f), tube = r.Positive("tube", 0.15f);
             // A tube as thick as the radius would close the hole and reach the axis.
             if (tube >= radius) r.Fail("'tube' must be less than 'radius'");
             shapes::Torus(radius, tube, r.Count("segments", 16, 3), r.Count("sides", 8, 3), g);
         }},
    };
    return kinds;
}

uint8_t ToSrgbByte(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(s * 255));
}

// Validates one description and appends its vertices and triangles to the batch for its material.
// Nothing is written to the assembler until all keys have been read and checked.
void AppendShape(const Json& j, size_t index, MeshAssembler& out) {
    if (!j.is_object()) throw ShapeError("shape " + std::to_string(index + 1) + ": a shape is a JSON object");
    const std::string kind = j.contains("kind") && j["kind"].is_string() ? j["kind"].get<std::string>() : "";
    // Built before the kind is checked so that those errors can name the shape too. The first
    // entry, a box named roof, reads as: shape 1 'roof' (box). Numbering starts at 1.
    std::string label = "shape " + std::to_string(index + 1);
    if (j.contains("name") && j["name"].is_string()) label += " '" + j["name"].get<std::string>() + "'";
    label += kind.empty() ? "" : " (" + kind + ")";
    ShapeReader r(j, label);
    if (kind.empty()) r.Fail("needs a \"kind\"");
    const auto builder = Kinds().find(kind);
    if (builder == Kinds().end()) r.Fail("unknown kind '" + kind + "'");
    // These two were read straight from the JSON, so they must be registered by hand or they would
    // count as unknown.
    r.Use("kind");
    r.Use("name");

    const Vec3 position = r.Vector<3>("position", Vec3(0));
    const Vec3 rotation = r.Vector<3>("rotation", Vec3(0));
    const Vec3 scale = r.Vector<3>("scale", Vec3(1), true);
    const bool mirrored = r.Flag("mirrored", false);
    const Color color = r.Colour("color", Color(0.8f, 0.8f, 0.8f, 1));
    const Color color2 = r.Has("color2") ? r.Colour("color2", color) : color;
    // An explicit "alpha" replaces the one in "color". It applies to the whole shape: the alpha of
    // "color2" has no effect, because the vertices store this value and not the blended one.
    const float alpha = r.Number("alpha", color.w, 0);
    const float glow = std::clamp(r.Number("glow", 0, 0), 0.0f, 1.0f);
    const float ao = std::clamp(r.Number("ao", kDefaultAo, 0), 0.0f, 1.0f);

    shapes::Geometry g;
    builder->second(r, g);
    r.RejectUnknownKeys();

    // Shape space to node space: mirror in x first (the loader has already mirrored position and rotation).
    Mat4 m = glm::translate(Mat4(1), position) * glm::mat4_cast(EulerToQuat(rotation)) * glm::scale(Mat4(1), scale);
    // Multiplying on the right applies the mirror before scale, rotation and translation.
    if (mirrored) m = m * glm::scale(Mat4(1), Vec3(-1, 1, 1));
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale:
    // stretching x by 2 halves the normal's x. Lengths change, so the result is normalized below.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(m)));
    // A negative determinant means the transform turns the shape inside out. "mirrored" together
    // with one negative scale axis cancels out, and the winding then stays as built.
    const bool flip = glm::determinant(Mat3(m)) < 0;

    std::vector<Vec3> positions(g.positions.size());
    // Heights are measured after the transform, so the gradient and the darkening follow the
    // node's y axis. A box tipped on its side is still darkest at its lowest vertices.
    float minY = std::numeric_limits<float>::max(), maxY = -minY;
    for (size_t i = 0; i < positions.size(); ++i) {
        positions[i] = Vec3(m * Vec4(g.positions[i], 1));
        minY = std::min(minY, positions[i].y);
        maxY = std::max(maxY, positions[i].y);
    }
    const float height = maxY - minY;
    const float rise = AoRise(height);

    MeshAssembler::Batch& batch = out.For(alpha < 0.999f ? Material::Transparent : Material::Opaque);
    // Batches are shared by the shapes of a list, so this shape's indices are shifted past the
    // vertices already there: with 24 present, index 3 becomes 27.
    const auto base = static_cast<uint32_t>(batch.vertices.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const float y = positions[i].y - minY;
        // Runs from "color" at the lowest vertex to "color2" at the highest. A flat shape has no
        // range to divide by and takes "color".
        Color c = height > 0 ? glm::mix(color, color2, y / height) : color;
        if (height >= kAoMinHeight && ao > 0) {
            const float t = std::clamp(y / rise, 0.0f, 1.0f);
            // Smoothstep fade in linear colour. With height 1 and ao 0.35 the factor is 0.65 at
            // the base, 0.825 at y 0.25, and 1 from y 0.5 upward.
            c *= 1 - ao * (1 - t * t * (3 - 2 * t));
        }
        Vertex v;
        v.position = positions[i];
        PackNormal(v, glm::normalize(normalMatrix * g.normals[i]));
        v.glow = static_cast<uint8_t>(std::lround(glow * 255));
        v.color[0] = ToSrgbByte(c.x);
        v.color[1] = ToSrgbByte(c.y);
        v.color[2] = ToSrgbByte(c.z);
        v.color[3] = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
        batch.vertices.push_back(v);
    }
    // Swapping the last two corners of a mirrored triangle restores its outward winding.
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        batch.indices.push_back(base + g.indices[t]);
        batch.indices.push_back(base + g.indices[t + (flip ? 2 : 1)]);
        batch.indices.push_back(base + g.indices[t + (flip ? 1 : 2)]);
    }
}

// Function-local, so the map exists from its first use. Entries hold const meshes, since one mesh
// may be in use by many nodes at once.
std::unordered_map<std::string, std::shared_ptr<const Mesh>>& ShapeCache() {
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> cache;
    return cache;
}

}  // namespace

Mesh BuildShapesMesh(const Json& shapes) {
    if (!shapes.is_array()) throw ShapeError("\"shapes\" takes a list of shapes");
    MeshAssembler assembler;
    for (size_t i = 0; i < shapes.size(); ++i) AppendShape(shapes[i], i, assembler);
    return assembler.Finish();
}

// Inserts only after the build has returned, so a build that throws leaves no entry and a later
// call tries again. The callback runs before this returns or not at all, which is why callers may
// capture locals by reference.
std::shared_ptr<const Mesh> detail::SharedMesh(const std::string& key, const std::function<Mesh()>& build) {
    auto& cache = ShapeCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto mesh = std::make_shared<const Mesh>(build());
    cache.emplace(key, mesh);
    return mesh;
}

std::shared_ptr<const Mesh> SharedShapesMesh(const Json& shapes) {
    // The dumped text is the key, so equal descriptions share a mesh. A radius written as 1 and as
    // 1.0 dumps differently and gets two entries. The prefix keeps these keys apart from merge
    // keys.
    return detail::SharedMesh("shapes:" + shapes.dump(), [&shapes] { return BuildShapesMesh(shapes); });
}

// Drops the cache's own references. Meshes still held elsewhere stay alive, but a later request
// for the same key builds a new one instead of sharing them.
void ClearShapeCache() { ShapeCache().clear(); }

}  // namespace engine
