#pragma once
/// The autopilot: plays a run with a player's four actions (keys), seeing the track the way a player does. Each
/// frame it looks down every lane with rays, takes what they hit as solid shapes (and how fast each one comes,
/// from where it was the frame before), and searches the next seconds for a way through: every lane, every
/// moment to change lane, jump or roll, with the hero's own move times and jump heights. It presses the first
/// key of the best way it found when that key is due now. Used by the driver's `bot` command and as a
/// benchmark. It reads the world; it never changes it. It lives for one `bot` command.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/game.h"
#include "engine/scene/ref.h"

namespace quorvane {
class HeroController;
}

namespace drive {

class Bot {
public:
    explicit Bot(quorvane::Game& game) : game(game) {}

    /// Decides what to press this frame, or nothing.
    std::optional<engine::Key> Step();

    enum class Move : uint8_t { None, Left, Right, Jump, Roll };

    /// A solid thing seen on the track, in the hero's frame (he stands at z 0) as it is now.
    struct Solid {
        engine::Vec3 min{0};
        engine::Vec3 max{0};
        float speed = 0;    ///< Along z per second: negative when it comes toward the hero.
        bool ramp = false;  ///< A slope that carries the hero up instead of stopping him.
    };

    /// What the hero is doing, as far as the autopilot can tell.
    struct Body {
        int8_t lane = 0;         ///< The lane he is in or entering.
        int8_t from = 0;         ///< The lane he is leaving (the same when he isn't changing lane).
        int8_t sideLeft = 0;     ///< Frames left of the lane change.
        int8_t sideFrames = 12;  ///< Frames the whole lane change takes: fewer on a boat or a hoverbike-type board.
        bool boat = false;       ///< Riding a boat on the water.
        bool sink = false;       ///< The lane change began high in a fall: he sinks steadily all the way across.
        bool boosted = false;    ///< The jump carries him forward faster than the world: sneakers, or a kicker.
        enum Mode : uint8_t { Run, Jump, Roll } mode = Run;
        int16_t phase = 0;  ///< Frames since the jump or roll began.
        float y = 0;        ///< Feet height.
        float base = 0;     ///< Feet height where the jump left the ground.
        float drop = 0;     ///< Units a second he is falling.
        float ahead = 0;    ///< How much further than the world's speed alone has carried him (sneaker jumps).
    };

    static constexpr float kFloorStep = 3;  ///< Between two looks for a floor along a lane.
    static constexpr float kNoFloor = -1e9f;

    /// What carries the hero at one place of a lane: the line's floor, or water that he rides on a boat.
    struct Ground {
        float height = kNoFloor;  ///< kNoFloor: nothing, he falls.
        bool water = false;
    };

    /// The track ahead as seen at one moment: the solids, and which lanes have a floor where.
    struct View {
        std::vector<Solid> solids;
        std::vector<Ground> floor[5];  ///< Per lane -2..2, the ground under it every kFloorStep from the hero on.
        float speed = 0;               ///< The world's speed toward the hero.
        bool sneakers = false;         ///< Sneakers are on: higher, longer jumps.
        bool quickSides = false;       ///< A hoverbike-type board: quicker lane changes everywhere.
    };

    struct Plan {
        Move first = Move::None;
        int firstFrame = 0;  ///< Frames from now at which the first move is pressed.
        int lasts = 0;       ///< Frames the hero lives along this plan (the horizon when he gets through).
        float cost = 0;
        std::vector<std::pair<int, Move>> moves;  ///< Every move of the way: the frame it is pressed, and what.
    };

    /// The best way through `view` for a hero in `body` over the next `horizon` frames.
    static Plan Search(const View& view, const Body& body, int horizon);
    /// Where the hero is at every frame along `plan`, from `body` on.
    static std::vector<Body> Follow(const View& view, const Body& body, const Plan& plan);

private:
    struct Seen {
        float z = 0;
        uint64_t frame = 0;
        float speed = 0;
        bool known = false;
    };

    void Look(View& view);
    Body Observe(engine::Node& hero);
    float WorldSpeed();
    engine::Node* FindHero();

    quorvane::Game& game;
    engine::Ref<quorvane::HeroController> hero;
    std::unordered_map<const engine::Node*, Seen> seen;
    float lastPieceZ = 0;
    bool hasPieceZ = false;
    float speed = 28;

    // What the autopilot last pressed, to tell where the hero is in a move.
    uint64_t sideAt = 0, jumpAt = 0, rollAt = 0;
    int sideTarget = 0;
    bool jumping = false, rolling = false, siding = false, sneakers = false, quickSides = false;
    bool sideSink = false;     ///< The lane change under way began in a fall.
    bool jumpBoosted = false;  ///< The jump under way carries him forward faster: sneakers, or a kicker.
    bool afloat = false;       ///< He was on a boat at the last look.
    float jumpBase = 0, lastY = 0;
    int stillFrames = 0;
};

}  // namespace drive
