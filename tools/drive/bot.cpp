#include "bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "state/modules.h"
#include "world/terrain_controller.h"

namespace drive {

namespace {

// The hero's moves as the game plays them, in frames of 1/60 s.
constexpr float kLaneWidth = 5;      ///< Lane centres lie at x = 5 × lane.
constexpr int kSideFrames = 12;      ///< A lane change...
constexpr int kQuickSideFrames = 8;  ///< ...on a boat or a hoverbike-type board, half as fast again.
constexpr int kRollFrames = 36;      ///< A roll, with the body at half height.
constexpr float kJumpRise = 0.375f;  ///< Units a frame up, to the top of a jump...
/// ...which is this high above the ground he left, and held there until this frame; then down again.
struct JumpShape {
    float height;
    int fallFrom;
};
constexpr JumpShape kPlainJump{5, 30};
constexpr JumpShape kSneakerJump{7.5f, 51};  ///< With sneakers on, and the world runs faster meanwhile:
constexpr float kSneakerBoost = 0.35f;       ///< a fraction of its speed more.
// Falling: off a ledge he gathers speed quickly up to a steady drop; from a jump's top he starts at that drop and
// it grows slowly; a roll in the air throws him down at once, the faster the faster the world runs.
constexpr float kLedgeGather = 50;   ///< Units per second squared, up to...
constexpr float kSteadyDrop = 9.5f;  ///< ...this many units a second.
constexpr float kDropGather = 10;    ///< From there on, up to...
constexpr float kFastestDrop = 14;
constexpr float kRollThrow = 1.35f;  ///< Times the world's speed.
/// A lane change holds him at his height all the way across, unless it began in a fall from this high above the
/// ground or more: then he sinks steadily.
constexpr float kAirborne = 1;
constexpr float kSideSink = 15;  ///< Units a second.
constexpr float kStandHeight = 2;
constexpr float kRollHeight = 1;
constexpr float kHalfWidth = 0.5f;
constexpr float kHalfDepth = 0.5f;
constexpr float kStepUp = 0.3f;       ///< A top this little above his feet is stood on, not run into.
constexpr float kClimbOut = 0.7f;     ///< A boat climbs out of the water onto a floor this little above it.
constexpr float kLandingDip = 0.15f;  ///< A boat that lands dips this far under the water for a moment.
constexpr float kThrownRise = 0.2f;   ///< A boat that rises this much in a frame has met a kicker.
constexpr float kRampLift = 0.6f;     ///< How far up a slope carries him in one frame...
constexpr float kRampMiddle = 0.3f;   ///< ...while he runs up its middle;
constexpr float kStepOnto = 0.05f;    ///< from the side, only a ledge this high is stepped onto.
constexpr float kFrame = 1.0f / 60;

// What the autopilot looks at and how it plans.
constexpr float kLookFrom = -45;    ///< Rays start well behind the hero, so that things alongside count.
constexpr float kLookAhead = 2.6f;  ///< Seconds of track ahead.
constexpr float kMinReach = 70;
constexpr float kMaxReach = 170;
constexpr float kEyes[] = {0.25f, 0.9f, 1.6f, 2.4f, 3.2f, 4.0f, 4.8f, 5.7f};  ///< Heights of the rays.
constexpr float kLookWide = 12.4f;                                            ///< Half the width the rays cover.
constexpr float kLookAcross = 0.4f;                                           ///< Between two rays side by side.
constexpr int kHorizon = 150;                                                 ///< Frames planned ahead.
constexpr int kDecideEvery = 3;   ///< Frames between two moments a move may start...
constexpr int kDecideFar = 60;    ///< ...and from here on, twice that.
constexpr float kMargin = 0.35f;  ///< Room kept between the hero and anything solid, along z.
constexpr float kSideMargin = 0.15f;

// What a way costs: every move, and time spent in the outer lanes.
constexpr float kMoveCost = 1;
constexpr float kJumpCost = 1.3f;
constexpr float kOuterLaneCost = 0.004f;  ///< Per frame.

bool Trace() {
    static const bool on = std::getenv("QUORVANE_BOT_TRACE") != nullptr;
    return on;
}

int LaneIndex(int lane) { return lane + 2; }

/// Height above the ground the jump has carried him `phase` frames after it began, while rising or at the top.
float JumpRise(const JumpShape& jump, int phase) {
    return std::min(jump.height, kJumpRise * static_cast<float>(phase));
}

float HeroX(const Bot::Body& b) {
    const float to = kLaneWidth * static_cast<float>(b.lane);
    const float from = kLaneWidth * static_cast<float>(b.from);
    return to + (from - to) * static_cast<float>(b.sideLeft) / static_cast<float>(b.sideFrames);
}

/// The track as it will be `t` seconds from now, seen from the hero.
class Course {
public:
    Course(const Bot::View& view, int horizon) : view(view), near(static_cast<size_t>(horizon + kSideFrames + 2)) {
        // Which solids come near the hero at each frame: the only ones the frame's look needs.
        const float reach = kHalfDepth + kMargin + 0.1f;
        for (size_t f = 0; f < near.size(); ++f) {
            const float t = static_cast<float>(f) * kFrame;
            for (size_t i = 0; i < view.solids.size(); ++i) {
                const Bot::Solid& s = view.solids[i];
                if (s.min.z + s.speed * t <= reach && s.max.z + s.speed * t >= -reach)
                    near[f].push_back(static_cast<uint16_t>(i));
            }
        }
    }

    float Speed() const { return view.speed; }
    bool Sneakers() const { return view.sneakers; }
    bool QuickSides() const { return view.quickSides; }
    const JumpShape& Jump() const { return view.sneakers ? kSneakerJump : kPlainJump; }

    /// The ground under a lane `t` seconds from now: the line's floor where nobody looked (past the end of the
    /// look, or a view without floors), nothing outside the five lanes.
    Bot::Ground GroundAt(int lane, float t) const {
        if (lane < -2 || lane > 2) return {};
        const auto& floor = view.floor[LaneIndex(lane)];
        const size_t i = static_cast<size_t>(std::max(0.0f, view.speed * t / Bot::kFloorStep));
        if (i >= floor.size()) return {floor.empty() ? 0 : floor.back().height, !floor.empty() && floor.back().water};
        return floor[i];
    }
    bool FloorAt(int lane, float t) const { return GroundAt(lane, t).height != Bot::kNoFloor; }

    /// The highest thing he can stand on under feet at `y`, and whether his body at `y` runs into something.
    struct Touch {
        float support = -1e9f;
        bool hit = false;
    };
    /// `ahead`: how much further than the world's speed alone he has come by `t`.
    Touch At(float x, float y, float height, float t, float ahead) const {
        Touch out;
        const float left = x - kHalfWidth - kSideMargin, right = x + kHalfWidth + kSideMargin;
        const float at = t + ahead / std::max(view.speed, 1.0f);  // he meets things as if later
        const size_t frame = std::min(static_cast<size_t>(at * 60 + 0.5f), near.size() - 1);
        for (uint16_t index : near[frame]) {
            const Bot::Solid& s = view.solids[index];
            if (s.max.x < left || s.min.x > right) continue;
            const float z0 = s.min.z + s.speed * t - ahead, z1 = s.max.z + s.speed * t - ahead;
            if (s.ramp) {
                if (z1 < -kHalfDepth || z0 > kHalfDepth) continue;
                const float along = std::clamp((kHalfDepth - z0) / std::max(z1 - z0, 0.1f), 0.0f, 1.0f);
                const float surface = s.min.y + (s.max.y - s.min.y) * along;
                // Run up from its foot, a little higher each frame; met from the side it stands in the way
                // unless he comes down onto it from above.
                const bool upTheMiddle = std::abs(x - (s.min.x + s.max.x) / 2) < kRampMiddle;
                if (surface <= y + (upTheMiddle ? kRampLift : kStepOnto))
                    out.support = std::max(out.support, surface);
                else if (s.min.y + kStepUp < y + height)
                    out.hit = true;
                continue;
            }
            if (z1 < -kHalfDepth - kMargin || z0 > kHalfDepth + kMargin) continue;
            if (s.max.y <= y + kStepUp) {
                if (z1 >= -kHalfDepth && z0 <= kHalfDepth) out.support = std::max(out.support, s.max.y);
                continue;
            }
            if (s.min.y >= y + height) continue;
            out.hit = true;
        }
        return out;
    }

private:
    const Bot::View& view;
    std::vector<std::vector<uint16_t>> near;
};

/// One frame of the hero along a plan; false when he runs into something or off the floor.
bool Advance(Bot::Body& b, const Course& course, float t) {
    if (b.sideLeft > 0 && --b.sideLeft == 0) b.from = b.lane;
    const float x = HeroX(b);
    const int lane = static_cast<int>(std::lround(x / kLaneWidth));
    // Ground higher than a step out of the water stands over him: he is beneath it, not on it.
    const Bot::Ground under = course.GroundAt(lane, t);
    const float floor = under.height <= b.y + kClimbOut ? under.height : Bot::kNoFloor;
    const float height = b.mode == Bot::Body::Roll ? kRollHeight : kStandHeight;

    ++b.phase;
    if (b.mode == Bot::Body::Roll && b.phase >= kRollFrames) b.mode = Bot::Body::Run;
    const JumpShape& jump = course.Jump();
    if (b.mode == Bot::Body::Jump && b.boosted) b.ahead += kSneakerBoost * course.Speed() * kFrame;
    if (b.mode == Bot::Body::Jump && b.phase <= jump.fallFrom) {
        b.y = b.base + JumpRise(jump, b.phase);
    } else {
        const auto below = course.At(x, b.y, height, t, b.ahead);
        const float ground = std::max(floor, below.support);
        if (b.sideLeft > 0) {
            // Changing lane he holds his height, or sinks steadily when the change began high in a fall.
            b.drop = b.sink ? kSideSink : 0;
        } else {
            if (b.mode == Bot::Body::Jump && b.phase == jump.fallFrom + 1) b.drop = kSteadyDrop;
            if (b.drop < kSteadyDrop)
                b.drop = std::min(kSteadyDrop, b.drop + kLedgeGather * kFrame);
            else if (b.drop < kFastestDrop)
                b.drop = std::min(kFastestDrop, b.drop + kDropGather * kFrame);
        }
        const float fallen = b.y - b.drop * kFrame;
        if (ground >= fallen) {
            b.y = ground;
            b.drop = 0;
            b.boat = under.water && floor >= below.support;  // afloat, or back on solid ground
            if (b.mode == Bot::Body::Jump) b.mode = Bot::Body::Run;
        } else {
            b.y = fallen;
        }
    }
    if (b.y < -1) return false;  // off the floor
    return !course.At(x, b.y, b.mode == Bot::Body::Roll ? kRollHeight : kStandHeight, t, b.ahead).hit;
}

/// The height of what he would land on, right under him.
float GroundUnder(const Bot::Body& b, const Course& course, float t) {
    const float x = HeroX(b);
    const int lane = static_cast<int>(std::lround(x / kLaneWidth));
    const float floor = course.GroundAt(lane, t).height;
    return std::max(floor <= b.y + kClimbOut ? floor : Bot::kNoFloor,
                    course.At(x, b.y, kStandHeight, t, b.ahead).support);
}

bool Grounded(const Bot::Body& b, const Course& course, float t) {
    if (b.mode == Bot::Body::Jump) return false;
    return std::abs(GroundUnder(b, course, t) - b.y) < 0.05f;
}

/// Starts a move; false when the hero can't make it now.
bool Start(Bot::Body& b, Bot::Move move, const Course& course, float t) {
    switch (move) {
        case Bot::Move::None:
            return true;
        case Bot::Move::Left:
        case Bot::Move::Right: {
            if (b.sideLeft > 0) return false;
            // A boat in the air holds its height while it changes lane, in ways hard to foresee: stay in lane.
            if (b.boat && b.mode == Bot::Body::Jump) return false;
            const int to = b.lane + (move == Bot::Move::Left ? -1 : 1);
            // On the water he sits in a boat, which changes lane quicker.
            const bool quick = course.QuickSides() || b.boat;
            b.sideFrames = static_cast<int8_t>(quick ? kQuickSideFrames : kSideFrames);
            const bool falling = (b.mode == Bot::Body::Jump && b.phase > course.Jump().fallFrom) || b.drop > 0;
            b.sink = falling && b.y >= GroundUnder(b, course, t) + kAirborne;
            if (!course.FloorAt(to, t + static_cast<float>(b.sideFrames) * kFrame)) return false;
            b.from = b.lane;
            b.lane = static_cast<int8_t>(to);
            b.sideLeft = b.sideFrames;
            if (b.mode == Bot::Body::Roll) b.mode = Bot::Body::Run;  // a lane change ends a roll
            return true;
        }
        case Bot::Move::Jump:
            if (!Grounded(b, course, t)) return false;
            b.boosted = course.Sneakers();
            b.mode = Bot::Body::Jump;
            b.phase = 0;
            b.base = b.y;
            return true;
        case Bot::Move::Roll:
            if (b.mode == Bot::Body::Roll) return false;
            if (!Grounded(b, course, t)) b.drop = kRollThrow * course.Speed();
            b.mode = Bot::Body::Roll;
            b.phase = 0;
            return true;
    }
    return false;
}

/// The search's memory of one state: the cheapest way that reached it.
struct Node {
    Bot::Body body;
    Bot::Move first = Bot::Move::None;
    int firstFrame = 0;
    float cost = 0;
    int last = -1;  ///< The last move made on the way here, in the search's list of moves.
};

/// A move made on some way of the search, and the move before it on that way.
struct Made {
    int before;
    int frame;
    Bot::Move move;
};

uint64_t KeyOf(const Bot::Body& b) {
    const int phase = b.mode == Bot::Body::Run ? 0 : b.phase;
    const int y = static_cast<int>(std::lround(b.y * 4));
    const uint64_t drop = static_cast<uint64_t>(std::min(b.drop, 60.0f) / 4);
    return (static_cast<uint64_t>(LaneIndex(b.lane)) << 40) | (static_cast<uint64_t>(LaneIndex(b.from)) << 36) |
           (drop << 44) | (static_cast<uint64_t>(b.boat) << 52) |
           (static_cast<uint64_t>(b.sideFrames == kQuickSideFrames) << 53) |
           (static_cast<uint64_t>(b.sink && b.sideLeft > 0) << 54) | (static_cast<uint64_t>(b.sideLeft) << 28) |
           (static_cast<uint64_t>(b.mode) << 24) | (static_cast<uint64_t>(phase & 0xff) << 16) |
           static_cast<uint64_t>((y + 1000) & 0xffff);
}

bool Better(const Node& a, const Node& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    return a.firstFrame > b.firstFrame;  // a later first move keeps more ways open
}

}  // namespace

Bot::Plan Bot::Search(const View& view, const Body& body, int horizon) {
    const Course course(view, horizon);
    std::unordered_map<uint64_t, Node> layer, next;
    layer.emplace(KeyOf(body), Node{body});
    std::vector<Made> made;
    Plan best;
    int bestLast = -1;
    static const Move kMoves[] = {Move::None, Move::Left, Move::Right, Move::Jump, Move::Roll};
    for (int frame = 0; frame < horizon && !layer.empty(); frame += kDecideEvery) {
        next.clear();
        for (const auto& [key, node] : layer) {
            const bool decides = frame < kDecideFar || frame % (2 * kDecideEvery) == 0;
            for (Move move : kMoves) {
                if (move != Move::None && !decides) break;
                Node n = node;
                const float t = static_cast<float>(frame) * kFrame;
                if (!Start(n.body, move, course, t)) continue;
                if (move != Move::None) {
                    n.cost += move == Move::Jump ? kJumpCost : kMoveCost;
                    made.push_back({node.last, frame, move});
                    n.last = static_cast<int>(made.size()) - 1;
                    if (node.first == Move::None) {
                        n.first = move;
                        n.firstFrame = frame;
                    }
                }
                bool alive = true;
                for (int f = 1; f <= kDecideEvery && alive; ++f)
                    alive = Advance(n.body, course, static_cast<float>(frame + f) * kFrame);
                if (!alive) continue;
                if (std::abs(n.body.lane) == 2) n.cost += kOuterLaneCost * kDecideEvery;
                const uint64_t k = KeyOf(n.body);
                auto it = next.find(k);
                if (it == next.end())
                    next.emplace(k, n);
                else if (Better(n, it->second))
                    it->second = n;
            }
        }
        if (next.empty()) break;
        best.lasts = frame + kDecideEvery;
        const Node* cheapest = nullptr;
        for (const auto& [key, node] : next)
            if (!cheapest || Better(node, *cheapest)) cheapest = &node;
        best.first = cheapest->first;
        best.firstFrame = cheapest->firstFrame;
        best.cost = cheapest->cost;
        bestLast = cheapest->last;
        std::swap(layer, next);
    }
    for (int i = bestLast; i >= 0; i = made[static_cast<size_t>(i)].before)
        best.moves.insert(best.moves.begin(), {made[static_cast<size_t>(i)].frame, made[static_cast<size_t>(i)].move});
    return best;
}

std::vector<Bot::Body> Bot::Follow(const View& view, const Body& body, const Plan& plan) {
    const Course course(view, plan.lasts);
    std::vector<Body> path{body};
    Body b = body;
    size_t next = 0;
    for (int frame = 0; frame < plan.lasts; ++frame) {
        while (next < plan.moves.size() && plan.moves[next].first == frame)
            Start(b, plan.moves[next++].second, course, static_cast<float>(frame) * kFrame);
        if (!Advance(b, course, static_cast<float>(frame + 1) * kFrame)) break;
        path.push_back(b);
    }
    return path;
}

float Bot::WorldSpeed() {
    auto* track = quorvane::TerrainController::Main();
    if (!track || track->listShowTerrain.empty() || !track->listShowTerrain.front()) return speed;
    const float z = track->listShowTerrain.front()->Position().z;
    if (hasPieceZ && z < lastPieceZ) {
        const float measured = (lastPieceZ - z) / static_cast<float>(engine::Time::kFrame);
        if (measured > 1 && measured < 400) speed = measured;
    }
    lastPieceZ = z;
    hasPieceZ = true;
    return speed;
}

void Bot::Look(View& view) {
    auto* physics = game.World().Service<engine::PhysicsWorld>();
    if (!physics) return;
    engine::World& world = game.World();
    const uint64_t now = world.GetTime().frame;
    const uint32_t mask = ~engine::PhysicsWorld::LayerBit(world.LayerIndex("WQJ-Hero"));
    const uint32_t floorMask = engine::PhysicsWorld::LayerBit(world.LayerIndex("WQJ-Terrain"));
    engine::Node* self = hero ? &hero->GetNode() : nullptr;
    view.speed = WorldSpeed();
    const float reach = std::clamp(view.speed * kLookAhead, kMinReach, kMaxReach);

    for (int lane = -2; lane <= 2; ++lane) {
        const float x = kLaneWidth * static_cast<float>(lane);
        auto& floor = view.floor[LaneIndex(lane)];
        for (float z = 0; z <= reach; z += Bot::kFloorStep) {
            const auto hit = physics->Raycast({x, 1, z}, {0, -1, 0}, 3, floorMask, false);
            Ground ground;
            if (hit) ground = {hit->point.y, hit->node && hit->node->tag == "WaterSurface"};
            floor.push_back(ground);
        }
    }
    // Rays along the track across its whole width, thin posts and the gaps between lanes included.
    std::vector<const engine::Node*> found;
    for (float x = -kLookWide; x <= kLookWide + 0.01f; x += kLookAcross) {
        for (float eye : kEyes) {
            for (const auto& h : physics->RaycastAll({x, eye, kLookFrom}, {0, 0, 1}, reach - kLookFrom, mask, false)) {
                if (!h.node || !h.collider) continue;
                if (self && (h.node == self || h.node->IsDescendantOf(self))) continue;
                if (std::find(found.begin(), found.end(), h.node) != found.end()) continue;
                found.push_back(h.node);
                const engine::AxisBox box = h.collider->Bounds();
                Solid solid{box.min, box.max};
                solid.ramp = h.normal.y > 0.35f;
                // How fast it comes: from where it was when last seen.
                const float z = (box.min.z + box.max.z) / 2;
                Seen& s = seen[h.node];
                if (s.frame + 3 >= now && s.frame < now) {
                    const float measured = (z - s.z) / (static_cast<float>(now - s.frame) * kFrame);
                    if (std::abs(measured) < 400) {
                        s.speed = s.known ? s.speed * 0.5f + measured * 0.5f : measured;
                        s.known = true;
                    } else {
                        s.known = false;
                    }
                } else if (s.frame + 3 < now) {
                    s.known = false;
                }
                s.z = z;
                s.frame = now;
                solid.speed = s.known ? s.speed + view.speed : 0;  // its own speed along the track, for now
                view.solids.push_back(solid);
            }
        }
    }
}

Bot::Body Bot::Observe(engine::Node& node) {
    const uint64_t now = game.World().GetTime().frame;
    const engine::Vec3 p = node.Position();
    const JumpShape& jump = sneakers ? kSneakerJump : kPlainJump;
    Body b;
    b.y = p.y;
    b.boat = quorvane::Modules::useBoat;
    b.sideFrames = static_cast<int8_t>(b.boat || quickSides ? kQuickSideFrames : kSideFrames);
    const int nearest = static_cast<int>(std::lround(p.x / kLaneWidth));
    b.lane = b.from = static_cast<int8_t>(nearest);
    if (siding && now - sideAt <= kSideFrames + 2 && std::abs(p.x - kLaneWidth * sideTarget) > 0.01f) {
        b.lane = static_cast<int8_t>(sideTarget);
        b.from = static_cast<int8_t>(sideTarget + (p.x < kLaneWidth * sideTarget ? -1 : 1));
        b.sink = sideSink;
        const float step = kLaneWidth / static_cast<float>(b.sideFrames);
        b.sideLeft = static_cast<int8_t>(
            std::clamp(static_cast<int>(std::ceil(std::abs(p.x - kLaneWidth * sideTarget) / step - 0.01f)), 1,
                       static_cast<int>(b.sideFrames)));
    } else {
        siding = false;
    }
    // Afloat one frame and rising the next with no jump pressed: a kicker has thrown the boat.
    if (!jumping && afloat && p.y > lastY + kThrownRise) {
        jumping = jumpBoosted = true;
        jumpAt = now - 1;
        jumpBase = lastY;
    }
    afloat = quorvane::Modules::useBoat;
    if (jumping) {
        const int phase = static_cast<int>(now - jumpAt);
        // Physics steps come 50 times a second, so a frame may pass without a step: only a height that
        // stays put for a few frames means he has landed.
        stillFrames = std::abs(p.y - lastY) < 1e-4f ? stillFrames + 1 : 0;
        const bool landed = phase > jump.fallFrom + 1 && stillFrames >= 3;
        const bool refused = phase >= 3 && p.y <= jumpBase + 1e-3f;
        if (landed || refused || phase > 120) {
            jumping = false;
        } else {
            b.mode = Body::Jump;
            b.phase = static_cast<int16_t>(phase);
            b.base = jumpBase;
            b.boosted = jumpBoosted;
        }
    }
    if (!jumping && rolling) {
        const int phase = static_cast<int>(now - rollAt);
        if (phase >= kRollFrames) {
            rolling = false;
        } else {
            b.mode = Body::Roll;
            b.phase = static_cast<int16_t>(phase);
        }
    }
    // Already falling: as fast as he came down since the last frame.
    if (p.y < lastY && !(b.mode == Body::Jump && b.phase <= jump.fallFrom)) b.drop = (lastY - p.y) / kFrame;
    lastY = p.y;
    return b;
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

std::optional<engine::Key> Bot::Step() {
    if (quorvane::Modules::statusGame != quorvane::StatusGame::play) return std::nullopt;
    engine::Node* node = FindHero();
    if (!node) return std::nullopt;
    const uint64_t now = game.World().GetTime().frame;
    // What the power-up panels on the screen tell a player: a flight carries the hero by itself, and sneakers
    // make his jumps higher and longer.
    using quorvane::Modules;
    if (Modules::useRocket || Modules::useCable || Modules::useJetBall || Modules::useJumper) {
        jumping = rolling = siding = false;
        lastY = node->Position().y;
        return std::nullopt;
    }
    sneakers = Modules::usePower;
    const auto* board = Modules::useSkis && hero->skisNow ? hero->skisNow->Get<quorvane::SkisController>() : nullptr;
    quickSides = board && board->isHoverbike;
    View view;
    view.sneakers = sneakers;
    view.quickSides = quickSides;
    Look(view);
    Body body = Observe(*node);
    // Landing on the water he dips under its surface for a frame or two: he is afloat on it, not sinking.
    if (const auto& floor = view.floor[LaneIndex(body.from)]; body.mode != Body::Jump && !floor.empty()) {
        const float surface = floor.front().height;
        if (body.y < surface && body.y > surface - kLandingDip) {
            body.y = surface;
            body.drop = 0;
        }
    }
    if (body.boosted && body.mode == Body::Jump) view.speed /= 1 + kSneakerBoost;  // the world's own speed
    for (Solid& solid : view.solids) solid.speed -= view.speed;
    const Plan plan = Search(view, body, kHorizon);
    if (Trace())
        engine::Log(
            "bot: frame {} hero ({:.2f}, {:.2f}) lane {}->{} mode {} phase {} speed {:.1f} solids {}: "
            "{} at +{} lives {} cost {:.2f}",
            now, node->Position().x, node->Position().y, body.from, body.lane, static_cast<int>(body.mode), body.phase,
            view.speed, view.solids.size(), static_cast<int>(plan.first), plan.firstFrame, plan.lasts, plan.cost);
    if (plan.first == Move::None || plan.firstFrame > 0) return std::nullopt;
    if (Trace()) {
        std::string way, moves;
        const auto path = Follow(view, body, plan);
        for (size_t i = 0; i < path.size(); i += 6) way += fmt::format(" ({:.1f},{:.1f})", HeroX(path[i]), path[i].y);
        for (const auto& [frame, move] : plan.moves) moves += fmt::format(" {}@{}", static_cast<int>(move), frame);
        engine::Log("bot: presses{}; expects{}", moves, way);
    }
    switch (plan.first) {
        case Move::Left:
        case Move::Right: {
            const auto path = Follow(view, body, plan);
            sideSink = path.size() > 1 && path[1].sink;
            siding = true;
            sideAt = now;
            sideTarget = body.lane + (plan.first == Move::Left ? -1 : 1);
            rolling = false;
            return plan.first == Move::Left ? engine::Key::Left : engine::Key::Right;
        }
        case Move::Jump:
            jumping = true;
            jumpBoosted = sneakers;
            rolling = false;
            jumpAt = now;
            jumpBase = node->Position().y;
            return engine::Key::Up;
        case Move::Roll:
            rolling = true;
            rollAt = now;
            return engine::Key::Down;
        case Move::None:
            break;
    }
    return std::nullopt;
}

}  // namespace drive
