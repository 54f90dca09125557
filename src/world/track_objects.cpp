/*
 * Decides when an object on the track may show, and starts obstacles and pickups. StartObjectList
 * activates an entry and hands it to StartTrackObject; a false result marks the entry as a group
 * and sends the walk one level down, to its direct children.
 */
#include "world/track_objects.h"

#include <cmath>

#include "state/modules.h"
#include "world/barrier_controller.h"
#include "world/item_information.h"

namespace quorvane {

namespace {
constexpr float kHiddenRangePerSpeed = 100;
}  // namespace

bool ShowsInState(float nearZ, float speedMove) {
    switch (Modules::statusGame) {
        case StatusGame::play:
            return true;
        case StatusGame::bonusEffect:
            if (Modules::useBonus) return true;
            [[fallthrough]];
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            // The sign of speedMove is dropped: 0.5 and -0.5 both push the limit 100 * 0.5 = 50
            // beyond rangeTakeOff. An object exactly at the limit doesn't show.
            return nearZ > Modules::rangeTakeOff + kHiddenRangePerSpeed * std::abs(speedMove);
        case StatusGame::pause:
        case StatusGame::over:
        case StatusGame::stop:
            break;
    }
    return false;
}

bool FlightRuns() { return Modules::useRocket || Modules::useCable || Modules::useJetBall; }

bool StartTrackObject(engine::Node& node) {
    if (auto* barrier = node.Get<BarrierController>()) {
        barrier->CallStart();
        return true;
    }
    if (auto* item = node.Get<ItemInformation>()) {
        item->CallStart();
        return true;
    }
    return false;
}

void StartObjectList(const std::vector<engine::Ref<engine::Node>>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const engine::Ref<engine::Node> entry = list[i];
        if (!entry) continue;
        entry->SetActive(true);
        if (StartTrackObject(*entry)) continue;
        // The children are listed before the first one starts, so a start that changes the entry's
        // children can't break this loop.
        std::vector<engine::Ref<engine::Node>> members;
        for (const auto& child : entry->Children()) members.emplace_back(child.get());
        for (const auto& member : members) {
            if (!member) continue;
            member->SetActive(true);
            if (auto* item = member->Get<ItemInformation>()) item->CallStart();
        }
    }
}

}  // namespace quorvane
