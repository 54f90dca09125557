#include "bot.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"

#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "hero/hero_controller.h"
#include "state/modules.h"
#include "world/terrain_controller.h"

namespace drive {

namespace {
constexpr float kLaneWidth = 5;                      ///< Lane centres lie at x = 5 × lane.
constexpr int kReactionFrames = 15;                  ///< A quarter of a second.
constexpr int kActionFrames = 14;                    ///< Time an action takes to play out before the next one.
constexpr float kEyeHeights[] = {0.5f, 1.4f, 2.3f};  ///< Above the hero's feet: low, chest, head.
constexpr float kLookAhead = 1.4f;                   ///< Seconds of track the autopilot looks at.
constexpr float kActBefore = 0.45f;                  ///< Seconds before an obstacle at which it acts.
constexpr float kSideReach = 2.5f;                   ///< How much further it looks down a lane it may move into.
constexpr float kLookBehind = 6;  ///< How far behind the hero the rays start, so trains alongside count.
}  // namespace

float Bot::WorldSpeed() {
    auto* track = quorvane::TerrainController::Main();
    if (!track || track->listShowTerrain.empty() || !track->listShowTerrain.front()) return speed;
    const float z = track->listShowTerrain.front()->Position().z;
    if (hasPieceZ && z < lastPieceZ) {
        const float measured = (lastPieceZ - z) / static_cast<float>(engine::Time::kFrame);
        if (measured > 1 && measured < 400) speed = speed * 0.8f + measured * 0.2f;
    }
    lastPieceZ = z;
    hasPieceZ = true;
    return speed;
}

Bot::Lane Bot::Look(engine::Vec3 feet, int lane, float reach) const {
    Lane result;
    auto* physics = game.World().Service<engine::PhysicsWorld>();
    if (!physics) return result;
    const float x = lane * kLaneWidth;
    const bool centre = std::fabs(x - feet.x) < 0.5f;
    // A lane exists where there is ground a little ahead of the hero.
    const auto ground =
        physics->Raycast({x, feet.y + 3, feet.z + 6}, {0, -1, 0}, 12, engine::PhysicsWorld::kAllLayers, false);
    result.exists = centre || ground.has_value();
    if (!result.exists) return result;

    // Rays start behind the hero, so that a train alongside counts too; the hero's own colliders are skipped.
    bool hit[3] = {};
    float nearest[3] = {1e9f, 1e9f, 1e9f};
    engine::Node* self = hero ? &hero->GetNode() : nullptr;
    for (int i = 0; i < 3; ++i) {
        const engine::Vec3 eye(x, feet.y + kEyeHeights[i], feet.z - kLookBehind);
        for (const auto& h :
             physics->RaycastAll(eye, {0, 0, 1}, reach + kLookBehind, engine::PhysicsWorld::kAllLayers, false)) {
            if (self && h.node && (h.node == self || h.node->IsDescendantOf(self))) continue;
            if (h.normal.y > 0.35f) break;  // a slope (ramp) is run up, not dodged
            hit[i] = true;
            nearest[i] = h.distance - kLookBehind - 1.2f;
            break;
        }
    }
    if (hit[0] && !hit[1] && !hit[2]) {
        result.need = Need::Jump;
        result.distance = nearest[0];
    } else if (!hit[0] && !hit[1] && hit[2]) {
        result.need = Need::Roll;
        result.distance = nearest[2];
    } else if (hit[0] || hit[1]) {
        result.need = Need::Dodge;
        result.distance = std::min(nearest[0], nearest[1]);
    }
    return result;
}

engine::Node* Bot::FindHero() {
    // The runner is the active hero with a body; menu figures and catalogue models have none.
    if (hero && hero->Active()) return &hero->GetNode();
    std::vector<quorvane::HeroController*> heroes;
    for (auto& root : game.World().Roots()) root->GetAllInTree(heroes, false);
    for (auto* h : heroes)
        if (h->Active() && h->GetNode().GetInTree<engine::Body>()) {
            hero = h;
            return &h->GetNode();
        }
    return nullptr;
}

void Bot::Decide() {
    const uint64_t now = game.World().GetTime().frame;
    if (now < busyUntil) return;
    engine::Node* hero = FindHero();
    if (!hero) return;
    const engine::Vec3 p = hero->Position();
    const float v = WorldSpeed();
    const float reach = std::max(20.0f, v * kLookAhead);
    const float actAt = v * kActBefore + v * kReactionFrames * static_cast<float>(engine::Time::kFrame);
    const int lane = static_cast<int>(std::lround(p.x / kLaneWidth));

    const Lane here = Look(p, lane, reach);
    if (std::getenv("QUORVANE_BOT_TRACE"))
        engine::Log("bot: hero ({:.1f}, {:.1f}, {:.1f}) lane {} speed {:.1f} need {} at {:.1f} (acts at {:.1f})", p.x,
                    p.y, p.z, lane, v, static_cast<int>(here.need), here.distance, actAt);
    if (here.need == Need::Nothing || here.distance > actAt) return;

    auto plan = [&](engine::Key key) {
        planned.push_back({now + kReactionFrames, key});
        busyUntil = now + kReactionFrames + kActionFrames;
    };
    if (here.need == Need::Jump) return plan(engine::Key::Up);
    if (here.need == Need::Roll) return plan(engine::Key::Down);

    // Dodge: the side lane that stays clear longest; a jump or roll there counts as clear enough.
    // Side lanes are judged further ahead: a lane that is clear only briefly leads into a dead end.
    const float sideReach = reach * kSideReach;
    const Lane left = Look(p, lane - 1, sideReach), right = Look(p, lane + 1, sideReach);
    auto score = [](const Lane& l) {
        if (!l.exists) return -1.0f;
        if (l.need == Need::Dodge && l.distance < 4) return -1.0f;  // something alongside: no way in
        if (l.need == Need::Dodge) return l.distance;
        return 1e6f + (l.need == Need::Nothing ? 1.0f : 0.0f);  // a jump or a roll there is as good as clear
    };
    const float sl = score(left), sr = score(right);
    if (std::getenv("QUORVANE_BOT_TRACE"))
        engine::Log("bot: dodge from {} (left {} need {} at {:.1f}, right {} need {} at {:.1f})", lane, left.exists,
                    static_cast<int>(left.need), left.distance, right.exists, static_cast<int>(right.need),
                    right.distance);
    if (sl < 0 && sr < 0) return plan(engine::Key::Up);  // nowhere to go: try to hop onto it
    plan(sl >= sr ? engine::Key::Left : engine::Key::Right);
}

std::optional<engine::Key> Bot::Step() {
    Decide();
    const uint64_t now = game.World().GetTime().frame;
    if (planned.empty() || planned.front().frame > now) return std::nullopt;
    const engine::Key key = planned.front().key;
    planned.pop_front();
    return key;
}

}  // namespace drive
