/*
 * Gathers the objects of one track piece into two flat lists, displays and insteads, with a
 * matching list of start positions for each, and puts them back to that state on every lay.
 * GetStart has to run first, because Restart and OnFrame walk the lists it fills. Restart either
 * resets everything within the call or just arms a cursor that OnFrame moves on a few objects per
 * frame. Both ways hide the insteads before they start the displays.
 */
#include "world/terrain_information.h"

#include "state/modules.h"
#include "world/barrier_controller.h"
#include "world/item_information.h"
#include "world/track_objects.h"

namespace quorvane {
namespace {

constexpr int kEffectsHighest = 0;
constexpr int kEffectsLowest = 2;
constexpr int kPhaseInsteads = 0;
constexpr int kPhaseDisplays = 1;

using NodeRefs = std::vector<engine::Ref<engine::Node>>;

void AppendChildren(const engine::Ref<engine::Node>& parent, NodeRefs& out) {
    if (!parent) return;
    for (const auto& child : parent->Children()) out.emplace_back(child.get());
}

// Tells a lone obstacle or pickup from a plain group node, so the collectors know whether to take
// the node itself or its children.
bool IsTrackObject(const engine::Node& node) {
    return node.Get<BarrierController>() != nullptr || node.Get<ItemInformation>() != nullptr;
}

/// The members of each group under `parent`; a pickup that stands among the groups by itself (a mission item or a
/// challenge letter beside the coin lines) is a member in its own right.
void AppendGrandchildren(const engine::Ref<engine::Node>& parent, NodeRefs& out) {
    if (!parent) return;
    for (const auto& group : parent->Children()) {
        if (IsTrackObject(*group))
            out.emplace_back(group.get());
        else
            AppendChildren(group.get(), out);
    }
}

}  // namespace

void TerrainInformation::Describe(engine::Fields<TerrainInformation>& fields) {
    fields.Value("codeTerrain", &TerrainInformation::codeTerrain);
    fields.Value("lengthTerrain", &TerrainInformation::lengthTerrain);
    fields.Value("listTerrainRan", &TerrainInformation::listTerrainRan);
    fields.Value("percentRan", &TerrainInformation::percentRan);
    fields.Value("supportMenu", &TerrainInformation::supportMenu);
    fields.Value("fakeFogWater", &TerrainInformation::fakeFogWater);
    fields.Value("highFogWater", &TerrainInformation::highFogWater);
    fields.Link("objectRotate", &TerrainInformation::objectRotate);
    fields.Link("objectTwoSide", &TerrainInformation::objectTwoSide);
    fields.Link("objectWater", &TerrainInformation::objectWater);
    fields.Link("containDisplays", &TerrainInformation::containDisplays);
    fields.Link("containInsteads", &TerrainInformation::containInsteads);
    fields.Link("coinDisplays", &TerrainInformation::coinDisplays);
    fields.Link("coinInsteads", &TerrainInformation::coinInsteads);
    fields.Link("listObjectChilds", &TerrainInformation::listObjectChilds);
    fields.Value("handelPerTime", &TerrainInformation::handelPerTime);
}

// The lists are appended to and not cleared first, so a second call would enter each object twice.
void TerrainInformation::GetStart() {
    AppendChildren(containDisplays, listDisplays);
    AppendChildren(containInsteads, listInsteads);
    AppendGrandchildren(coinDisplays, listDisplays);
    AppendGrandchildren(coinInsteads, listInsteads);
    for (const auto& entry : listObjectChilds) {
        if (!entry) continue;
        if (IsTrackObject(*entry))
            listDisplays.push_back(entry);
        else
            AppendChildren(entry, listDisplays);
    }
    // A null entry still gets a zero position, which keeps both lists the same length and lets one
    // index serve object and position.
    for (const auto& display : listDisplays)
        listOriginPointDisplays.push_back(display ? display->LocalPosition() : engine::Vec3(0));
    for (const auto& instead : listInsteads)
        listOriginPointInsteads.push_back(instead ? instead->LocalPosition() : engine::Vec3(0));
}

void TerrainInformation::Restart(bool handleSafe) {
    if (objectRotate) objectRotate->SetLocalEuler(engine::Vec3(0));
    if (objectTwoSide) objectTwoSide->SetActive(Modules::reducedEffect != kEffectsLowest);
    if (objectWater) objectWater->SetActive(Modules::reducedEffect <= kEffectsHighest);

    // Nothing is reset in this call. A spread reset still under way starts over from the first
    // instead.
    if (handleSafe) {
        runReset = 0;
        typeReset = kPhaseInsteads;
        startReset = true;
        return;
    }
    // Drops a pending spread reset, which would otherwise start the displays a second time in
    // later frames.
    startReset = false;
    for (size_t i = 0; i < listInsteads.size(); ++i) HideInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i) StartDisplay(i);
}

// Changing phase and finishing each use up a step. With 3 insteads, 2 displays and 2 steps per
// frame: insteads 0 and 1, then instead 2 and the phase change, then displays 0 and 1, then the
// end in the fourth frame. handelPerTime must be at least 1 for the reset to advance.
void TerrainInformation::OnFrame() {
    if (!startReset) return;
    for (int step = 0; step < handelPerTime; ++step) {
        if (typeReset == kPhaseInsteads) {
            if (runReset < static_cast<int>(listInsteads.size())) {
                HideInstead(static_cast<size_t>(runReset++));
            } else {
                typeReset = kPhaseDisplays;
                runReset = 0;
            }
            continue;
        }
        if (runReset < static_cast<int>(listDisplays.size())) {
            StartDisplay(static_cast<size_t>(runReset++));
            continue;
        }
        runReset = 0;
        typeReset = kPhaseInsteads;
        startReset = false;
        return;
    }
}

void TerrainInformation::StartDisplay(size_t index) {
    const engine::Ref<engine::Node> display = listDisplays[index];
    if (!display) return;
    display->SetLocalPosition(listOriginPointDisplays[index]);
    display->SetActive(true);
    // Runs after SetActive, so that a display which decides to hide itself isn't shown again.
    StartTrackObject(*display);
}

void TerrainInformation::HideInstead(size_t index) {
    const engine::Ref<engine::Node> instead = listInsteads[index];
    if (!instead) return;
    instead->SetActive(false);
    instead->SetLocalPosition(listOriginPointInsteads[index]);
}

}  // namespace quorvane
