#pragma once
// Shared by the Harbour line's content tests: where its templates are, a world to build them in, and reading a
// built piece the way the track and the hero read it (by component type names, through the fields' reflection).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "way_through.h"

namespace harbour_test {

/// Template paths of the line's props, scenery and pieces.
std::vector<std::string> HarbourTemplates();
/// The line's pieces in the order the track lays them ("pieces/harbour/p01", ...).
std::vector<std::string> HarbourPieces();
/// The Canyon works' pieces ("pieces/canyon/c01", ...), laid by the same rules.
std::vector<std::string> CanyonPieces();
/// The Lantern market's pieces ("pieces/lantern/l01", ...), laid by the same rules.
std::vector<std::string> LanternPieces();
/// Every piece of every stretch: the Harbour line's, the Canyon works', the bonus road's and the temple's.
std::vector<std::string> WorldPieces();

/// The registered component of that type name on a node, or null.
const engine::Component* FindComponent(const engine::Node& node, std::string_view type);
/// A component's fields as a template would write them (links as node paths from the root).
engine::Json FieldsOf(const engine::Component& component);

/// Everything a runner meets on a built piece, laid at the origin: its extent, its lanes, its solids.
Course CourseOf(const engine::Node& piece);

/// Triangles of every mesh in a subtree as the piece is laid: every coin revealed, alternates left hidden
/// (each stands in for an obstacle of its own size).
size_t TrianglesOf(const engine::Node& node);

class HarbourContent : public ::testing::Test {
protected:
    void SetUp() override;
    engine::World world;
};

}  // namespace harbour_test
