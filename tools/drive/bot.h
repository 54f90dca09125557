#pragma once
/// The autopilot: plays a run with a player's four actions (keys), seeing the track the way a player does (what
/// stands in each lane ahead, and whether a lane has ground) and reacting a quarter of a second late. Used by
/// the driver's `bot` command and as a benchmark. It reads the world; it never changes it.
#include <deque>
#include <optional>

#include "app/game.h"
#include "engine/scene/ref.h"

namespace quorvane {
class HeroController;
}

namespace drive {

class Bot {
public:
    explicit Bot(quorvane::Game& game) : game(game) {}

    /// Decides what to press this frame (after the reaction delay), or nothing.
    std::optional<engine::Key> Step();

private:
    enum class Need { Nothing, Jump, Roll, Dodge };
    struct Lane {
        bool exists = false;
        Need need = Need::Nothing;
        float distance = 1e9f;  ///< To the first thing that needs an action.
    };

    Lane Look(engine::Vec3 hero, int lane, float reach) const;
    float WorldSpeed();
    void Decide();
    engine::Node* FindHero();

    quorvane::Game& game;
    struct Planned {
        uint64_t frame;
        engine::Key key;
    };
    std::deque<Planned> planned;
    engine::Ref<quorvane::HeroController> hero;
    uint64_t busyUntil = 0;  ///< No new decision while an action plays out.
    float lastPieceZ = 0;
    bool hasPieceZ = false;
    float speed = 20;
};

}  // namespace drive
