#pragma once
/// The air around the track: the sky that turns slowly, the fog that closes in as the hero climbs in a flight
/// scene, and the slow random drift of the world's bend. All three live on the main scene's objects for as long as
/// that scene.
#include <utility>

#include "engine/render/environment.h"
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

/// Copies a sky look (a node with an Environment) onto the scene's air: light, fog and sky gradient.
void CopyAir(engine::Environment& air, const engine::Environment& look);

/// Turns its own object about the vertical axis with the time since the game started (a ring of high clouds), and
/// remembers the sky look in force. Stands still at the lowest effects level.
class RotateSkyBox : public engine::Component {
public:
    MaterialRef myMatSky;
    float speed = 1;  ///< Degrees a second.

    static void Describe(engine::Fields<RotateSkyBox>& fields);

private:
    void OnFrame() override;
};

/// The fog of the current stretch, and in a flight scene a fog that thickens as the hero climbs while the sky
/// changes behind a fading backdrop. On the main camera.
class ChangeHeightFog : public engine::Component {
public:
    float maxHeight = 50;                        ///< Hero height at which the fog is thickest.
    std::pair<float, float> fogOrigin{70, 130};  ///< Normal fog start and end; each sky look sets its own.
    std::pair<float, float> fogMinValue{0, 30};  ///< The closest the fog comes.

    static void Describe(engine::Fields<ChangeHeightFog>& fields);

    /// Puts the fog back for the current kind of stretch; in a flight scene `resetColorTemple` also clears the
    /// backdrop.
    void ResetValue(bool resetColorTemple);
    /// Fog start and end for a hero at height `y` (the flight rule).
    std::pair<float, float> FogAtHeight(float y) const;

private:
    void OnPhysicsStep() override;
    engine::Environment* Air();
};

/// Drifts the world's bend: each of its four parameters moves by a random step, scaled by the game speed, until
/// it meets one of its limits, and then takes a new step. On the object of the bend, which it hides when the
/// curved world is off.
class CurvedController : public engine::Component {
public:
    float maxXBend = 0, minXBend = 0, maxYBend = 0, minYBend = 0;
    float maxXBias = 0, minXBias = 0, maxYBias = 0, minYBias = 0;
    std::pair<float, float> speedXBend{-0.01f, 0.01f};
    std::pair<float, float> speedYBend{-0.01f, 0.01f};
    std::pair<float, float> speedXBias{-0.01f, 0.01f};
    std::pair<float, float> speedYBias{-0.01f, 0.01f};
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;

    static void Describe(engine::Fields<CurvedController>& fields);

    /// One drift step of all four parameters (run every physics step in play).
    void Drift();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    engine::Ref<engine::WorldBend> bend;
};

}  // namespace quorvane
