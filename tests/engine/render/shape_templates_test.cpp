/*
 * Checks how shapes listed on template nodes become mesh renderers: which nodes are joined into
 * one mesh, which keep their own, and when instances share the result. The fixture registers the
 * render components, then loads JSON text as a template and instantiates it in a world. Joining
 * removes renderers only at the end of a frame, so the world must finish one before renderers are
 * counted.
 */
#include <gtest/gtest.h>

#include "engine/render/render_components.h"
#include "engine/render/shapes.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

using engine::Json;
using engine::MeshRenderer;
using engine::Node;

class ShapeTemplates : public ::testing::Test {
protected:
    // Templates name component types as text, so the types must be registered before anything is
    // loaded.
    void SetUp() override { engine::RegisterRenderComponents(engine::Registry::Instance()); }
    void TearDown() override {
        engine::Template::Override("tests/lamp", nullptr);
        engine::Template::Override("tests/piece", nullptr);
    }

    Node* Load(const std::string& path, const std::string& text) {
        engine::Template::Override(path, engine::Template::FromText(path, text));
        Node* node = engine::Instantiate(world, path, nullptr);
        world.FinishFrame();  // removed renderers go at the end of the frame
        return node;
    }

    // Counts the renderers on the node and everywhere below it, inactive nodes included.
    static size_t Renderers(const Node& node) {
        std::vector<MeshRenderer*> all;
        node.GetAllInTree(all);
        return all.size();
    }

    engine::World world;
};

// A post, an arm at its top and a head at the arm's end: three nodes with one shape each, none
// with a tag or component, so all three can be joined.
constexpr const char* kLamp = R"({"node": {"name": "Lamp", "shapes": [
    {"kind": "cylinder", "radius": 0.1, "height": 4, "position": [0, 2, 0]}],
  "children": [
    {"name": "Arm", "position": [0, 4, 0], "shapes": [{"kind": "box", "size": [1, 0.1, 0.1], "position": [0.5, 0, 0]}],
     "children": [{"name": "Head", "position": [1, 0, 0], "shapes": [{"kind": "sphere", "radius": 0.2}]}]}
  ]}})";

TEST_F(ShapeTemplates, AModelBecomesOneMeshSharedByItsInstances) {
    // The triangles of the three shapes built on their own; the joined mesh must have exactly
    // their sum, with nothing lost or doubled.
    const auto parts =
        engine::BuildShapesMesh(Json::parse(R"([{"kind": "cylinder", "radius": 0.1, "height": 4}])")).TriangleCount() +
        engine::BuildShapesMesh(Json::parse(R"([{"kind": "box", "size": [1, 0.1, 0.1]}])")).TriangleCount() +
        engine::BuildShapesMesh(Json::parse(R"([{"kind": "sphere", "radius": 0.2}])")).TriangleCount();
    Node* a = Load("tests/lamp", kLamp);
    Node* b = engine::Instantiate(world, "tests/lamp", nullptr);
    world.FinishFrame();

    EXPECT_EQ(Renderers(*a), 1u);
    const auto& mesh = a->Get<MeshRenderer>()->GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->TriangleCount(), parts);
    // Compares the mesh handles, not their contents: a second instance must reuse the very same
    // mesh, and so must the live clone below.
    EXPECT_EQ(b->Get<MeshRenderer>()->GetMesh(), mesh);
    // The head's sphere ends up 1.2 to the right of the post, at the arm's height.
    EXPECT_NEAR(mesh->bounds.max.x, 1.2f, 1e-3f);
    // The head's centre is at the arm's height, 4, and its radius of 0.2 puts the top at 4.2,
    // above the post's end at 4.
    EXPECT_NEAR(mesh->bounds.max.y, 4.2f, 1e-3f);
    EXPECT_NE(a->Find("Arm/Head"), nullptr);  // the nodes stay; only their meshes joined
    EXPECT_EQ(world.Clone(*a, nullptr)->Get<MeshRenderer>()->GetMesh(), mesh);
}

TEST_F(ShapeTemplates, MirroredUseGetsItsOwnMirroredMesh) {
    // The piece refers to the lamp by name, so the lamp has to be registered first.
    engine::Template::Override("tests/lamp", engine::Template::FromText("tests/lamp", kLamp));
    Node* piece = Load("tests/piece", R"({"node": {"name": "Piece", "children": [
        {"use": "tests/lamp", "name": "Left"}, {"use": "tests/lamp", "name": "Right", "mirror": "x"}]}})");
    const auto& left = piece->Find("Left")->Get<MeshRenderer>()->GetMesh();
    const auto& right = piece->Find("Right")->Get<MeshRenderer>()->GetMesh();
    EXPECT_NE(left, right);
    EXPECT_EQ(left->TriangleCount(), right->TriangleCount());
    // The head reached x = 1.2 before mirroring, so it must now reach -1.2. A mirrored mesh
    // differs in its vertices, which is why the two sides can't share one.
    EXPECT_NEAR(right->bounds.min.x, -1.2f, 1e-3f);
}

TEST_F(ShapeTemplates, WhatScriptsCanTouchStaysApart) {
    // The piece's root carries a component, so only the group marked "merge" joins, and within it the tagged
    // node, the inactive one, the tinted one and the one with a particle system keep their own meshes.
    Node* piece = Load("tests/piece", R"({"node": {"name": "Piece",
      "components": [{"type": "ParticleSystem"}],
      "shapes": [{"kind": "box"}],
      "children": [
        {"name": "Loose", "shapes": [{"kind": "box"}]},
        {"name": "Scenery", "merge": true, "shapes": [{"kind": "box"}], "children": [
          {"name": "Wall", "shapes": [{"kind": "box"}]},
          {"name": "Coin", "tag": "Coin", "shapes": [{"kind": "sphere"}]},
          {"name": "Hidden", "active": false, "shapes": [{"kind": "box"}]},
          {"name": "Tinted", "shapes": [{"kind": "box"}], "components": [{"type": "MeshRenderer", "tint": "#ff0000"}]},
          {"name": "Sparks", "shapes": [{"kind": "box"}], "components": [{"type": "ParticleSystem"}],
           "children": [{"name": "Under", "shapes": [{"kind": "box"}]}]}
        ]}
      ]}})");
    // The empty path finds the piece itself. Under is plain, but it stays apart too because it
    // hangs below the node with the particle system.
    for (const char* apart :
         {"", "Loose", "Scenery", "Scenery/Coin", "Scenery/Hidden", "Scenery/Sparks", "Scenery/Sparks/Under"})
        EXPECT_NE(piece->Find(apart)->Get<MeshRenderer>(), nullptr) << apart;
    // The wall is the one plain node in the merged group: its box went into Scenery's mesh and its
    // own renderer is gone.
    EXPECT_EQ(piece->Find("Scenery/Wall")->Get<MeshRenderer>(), nullptr);
    // The seven nodes listed above and the tinted one.
    EXPECT_EQ(Renderers(*piece), 8u);
    // The renderer the shapes made took the listed one's tint.
    EXPECT_EQ(piece->Find("Scenery/Tinted")->Get<MeshRenderer>()->tint, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(piece->Find("Scenery/Tinted")->Get<MeshRenderer>()->GetMesh());
}

// Each message must begin with the template's path, then name the node and the fault. The node
// strings end in a quote mark, so the node's path has to end there as well. Shapes are counted
// from 1, which makes the faulty sphere shape 2.
TEST_F(ShapeTemplates, ABrokenShapeIsALoadErrorNamingTheFileAndNode) {
    const struct {
        const char* path;
        const char* text;
        const char* node;
        const char* fault;
    } cases[] = {
        {"tests/lamp",
         R"({"node": {"name": "Lamp", "children": [
             {"name": "Head", "shapes": [{"kind": "box"}, {"kind": "sphere", "radius": 0}]}]}})",
         "Lamp/Head'", "shapes: shape 2 (sphere): 'radius' must be above 0"},
        {"tests/piece", R"({"node": {"name": "Piece", "merge": 1}})", "Piece'", "merge: takes true or false"},
    };
    for (const auto& [path, text, node, fault] : cases) {
        try {
            Load(path, text);
            ADD_FAILURE() << path << " loaded";
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(message.rfind(path, 0), 0u) << message;
            EXPECT_NE(message.find(node), std::string::npos) << message;
            EXPECT_NE(message.find(fault), std::string::npos) << message;
        }
    }
}

}  // namespace
