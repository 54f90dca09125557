#include "bot_tour.h"

#include <fmt/format.h>
#include <cmath>

#include "driver.h"
#include "engine/ui/ui_system.h"
#include "state/modules.h"
#include "world/item_information.h"
#include "world/piece_pool.h"
#include "world/terrain_controller.h"

namespace drive {

namespace {

using quorvane::Modules;
using quorvane::StatusGame;

constexpr float kMeetNear = -1;       ///< An item counts as met while it is this far behind the hero...
constexpr float kMeetFar = 4;         ///< ...to this far ahead, shown.
constexpr float kMeetWide = 7;        ///< Sideways from the hero: the lanes beside his too.
constexpr uint64_t kMeetAgain = 180;  ///< Frames before one item can be met again (its piece laid anew).

/// How long the game may stay in one state before it counts as stuck, seconds.
double StuckAfter(StatusGame state) {
    switch (state) {
        case StatusGame::play:
        case StatusGame::bonusEffect:
            return 600;  // a long stretch in one state is fine; a track that stands still is not (below)
        case StatusGame::flyScene:
            return 120;
        case StatusGame::start:
        case StatusGame::pause:
            return 10;
        default:
            return 30;  // the menu, game over and the stop: the tour moves on from these within seconds
    }
}
constexpr double kTrackStill = 8;  ///< Seconds of play with the track standing still.
constexpr float kFallenOut = -25;  ///< A hero this far below the line has fallen out of the world...
constexpr double kFallenFor = 3;   ///< ...when he stays there this long.
constexpr int kRevivesPerRun = 5;  ///< Revives bought in one run before it is let end, so that runs begin anew.
constexpr int kKeysForRevives = 1 << 10;

const char* ItemName(size_t kind) {
    const auto& names = engine::EnumNames<quorvane::TypeItems>::names;
    return kind < std::size(names) ? names[kind] : "?";
}

const char* StateName(StatusGame state) {
    const auto& names = engine::EnumNames<StatusGame>::names;
    const auto i = static_cast<size_t>(state);
    return i < std::size(names) ? names[i] : "?";
}

/// The normal world a scene index lays, named by its first piece's code.
std::string NormalName(int scene) {
    auto* track = quorvane::TerrainController::Main();
    auto* pool = track ? track->poolTerrains.Get() : nullptr;
    if (pool && scene >= 0 && scene < static_cast<int>(pool->listSceneTerrain.size()) &&
        !pool->listSceneTerrain[static_cast<size_t>(scene)].listTerrain.empty())
        return "normal:" + pool->listSceneTerrain[static_cast<size_t>(scene)].listTerrain.front();
    return fmt::format("normal:{}", scene);
}

bool Edge(bool now, bool& was) {
    const bool rose = now && !was;
    was = now;
    return rose;
}

}  // namespace

void TourTally::Start(engine::World& world) {
    std::vector<quorvane::ItemInformation*> items;
    for (auto& root : world.Roots()) root->GetAllInTree(items, true);
    for (const auto* item : items) {
        const auto kind = static_cast<size_t>(item->typeItem);
        if (kind < kItemKinds) ++placed[kind];
    }
}

void TourTally::Look(engine::World& world, double seconds) {
    ++frame;
    const StatusGame now = Modules::statusGame;
    const bool playing = now == StatusGame::play || now == StatusGame::bonusEffect || now == StatusGame::flyScene;
    if (playing && frame % 2 == 0) LookAtItems(world);

    // The scenes: a normal world each time the run is in it anew, and each entry into the others.
    if (Edge(Modules::useBonus, wasBonus)) Enter("bonusRoad");
    if (Edge(Modules::useTemple, wasTemple)) Enter("temple");
    if (Edge(Modules::runCrossroads, wasCrossroads)) Enter("crossroads");
    if (Edge(now == StatusGame::flyScene, wasFlying)) Enter("flight");
    if (auto* track = quorvane::TerrainController::Main();
        track && now == StatusGame::play && !Modules::useBonus && !Modules::useTemple) {
        if (track->indexScenesNow != lastNormal || Edge(true, wasPlaying)) Enter(NormalName(track->indexScenesNow));
        lastNormal = track->indexScenesNow;
    }
    if (now != StatusGame::play) wasPlaying = false;
    if (Edge(Modules::useBoat, wasBoat)) ++rides["boat"];
    if (Edge(Modules::useSkis, wasBoard)) ++rides["hoverboard"];
    if (Edge(Modules::useTakeBag, wasBag)) ++rides["bagDelivery"];
    CheckStuck(world, seconds);
}

void TourTally::Enter(const std::string& scene) { ++scenes[scene]; }

void TourTally::LookAtItems(engine::World& world) {
    engine::Node* hero = Modules::mainCharacter.Get();
    if (!hero) return;
    const engine::Vec3 at = hero->Position();
    std::vector<quorvane::ItemInformation*> items;
    for (auto& root : world.Roots()) root->GetAllInTree(items, false);
    for (const auto* item : items) {
        if (!item->Enabled()) continue;
        const engine::Vec3 p = item->GetNode().Position();
        if (p.z < kMeetNear || p.z > kMeetFar || std::abs(p.x - at.x) > kMeetWide) continue;
        uint64_t& last = lastMet[item];
        if (last != 0 && frame - last < kMeetAgain) {
            last = frame;
            continue;
        }
        last = frame;
        const auto kind = static_cast<size_t>(item->typeItem);
        if (kind < kItemKinds) ++met[kind];
    }
}

void TourTally::CheckStuck(engine::World& world, double seconds) {
    (void)world;
    const StatusGame now = Modules::statusGame;
    if (now != state) {
        state = now;
        stateSince = seconds;
    }
    if (seconds - stateSince > StuckAfter(now)) {
        stuck.push_back(fmt::format("{:.1f} s: in {} for {:.0f} s", seconds, StateName(now), seconds - stateSince));
        stateSince = seconds;  // once per stretch
    }
    // In play the track moves toward the hero; standing still it leaves him stuck.
    auto* track = quorvane::TerrainController::Main();
    const bool moving = now != StatusGame::play || !track || track->listShowTerrain.empty() ||
                        !track->listShowTerrain.front() ||
                        std::abs(track->listShowTerrain.front()->Position().z - trackZ) > 1e-3f;
    if (track && !track->listShowTerrain.empty() && track->listShowTerrain.front())
        trackZ = track->listShowTerrain.front()->Position().z;
    if (moving) trackMovedAt = seconds;
    if (seconds - trackMovedAt > kTrackStill) {
        stuck.push_back(fmt::format("{:.1f} s: in play with the track standing still for {:.0f} s", seconds,
                                    seconds - trackMovedAt));
        trackMovedAt = seconds;
    }
    // Fallen out of the world: under the line, and staying there.
    const engine::Node* hero = Modules::mainCharacter.Get();
    const bool under = hero && now == StatusGame::play && hero->Position().y < kFallenOut;
    if (!under) {
        fellAt = -1;
    } else if (fellAt < 0) {
        fellAt = seconds;
    } else if (seconds - fellAt > kFallenFor) {
        stuck.push_back(fmt::format("{:.1f} s: the hero fell out of the world (at y {:.0f}) and plays on", seconds,
                                    hero->Position().y));
        fellAt = seconds + 1e9;  // once
    }
}

std::vector<std::string> TourTally::Report(double seconds) const {
    std::vector<std::string> out;
    out.push_back(fmt::format("tour: time {:.0f}", seconds));
    out.push_back(fmt::format("tour: runs {}", runs));
    out.push_back(fmt::format("tour: revives {}", revives));
    for (const auto& [name, count] : scenes) out.push_back(fmt::format("tour: scene {} {}", name, count));
    for (const char* name : {"bonusRoad", "temple", "crossroads", "flight"})
        if (!scenes.count(name)) out.push_back(fmt::format("tour: scene {} 0", name));
    for (const auto& [name, count] : rides) out.push_back(fmt::format("tour: ride {} {}", name, count));
    for (size_t kind = 0; kind < kItemKinds; ++kind)
        if (placed[kind] > 0)
            out.push_back(fmt::format("tour: item {} {} placed {}", ItemName(kind), met[kind], placed[kind]));
    for (const auto& line : stuck) out.push_back("tour: stuck " + line);
    return out;
}

bool Driver::TapIfShown(const std::string& name) {
    engine::Vec2 point;
    std::string whyNot;
    if (!game.Ui().TapPoint(name, point, whyNot)) return false;
    const engine::Vec2 p = ReferenceToPixels(point);
    game.Input().Pointer({engine::PointerEvent::Kind::Down, p});
    Frames(1);
    game.Input().Pointer({engine::PointerEvent::Kind::Up, p});
    Frames(1);
    return true;
}

bool Driver::RunTour(const Command& c, std::string& error) {
    double seconds = 0;
    if (!ParseSeconds(c.args[0], seconds)) {
        error = "tour takes a number of seconds";
        return false;
    }
    if (!bot) bot = std::make_unique<Bot>(game);
    TourTally tally;
    tally.Start(game.World());
    const int total = static_cast<int>(std::lround(seconds * 60));
    int frame = 0;
    int idle = 0;  ///< Frames since the tour last tried a button between runs.
    bool overSeen = false;
    auto step = [&](int frames) {
        for (int i = 0; i < frames && frame < total; ++i, ++frame) {
            Frames(1);
            tally.Look(game.World(), frame / 60.0);
        }
    };
    while (frame < total) {
        const StatusGame state = Modules::statusGame;
        if (state == StatusGame::play) {
            overSeen = false;
            if (auto key = bot->Step()) {
                game.Input().PressKey(*key);
                step(1);
                game.Input().ReleaseKey(*key);
                continue;
            }
            step(1);
            continue;
        }
        if (state == StatusGame::over) {
            // The save-me box: a revive for keys, a few times a run; past that the run is let end.
            if (!overSeen) {
                overSeen = true;
                idle = 0;
            }
            if (Modules::timeSaveMe < kRevivesPerRun) {
                Modules::totalKey = std::max(Modules::totalKey, kKeysForRevives);
                if (TapIfShown("ButtonSaveMeClick")) {
                    tally.Revived();
                    step(30);
                    continue;
                }
            }
        }
        // Between runs: the pages after a run, adverts, the menu: close what covers the game and play again.
        if (state != StatusGame::start && state != StatusGame::flyScene && state != StatusGame::bonusEffect &&
            ++idle % 20 == 0) {
            for (const char* name : {"CloseAdvert", "PanelOutsideClick", "ButtonPlayClick", "ClickPlayGame"}) {
                if (!TapIfShown(name)) continue;
                if (std::string(name) == "ClickPlayGame" || std::string(name) == "ButtonPlayClick") tally.RunBegun();
                break;
            }
        }
        step(1);
    }
    for (const auto& line : tally.Report(frame / 60.0)) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace drive
