/*
 * Lays airborne coins one at a time from a pool and plays pickup effects from others. Each physics
 * step of a flight looks at the coin laid last: if it is gone a trail starts afresh, and if it has
 * come near enough NextCoin lays another, which may also drop items or change lane. Everything
 * laid goes through Lay, which lets the item's own CallStart decide whether it stays visible. A
 * pooled object counts as free once it is inactive, so hiding it is all it takes to give it back.
 */
#include "world/high_items_controller.h"

#include <cmath>
#include <random>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "world/item_information.h"
#include "world/terrain_controller.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

constexpr float kLaneWidth = 5;
constexpr float kHalfWay = 2.5f;
constexpr int kPercentRoll = 99;
constexpr int kFiftyFifty = 50;

engine::Ref<HighItemsController> mainPools;

/// The trails draw from a sequence of their own, so that a flight never changes what the track lays.
int TrailRange(int a, int b) {
    // The seed is fixed and the generator static: the sequence is the same from each program start
    // and simply continues from one run to the next. Both ends of the range can be drawn.
    static std::mt19937 generator(20261230u);
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b)(generator);
}

bool FlightRunsNow() { return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall; }

bool IsPlaying(const engine::Node& effect) {
    std::vector<engine::ParticleSystem*> systems;
    effect.GetAllInTree(systems);
    for (const auto* system : systems)
        if (system->IsPlaying()) return true;
    return false;
}

void Play(engine::Node& effect) {
    effect.SetActive(true);
    std::vector<engine::ParticleSystem*> systems;
    effect.GetAllInTree(systems);
    for (auto* system : systems) system->Play();
}

/// The first effect of a pool that is not playing now.
engine::Node* IdleEffect(const NodeList& pool) {
    // An inactive effect is idle whatever its particle systems report. When all are busy the
    // caller gets null and skips the effect rather than cutting one short.
    for (const NodeRef& effect : pool)
        if (effect && !(effect->Active() && IsPlaying(*effect))) return effect.Get();
    return nullptr;
}

engine::Node* FarthestPiece() {
    auto* track = TerrainController::Main();
    if (!track || track->listShowTerrain.empty()) return nullptr;
    return track->listShowTerrain.back().Get();
}

}  // namespace

// The default minimum of 15 gives 7.5 and so 8, while 13 gives 6.5 and so 6.
int TrailDropPoint(float shortestTrail) { return static_cast<int>(std::nearbyint(std::nearbyint(shortestTrail) / 2)); }

std::vector<int> DropLanes(int trailLane, int drops, bool pickRight) {
    if (drops >= 2) {
        if (trailLane < 0) return {0, 1};
        if (trailLane > 0) return {0, -1};
        return {-1, 1};
    }
    if (trailLane != 0) return {0};
    return {pickRight ? 1 : -1};
}

void HighItemsController::Describe(engine::Fields<HighItemsController>& f) {
    f.Value("heighItems", &HighItemsController::heighItems);
    f.Value("farMaxItems", &HighItemsController::farMaxItems);
    f.Value("rangeChange", &HighItemsController::rangeChange);
    f.Value("percentItems", &HighItemsController::percentItems);
    f.Value("listCoins", &HighItemsController::listCoins);
    f.Value("listItems", &HighItemsController::listItems);
    f.Value("listParCoins", &HighItemsController::listParCoins);
    f.Value("listParEatCoins", &HighItemsController::listParEatCoins);
    f.Value("listParEatItems", &HighItemsController::listParEatItems);
    f.Value("listParBoom", &HighItemsController::listParBoom);
    f.Value("distance", &HighItemsController::distance);
}

HighItemsController* HighItemsController::Main() { return mainPools.Get(); }

void HighItemsController::OnCreate() {
    mainPools = this;
    engine::Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    GetWorld().KeepAcrossLoads(root);
    // The hook looks the controller up at each call instead of capturing it, so it holds no
    // pointer that could outlive the object.
    stateHooks.resetAllItems = [] {
        if (auto* pools = Main()) pools->ResetAllItems();
    };
}

void HighItemsController::OnDestroy() {
    // If another instance has since become the main one, the pointer and the hook are its own and
    // must stay.
    if (mainPools.Get() != this) return;
    mainPools = nullptr;
    stateHooks.resetAllItems = nullptr;
}

void HighItemsController::ResetAllItems() {
    for (const NodeList* pool : {&listCoins, &listItems})
        for (const NodeRef& item : *pool)
            if (item) item->SetActive(false);
}

void HighItemsController::PlayEffectCoin(engine::Node& parent) {
    engine::Node* sparkle = IdleEffect(listParCoins);
    if (!sparkle) return;
    sparkle->SetParent(&parent, false);
    sparkle->SetLocalPosition(engine::Vec3(0));
    Play(*sparkle);
}

void HighItemsController::PlayEffectEatCoins(engine::Vec3 point) { PlayBurst(listParEatCoins, point, true); }

void HighItemsController::PlayEffectEatItems(engine::Vec3 point, bool playAudio) {
    PlayBurst(listParEatItems, point, playAudio);
}

void HighItemsController::PlayEffectBoom(engine::Vec3 point) { PlayBurst(listParBoom, point, true); }

void HighItemsController::PlayBurst(const NodeList& pool, engine::Vec3 point, bool playAudio) {
    engine::Node* burst = IdleEffect(pool);
    if (!burst) return;
    burst->SetPosition(point);
    Play(*burst);
    if (!playAudio) return;
    // The burst's sound goes through the shared one-shot sources, which space and pitch the coins' sounds.
    if (const auto* sound = burst->Get<engine::AudioSource>(); sound && sound->clip)
        CallHook(worldHooks.playAudioClipFree, sound->clip);
}

void HighItemsController::OnPhysicsStep() {
    // Outside play nothing is laid or cleared; a flight that ends meanwhile has its pools cleared
    // at the first step back in play.
    if (Modules::statusGame != StatusGame::play) return;
    if (!FlightRunsNow()) {
        // The lock makes the clearing happen once per flight instead of at every step on the
        // ground.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    // The modulo keeps the index inside the pool if the list is shorter than the stored index.
    const NodeRef& last = listCoins[static_cast<size_t>(oldIndexCoins) % listCoins.size()];
    // The last coin may have been taken, or hidden by its own CallStart. With no coin to measure
    // the gap from, the trail restarts at the far point in the current lane.
    if (!last || !last->Active()) {
        StartTrail();
        return;
    }
    // With the defaults, a coin laid at z 50 calls for the next one once it is at 45 or nearer.
    if (last->Position().z <= farMaxItems - distance) NextCoin();
}

int HighItemsController::DrawTrailLength() const {
    const int least = static_cast<int>(std::nearbyint(rangeChange.x));
    // The upper bound is left out: 15 and 30 give lengths from 15 to 29. The caller's max keeps
    // the range valid when both bounds are equal.
    const int most = static_cast<int>(std::nearbyint(rangeChange.y)) - 1;
    return TrailRange(least, std::max(least, most));
}

void HighItemsController::StartTrail() {
    const NodeRef& coin = listCoins[static_cast<size_t>(oldIndexCoins) % listCoins.size()];
    if (!coin) return;
    Lay(*coin, kLaneWidth * static_cast<float>(indexLane));
    runCoinLane = 1;
    totalCoinLane = DrawTrailLength();
}

void HighItemsController::NextCoin() {
    int index = -1;
    for (int i = 0; i < static_cast<int>(listCoins.size()); ++i) {
        if (listCoins[i] && !listCoins[i]->ActiveSelf()) {
            index = i;
            break;
        }
    }
    // With no free coin the counters stay untouched, so the next physics step tries again and the
    // trail goes on with a wider gap.
    if (index < 0) return;
    float x = kLaneWidth * static_cast<float>(indexLane);
    // Lane changes always run between the middle and a side, so one of the two lanes is 0 and the
    // other gives the sign: from 0 to 1, or from 1 to 0, the coin lies at x 2.5.
    if (indexLane != oldLane) {
        // The coin half-way between the old lane and the new.
        x = kHalfWay * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    Lay(*listCoins[index], x);
    oldIndexCoins = index;
    ++runCoinLane;
    // Must come before the lane change below, as DropItems places its items around the lane the
    // trail is in now. The counter is tested for equality, so a trail gets one drop point.
    if (runCoinLane == TrailDropPoint(rangeChange.x)) DropItems();
    // The coin that completes the count still lies in the old lane; the next call sees the lanes
    // differ and lays the half-way coin.
    if (runCoinLane >= totalCoinLane) {
        oldLane = indexLane;
        indexLane = indexLane == 0 ? (TrailRange(0, 1) == 0 ? -1 : 1) : 0;
        runCoinLane = 1;
        totalCoinLane = DrawTrailLength();
    }
}

void HighItemsController::DropItems() {
    const bool trampoline = Modules::useJumper;
    // A trampoline jump skips the roll and always goes on to the selection. Otherwise a draw from
    // 0 to 99 must be below percentItems: at 5, the values 0 to 4 pass.
    if (!trampoline && TrailRange(0, kPercentRoll) >= percentItems) return;
    std::vector<engine::Node*> candidates;
    for (const NodeRef& item : listItems) {
        if (!item || item->ActiveSelf()) continue;
        const auto* info = item->Get<ItemInformation>();
        const TypeItems kind = info ? info->typeItem : TypeItems::coin;
        const bool flyer = kind == TypeItems::jetpack || kind == TypeItems::hoverbike || kind == TypeItems::jetball;
        if (kind == TypeItems::hoverbike && !Modules::allowHoverbike) continue;
        // Items that start a flight are offered on a trampoline jump alone, and there each one
        // enters the selection half of the time.
        if (flyer && !trampoline) continue;
        if (flyer && TrailRange(0, kPercentRoll) >= kFiftyFifty) continue;
        candidates.push_back(item.Get());
    }
    const int drops = trampoline ? 2 : TrailRange(1, 2);
    // Too few candidates means no drop at all, not a smaller one.
    if (static_cast<int>(candidates.size()) < drops) return;
    for (const int lane : DropLanes(indexLane, drops, TrailRange(0, 1) == 1)) {
        const int pick = TrailRange(0, static_cast<int>(candidates.size()) - 1);
        Lay(*candidates[pick], kLaneWidth * static_cast<float>(lane));
        // Removing the pick keeps the second lane from getting the same pooled node, which would
        // just move it.
        candidates.erase(candidates.begin() + pick);
    }
}

void HighItemsController::Lay(engine::Node& item, float x) {
    // The order matters: CallStart may hide the item again, so it follows the activation, and it
    // judges by the item's z, so it follows the positioning. Hanging the item under the farthest
    // piece comes last and makes it travel with that piece.
    item.SetActive(true);
    item.SetParent(nullptr, false);
    item.SetPosition({x, heighItems, farMaxItems});
    if (auto* info = item.Get<ItemInformation>()) info->CallStart();
    if (engine::Node* piece = FarthestPiece()) item.SetParent(piece, true);
}

}  // namespace quorvane
