/*
 * Decides at each start whether an item shows, then runs it frame by frame until it falls behind.
 * CallStart first tests the game's state, then rolls the chance, then lets StartKind prepare the
 * kinds that need a model; passing all of it sets startNow, without which OnFrame does nothing.
 * Coins and airborne items start with their children hidden and checkShowItems set, and
 * UpdateShowItems turns the children on when the item comes into range. The shared state in
 * Modules supplies the game mode, the speeds and the distances.
 */
#include "world/item_information.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "world/high_items_controller.h"
#include "world/open_chest_temple.h"
#include "world/track_objects.h"
#include "world/track_tasks.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

constexpr float kUnitsPerSpeed = 50;
constexpr float kSoundSideRange = 50;    // the approach sound is for items about the track, not far off to a side
constexpr int kSparkleEffectsLevel = 1;  // the reveal sparkles at this effects level and above

const engine::Quat kUnturned{1, 0, 0, 0};

bool AnyFlight() { return Modules::useJumper || FlightRuns(); }

/// Coins and keys, the track's staple, draw their chance from the game's one source. Power-ups and the other
/// specials draw from a sequence of their own, started afresh from the game's seed, so that adding or moving one
/// on a piece never changes what the rest of the track lays.
bool ShowChance(TypeItems kind, int percent) {
    if (kind == TypeItems::coin || kind == TypeItems::key) return engine::Clock::Chance(percent);
    static constexpr uint64_t kSpecialsSalt = 0x5eed5eedu;
    static std::mt19937_64 specials;
    static uint64_t seededWith = 0;
    static bool seeded = false;
    // Reseeding happens when the game's seed changes; while it stays the same the sequence runs
    // on, so restarting an item does not repeat its earlier draws.
    if (!seeded || seededWith != engine::Clock::Seed()) {
        seededWith = engine::Clock::Seed();
        specials.seed(seededWith ^ kSpecialsSalt);
        seeded = true;
    }
    // Draws 0 to 99, so 0 percent never passes and 100 always does.
    return std::uniform_int_distribution<int>(0, 99)(specials) < percent;
}

}  // namespace

void ItemInformation::Describe(engine::Fields<ItemInformation>& fields) {
    fields.Value("typeItem", &ItemInformation::typeItem);
    fields.Value("percentShow", &ItemInformation::percentShow);
    fields.Value("speedMove", &ItemInformation::speedMove);
    fields.Link("objectOther", &ItemInformation::objectOther);
    fields.Link("objectMore", &ItemInformation::objectMore);
    fields.Link("pointFllow", &ItemInformation::pointFllow);
    fields.Link("meshShow", &ItemInformation::meshShow);
    fields.Value("speedRotate", &ItemInformation::speedRotate);
    fields.Value("heightItem", &ItemInformation::heightItem);
    fields.Value("audioPlay", &ItemInformation::audioPlay);
}

// This can hide the node but does not activate it: the caller must have done so, and must have
// placed it, since its z is tested.
void ItemInformation::CallStart() {
    engine::Node& node = GetNode();
    const auto hide = [&node] { node.SetActive(false); };

    if (Modules::useTakeBag && typeItem != TypeItems::endBag) return hide();
    // While gameGuide is "YES", traps and sound triggers are the two kinds that go on to the
    // remaining tests.
    const bool keptInTutorial = typeItem == TypeItems::trap || typeItem == TypeItems::playAudio;
    if (Modules::gameGuide == "YES" && !keptInTutorial) return hide();
    // Unlike an obstacle, an item's own position is tested, not a near end.
    if (typeItem != TypeItems::playAudio && !ShowsInState(node.Position().z, speedMove)) return hide();
    // During a flight an item stays if it is airborne, a trap or the end bag; the rest of the
    // ground items hide.
    const bool flies = heightItem || typeItem == TypeItems::trap || typeItem == TypeItems::endBag;
    if (FlightRuns() && !flies) return hide();

    if (typeItem == TypeItems::missions) {
        const int index = Modules::indexItemMissions;
        // StartKind indexes the mission list and dereferences the model without testing again, so
        // it relies on this check.
        const bool known = index >= 0 && index < static_cast<int>(Modules::listMissions.size()) &&
                           Modules::listMissions[static_cast<size_t>(index)].model;
        if (Modules::dataMissionsUse.empty() || !known) return hide();
    }
    if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) return hide();

    // The roll comes after the state tests, so an item hidden by the state uses up no draw and
    // starts no alternates.
    if (!ShowChance(typeItem, percentShow)) {
        CallStartObject(objectOther);
        return hide();
    }
    CallStartObject(objectMore);
    if (typeItem == TypeItems::coin || heightItem) {
        // Done before StartKind, so a model that it clones under the item is not switched off by
        // this loop.
        for (const auto& child : node.Children()) child->SetActive(false);
        checkShowItems = true;
    }
    if (!StartKind()) return hide();
    playedAudio = false;
    startNow = true;
}

bool ItemInformation::StartKind() {
    switch (typeItem) {
        case TypeItems::chestTemple:
            if (auto* chest = GetNode().Get<OpenChestTemple>()) chest->ResetChest();
            return true;
        case TypeItems::challenge: {
            // The next letter still to collect.
            const size_t next = Modules::listTextColect.size();
            if (next >= Modules::listTextRequire.size()) return false;
            const std::string& letter = Modules::listTextRequire[next];
            const auto& records = Modules::listChallenge;
            const auto record = std::find_if(records.begin(), records.end(),
                                             [&letter](const ListChallengeClass& r) { return r.value == letter; });
            if (record == records.end() || !record->model) return false;
            valueText = letter;
            indexText = static_cast<int>(next);
            ShowModel(*record->model);
            return true;
        }
        case TypeItems::missions:
            ShowModel(*Modules::listMissions[static_cast<size_t>(Modules::indexItemMissions)].model);
            return true;
        default:
            return true;
    }
}

void ItemInformation::ShowModel(const engine::Node& model) {
    // Items are pooled and started many times; without this each start would leave another copy
    // under the node.
    if (meshShow) GetWorld().Destroy(meshShow.Get());
    engine::Node* copy = GetWorld().Clone(model, &GetNode());
    copy->SetLocalPosition(engine::Vec3(0));
    copy->SetActive(true);
    meshShow = copy;
}

void ItemInformation::CallStartObject(const std::vector<engine::Ref<engine::Node>>& list) { StartObjectList(list); }

// Leaves the node's visibility alone. With startNow cleared the item no longer moves, sounds,
// hides itself or reveals its parts until the next CallStart.
void ItemInformation::ResetItem() {
    startNow = false;
    playedAudio = false;
    GetNode().SetRotation(kUnturned);
    if (meshShow) meshShow->SetRotation(kUnturned);
}

void ItemInformation::OnFrame() {
    if (!startNow) return;
    engine::Node& node = GetNode();
    const float dt = GetWorld().GetTime().deltaTime;
    // The spin does not depend on the game being in play. Challenge letters are left out, so they
    // keep facing the way they were placed.
    if (meshShow && meshShow->Active() && typeItem != TypeItems::challenge)
        meshShow->SetLocalRotation(meshShow->LocalRotation() *
                                   glm::angleAxis(glm::radians(speedRotate * dt), engine::Vec3(0, 1, 0)));

    if (Modules::statusGame == StatusGame::play) {
        // Movement waits until the item is within rangeRunObj. With speedMove -0.5, speedGame 1
        // and a frame of 0.02 s, the step is 0.02 x -0.5 x 1 x 50 = -0.5 units.
        if (speedMove != 0 && node.Position().z <= Modules::rangeRunObj)
            node.Translate(engine::Vec3(0, 0, dt * speedMove * Modules::speedGame * kUnitsPerSpeed));
        const engine::Vec3 p = node.Position();
        if (p.z <= Modules::rangeShowCoin && std::abs(p.x) < kSoundSideRange && !playedAudio) {
            // Set even when there is no clip, so the check passes once per start.
            playedAudio = true;
            if (audioPlay) CallHook(worldHooks.playAudioClipFree, audioPlay);
        }
        // The distance is measured from world z 0, not from the hero's node. A barrel counts as
        // dodged when it gets this far while still live.
        if (p.z <= -Modules::rangeHireBack) {
            if (typeItem == TypeItems::boomTNT) CountTasks(tasks::kBarrelsDodged);
            node.SetActive(false);
            // Leaves before the reveal below, which has no meaning for an item just hidden.
            return;
        }
    }
    if (typeItem == TypeItems::coin || heightItem) UpdateShowItems();
}

bool ItemInformation::RevealedInThisMode() const {
    // Airborne items show their parts only in the air; ground coins not during a flight, though a trampoline
    // jump does not hold them back.
    return heightItem ? AnyFlight() : !FlightRuns();
}

void ItemInformation::UpdateShowItems() {
    if (!startNow || !checkShowItems || !RevealedInThisMode()) return;
    engine::Node& node = GetNode();
    const engine::Vec3 p = node.Position();
    const float heroZ = Modules::mainCharacter ? Modules::mainCharacter->Position().z : 0;
    // The reveal needs the item ahead of the hero and within rangeShowCoin both along the track
    // and to the side. One that the hero passes first keeps its parts hidden.
    if (p.z > Modules::rangeShowCoin || std::abs(p.x) > Modules::rangeShowCoin || p.z <= heroZ) return;
    // A reducedEffect of 0 or 1 sparkles, 2 does not. The parts are revealed either way, also
    // outside play.
    if (Modules::reducedEffect <= kSparkleEffectsLevel && Modules::statusGame == StatusGame::play)
        if (auto* pools = HighItemsController::Main()) pools->PlayEffectCoin(node);
    // The sparkle was attached as a child before this loop, so the child list does not change
    // while it is walked. The next CallStart hides it with the other children, which makes it idle
    // for the pool again.
    for (const auto& child : node.Children()) child->SetActive(true);
    checkShowItems = false;
}

}  // namespace quorvane
