/*
 * Checks the geometry that shape descriptions turn into, without a window or a world. Inspect
 * welds a mesh's vertices by position and then counts holes, winding errors, collapsed triangles
 * and wrong normals; the solids must have none of these and enclose a positive volume. Flat shapes
 * are open, so only their winding and facing are tested. The remaining tests cover vertex colours,
 * the split by material and the error messages.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/shapes.h"

namespace {

using engine::Json;
using engine::Mesh;
using engine::Vec3;

/// Vertices welded by position, so that hard edges (split vertices) still count as shared.
std::vector<int> WeldedIds(const Mesh& mesh) {
    // Positions are rounded to a grid of 0.0001, so small float differences fall on one key:
    // 0.70002 and 0.69998 both become 7000.
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> out;
    for (const auto& v : mesh.vertices) {
        const auto key = std::make_tuple(std::lround(v.position.x * 1e4), std::lround(v.position.y * 1e4),
                                         std::lround(v.position.z * 1e4));
        // An existing key keeps its id; a new one takes the map's size, so ids run 0, 1, 2 without
        // gaps. A box corner stored three times, once for each face, gets a single id.
        out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
    }
    return out;
}

// What Inspect finds in a mesh. A closed, outward-facing solid has zero in every count and a
// volume above zero.
struct Topology {
    int unmatchedEdges = 0;  ///< Directed edges without their reverse: holes.
    int repeatedEdges = 0;   ///< Directed edges used twice: inconsistent winding.
    // Triangles with almost no area, or with two corners welded into one.
    int degenerate = 0;
    int inwardNormals = 0;  ///< Triangles whose vertex normals disagree with their winding.
    // Signed: triangles wound outwards add up to a positive volume, an inside-out solid to a
    // negative one.
    double volume = 0;
};

// In a closed surface with consistent winding, two neighbours run along their common edge in
// opposite directions. Each directed edge therefore occurs once and its reverse occurs too: a
// missing reverse means a hole, a second use means that a triangle is flipped.
Topology Inspect(const Mesh& mesh) {
    const std::vector<int> id = WeldedIds(mesh);
    std::map<std::pair<int, int>, int> edges;
    Topology t;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t c[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vec3 a = mesh.vertices[c[0]].position, b = mesh.vertices[c[1]].position, d = mesh.vertices[c[2]].position;
        const Vec3 face = glm::cross(b - a, d - a);
        if (glm::length(face) < 1e-9f || id[c[0]] == id[c[1]] || id[c[1]] == id[c[2]] || id[c[0]] == id[c[2]])
            ++t.degenerate;
        Vec3 normals(0);
        for (uint32_t k : c) normals += engine::UnpackNormal(mesh.vertices[k]);
        // The three vertex normals are summed, so smooth shading may tilt them as long as together
        // they point to the face's side. A sum of zero counts as wrong.
        if (glm::dot(normals, face) <= 0) ++t.inwardNormals;
        // The signed volume of the tetrahedron between the origin and the triangle. For a closed
        // mesh the total doesn't depend on where the origin lies.
        t.volume += glm::dot(a, glm::cross(b, d)) / 6.0;
        for (int k = 0; k < 3; ++k) ++edges[{id[c[k]], id[c[(k + 1) % 3]]}];
    }
    // Each distinct edge adds at most one here, however often it was used.
    for (const auto& [edge, count] : edges) {
        if (count > 1) ++t.repeatedEdges;
        if (!edges.count({edge.second, edge.first})) ++t.unmatchedEdges;
    }
    return t;
}

// The builder takes a list of shapes, so a single one is wrapped in an array.
Mesh Build(const std::string& shape) { return engine::BuildShapesMesh(Json::array({Json::parse(shape)})); }

TEST(ShapeMeshes, SolidKindsAreClosedAndWoundOutward) {
    // Several entries sit at a limit, where triangles can easily collapse: a rounded box whose
    // radius is half its size, cylinders narrowing to a point, lathe profiles that begin and end
    // on the axis.
    const char* solids[] = {
        R"({"kind": "box", "size": [1, 2, 3]})",
        R"({"kind": "box", "size": [2, 0.2, 9], "divisions": [2, 1, 6]})",
        R"({"kind": "roundedBox", "size": [2.4, 2.6, 6], "radius": 0.2, "segments": 3, "divisions": [1, 2, 3]})",
        R"({"kind": "roundedBox", "size": [1, 1, 1], "radius": 0.5})",
        R"({"kind": "sphere", "radius": 0.7, "segments": 7, "rings": 5})",
        R"({"kind": "capsule", "radius": 0.4, "height": 2, "segments": 9})",
        R"({"kind": "capsule", "radius": 0.5, "height": 1})",
        R"({"kind": "cylinder", "radius": 0.5, "height": 2})",
        R"({"kind": "cone", "radiusBottom": 1, "height": 2, "segments": 5})",
        R"({"kind": "cylinder", "radiusBottom": 0, "radiusTop": 0.6, "height": 1})",
        R"({"kind": "lathe", "points": [[1, 0], [0.6, 1], [0.6, 2], [1.2, 2.5]]})",
        R"({"kind": "lathe", "points": [[0, 3], [0.8, 2], [0.5, 0], [0, 0]]})",
        R"({"kind": "extrusion", "outline": [[-2, 0], [2, 0], [2, 2.8], [0, 4], [-2, 2.8]], "depth": 4, "bevel": 0.1})",
        R"({"kind": "extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], "depth": 0.5})",
        R"({"kind": "tube", "path": [[0, 0, 0], [1, 1, 0], [2, 1, 1], [2, 3, 1]], "radius": 0.2})",
        R"({"kind": "tube", "path": [[0, 0, 0], [2, 0, 0], [2, 0, 2], [0, 0, 2]], "radius": 0.3, "closed": true})",
        R"({"kind": "torus", "radius": 0.5, "tube": 0.1, "segments": 12, "sides": 5})",
        // Mirrored, rotated and flipped by a negative scale: the winding must still face out.
        R"({"kind": "extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], "mirrored": true,
            "rotation": [10, 30, 5]})",
        R"({"kind": "lathe", "points": [[1, 0], [0.3, 2]], "scale": [1, -1, 2]})",
    };
    for (const char* shape : solids) {
        const Mesh mesh = Build(shape);
        const Topology t = Inspect(mesh);
        EXPECT_GT(mesh.TriangleCount(), 0u) << shape;
        EXPECT_EQ(t.unmatchedEdges, 0) << shape;
        EXPECT_EQ(t.repeatedEdges, 0) << shape;
        EXPECT_EQ(t.degenerate, 0) << shape;
        EXPECT_EQ(t.inwardNormals, 0) << shape;
        // Catches what the counts can't: a solid turned inside out together with its normals is
        // still closed and consistent, but its volume is negative.
        EXPECT_GT(t.volume, 0) << shape;
    }
}

// Open shapes have border edges without a reverse, so holes aren't checked. Every triangle must
// face the given direction: up for a plane, towards -z for a quad. The mirrored plane must still
// face up, so mirroring has to correct the winding.
TEST(ShapeMeshes, FlatKindsFaceTheirSideWithOneConsistentWinding) {
    const struct {
        const char* shape;
        Vec3 facing;
    } cases[] = {
        {R"({"kind": "plane", "size": [4, 10], "divisions": [2, 5]})", {0, 1, 0}},
        {R"({"kind": "quad", "size": [2, 1]})", {0, 0, -1}},
        {R"({"kind": "plane", "size": [1, 1], "mirrored": true})", {0, 1, 0}},
    };
    for (const auto& [shape, facing] : cases) {
        const Mesh mesh = Build(shape);
        EXPECT_EQ(Inspect(mesh).repeatedEdges, 0) << shape;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                       c = mesh.vertices[mesh.indices[i + 2]].position;
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), facing), 0) << shape;
        }
    }
}

TEST(ShapeMeshes, ColourGradientAndGroundDarkening) {
    // A tall box: the top takes color2, the base is darkened where it meets the ground, the top is not.
    const Mesh mesh = Build(R"({"kind": "box", "size": [1, 4, 1], "color": "#ff0000", "color2": "#0000ff"})");
    for (const auto& v : mesh.vertices) {
        // The box spans -2 to 2 in height, so these limits pick out just its top and bottom
        // vertices.
        if (v.position.y > 1.99f) {
            EXPECT_EQ(v.color[0], 0);
            EXPECT_EQ(v.color[2], 255);
        }
        if (v.position.y < -1.99f) {
            // Darkened but not black: the red must lie between 153 and 229.5.
            EXPECT_LT(v.color[0], 255 * 0.9);
            EXPECT_GT(v.color[0], 255 * 0.6);
        }
    }
    const Mesh unshaded = Build(R"({"kind": "box", "size": [1, 4, 1], "color": "#ff0000", "ao": 0})");
    // With the darkening set to 0 and no second colour, the base keeps its full red as well.
    for (const auto& v : unshaded.vertices) EXPECT_EQ(v.color[0], 255);
}

// A shape is see-through through its colour's last two digits, here 80 or 128 of 255, or through
// its alpha value. Both boxes share one part although the opaque sphere stands between them in the
// list, and the opaque part comes first although a see-through box was listed first.
TEST(ShapeMeshes, SeeThroughAndOpaqueShapesGoToSeparateParts) {
    const Mesh mesh = engine::BuildShapesMesh(Json::parse(R"([
        {"kind": "box", "color": "#ffffff80"},
        {"kind": "sphere", "color": "#ff8800"},
        {"kind": "box", "alpha": 0.5, "position": [2, 0, 0]}
    ])"));
    ASSERT_EQ(mesh.parts.size(), 2u);
    EXPECT_EQ(mesh.parts[0].material, engine::Material::Opaque);
    EXPECT_EQ(mesh.parts[1].material, engine::Material::Transparent);
    const size_t box = Build(R"({"kind": "box"})").indices.size();
    EXPECT_EQ(mesh.parts[1].indexCount, 2 * box);
    // The parts lie one after the other in the index list, so the second starts where the first
    // ends.
    EXPECT_EQ(mesh.parts[1].firstIndex, mesh.parts[0].indexCount);
}

// Shapes are counted from 1, and a shape's name, if it has one, stands between its number and its
// kind. The last case passes a bare object where a list is required. Only part of each message is
// compared, so text around it may change.
TEST(ShapeMeshes, BrokenDescriptionsNameTheShapeAndTheFault) {
    const struct {
        const char* shapes;
        const char* message;
    } cases[] = {
        {R"([{"kind": "blob"}])", "shape 1 (blob): unknown kind 'blob'"},
        {R"([{"radius": 1}])", "shape 1: needs a \"kind\""},
        {R"([{"kind": "box"}, {"kind": "sphere", "radius": -1, "name": "head"}])",
         "shape 2 'head' (sphere): 'radius' must be above 0"},
        {R"([{"kind": "box", "colour": "#fff"}])", "unknown key 'colour'"},
        {R"([{"kind": "box", "color": "red"}])", "'color' must be a colour"},
        {R"([{"kind": "lathe", "points": [[1, 0]]}])", "'points' must list at least 2 points"},
        {R"([{"kind": "torus", "radius": 0.2, "tube": 0.3}])", "'tube' must be less than 'radius'"},
        {R"([{"kind": "sphere", "segments": 1000}])", "'segments' must be from 3 to 64"},
        {R"({"kind": "box"})", "takes a list of shapes"},
    };
    for (const auto& [shapes, message] : cases) {
        try {
            engine::BuildShapesMesh(Json::parse(shapes));
            ADD_FAILURE() << shapes;
        } catch (const engine::ShapeError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
