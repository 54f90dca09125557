#pragma once
// Every world's line of track pieces (each folder under assets/pieces is one world), read the way the track lays
// it, and a stretch of pieces laid end to end as the runner meets it at a given speed: what is solid, how fast
// it comes, and where each lane has a floor.
#include <string>
#include <utility>
#include <vector>

#include "bot.h"
#include "engine/scene/world.h"

namespace pieces_test {

struct Piece {
    std::string path;  ///< "pieces/harbour/p01"
    std::string code;
    float length = 0;
    std::vector<std::string> alternatives;  ///< Codes that may be laid in its place.
};

/// The worlds that have pieces: the folder names under assets/pieces.
std::vector<std::string> Worlds();

/// One world's pieces in the order the track lays them.
std::vector<Piece> LineOf(const std::string& world);

/// Every two pieces that can be laid one right after the other: the piece at a place or one of its
/// alternatives, then the piece at the next place (the line loops) or one of its alternatives.
std::vector<std::pair<const Piece*, const Piece*>> Neighbours(const std::vector<Piece>& line);

/// Pieces laid one after another, the first one's near end where the runner stands, built in `world`.
class Stretch {
public:
    Stretch(engine::World& world, const std::vector<const Piece*>& pieces);

    /// How many ways the stretch can be dressed: each obstacle that shows only by chance shows or gives way
    /// to its alternates.
    size_t Dressings() const { return size_t{1} << chance.size(); }
    /// Dresses the stretch the `index`th way (0 .. Dressings() - 1).
    void Dress(size_t index);
    /// What the runner sees of it, the world coming at `speed` units a second (`pace`: the game's speed factor,
    /// by which moving obstacles go).
    drive::Bot::View ViewAt(float speed, float pace) const;
    float Length() const { return length; }
    /// Moves every piece of the stretch along z, as the track scrolls.
    void Move(float dz);
    const std::vector<engine::Node*>& Roots() const { return roots; }
    std::string Describe(size_t dressing) const;

private:
    engine::World& world;
    std::vector<engine::Node*> roots;
    std::vector<engine::Node*> chance;  ///< Obstacles that show only by chance.
    float length = 0;
};

}  // namespace pieces_test
