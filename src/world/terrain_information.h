#pragma once
/// One track piece: its code and length, the pieces that may stand in for it, whether a run may resume on it,
/// and its contents. On the root of every piece template.
///
/// The pool builds one instance per code of a scene and calls `GetStart` once, which collects the displays (the
/// obstacles and pickups started at every lay) and the insteads (alternates that begin each lay hidden) with
/// where each stands. Every time the track lays the piece it calls `Restart`, which puts them all back and starts
/// the displays again: at once when a whole window is laid, spread over a few frames when one piece is laid
/// during play. The piece's position is the middle of its length; pieces stay children of the pool and are never
/// destroyed.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quorvane {

class TerrainInformation : public engine::Component {
public:
    std::string codeTerrain = "A00";
    float lengthTerrain = 5;
    std::vector<std::string> listTerrainRan;  ///< Codes that may be laid in this piece's place.
    int percentRan = 0;                       ///< Chance in percent that one of them is.
    bool supportMenu = true;                  ///< The menu and the next run may start on this piece.
    bool fakeFogWater = false;                ///< The fog-water plane shows while this is the newest piece.
    float highFogWater = -2.5f;
    engine::Ref<engine::Node> objectRotate;   ///< The part of a crossroads that turns.
    engine::Ref<engine::Node> objectTwoSide;  ///< Decoration left out at the lowest effects level.
    engine::Ref<engine::Node> objectWater;    ///< Water shown only at the highest effects level.
    engine::Ref<engine::Node> containDisplays;
    engine::Ref<engine::Node> containInsteads;
    engine::Ref<engine::Node> coinDisplays;  ///< Groups (coin rows) whose members are displays.
    engine::Ref<engine::Node> coinInsteads;
    /// Further displays: an entry that is itself an obstacle or a pickup, or else its children.
    std::vector<engine::Ref<engine::Node>> listObjectChilds;

    // Collected by GetStart; the component's own.
    std::vector<engine::Ref<engine::Node>> listDisplays;
    std::vector<engine::Ref<engine::Node>> listInsteads;
    std::vector<engine::Vec3> listOriginPointDisplays;
    std::vector<engine::Vec3> listOriginPointInsteads;

    // The spread reset; the component's own.
    int runReset = 0;
    int typeReset = 0;  ///< 0 insteads, 1 displays.
    bool startReset = false;
    int handelPerTime = 2;  ///< Objects handled per frame.

    static void Describe(engine::Fields<TerrainInformation>& fields);

    /// Collects the displays, insteads and where they stand; once per instance, right after it is made.
    void GetStart();
    /// Readies the piece for a new lay: at once, or (`handleSafe`, during play) over the next frames.
    void Restart(bool handleSafe);

private:
    void OnFrame() override;
    /// Puts a display back, shows it and lets it decide whether it stays.
    void StartDisplay(size_t index);
    void HideInstead(size_t index);
};

}  // namespace quorvane
