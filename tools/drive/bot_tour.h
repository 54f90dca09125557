#pragma once
/// The tally of a long stretch of autopilot play (the driver's `tour` command): which kinds of track item passed
/// the hero while they were shown, which kinds of scene the run entered, what carried him, and every time the game
/// stuck in one state. It reads the world once a frame and changes nothing; it lives for one `tour` command.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/world.h"
#include "state/game_types.h"

namespace quorvane {
class ItemInformation;
}

namespace drive {

class TourTally {
public:
    static constexpr size_t kItemKinds = 33;

    /// Notes which item kinds the content places: every item in the world, shown or not.
    void Start(engine::World& world);
    /// One frame of play seen, `seconds` into the tour.
    void Look(engine::World& world, double seconds);
    /// A revive bought, a run begun.
    void Revived() { ++revives; }
    void RunBegun() { ++runs; }
    /// True once the game has stuck; `Report` says where.
    bool Stuck() const { return !stuck.empty(); }
    /// The tally as lines "tour: WHAT NAME COUNT", then the kinds placed but never met and the stuck states.
    std::vector<std::string> Report(double seconds) const;

private:
    void LookAtItems(engine::World& world);
    void Enter(const std::string& scene);
    void CheckStuck(engine::World& world, double seconds);

    std::array<int, kItemKinds> placed{};
    std::array<int, kItemKinds> met{};
    std::unordered_map<const quorvane::ItemInformation*, uint64_t> lastMet;  ///< Frame it last passed the hero.
    uint64_t frame = 0;
    std::map<std::string, int> scenes;  ///< Kinds of scene entered, and how often.
    std::map<std::string, int> rides;   ///< Boats, boards, flights and deliveries begun.
    bool wasBonus = false, wasTemple = false, wasCrossroads = false, wasFlying = false, wasBoat = false,
         wasBoard = false, wasBag = false, wasPlaying = false;
    int lastNormal = -1;
    int revives = 0, runs = 0;

    quorvane::StatusGame state = quorvane::StatusGame::menu;
    double stateSince = 0;
    float trackZ = 0;
    double trackMovedAt = 0;
    double fellAt = -1;
    std::vector<std::string> stuck;
};

}  // namespace drive
