/*
 * Keeps the main scene's air in motion: the sky turns with the game clock on frames, while the fog
 * and the world's bend change on physics steps. In a flight scene the hero's height becomes a
 * share of maxHeight, which pulls both fog edges in and sets the backdrop's alpha. Outside flight
 * the fog step writes nothing, so ResetValue has to put the edges back. Game status, temple shift
 * and backdrop come from Modules, and the fog goes to whichever Environment Air() finds.
 */
#include "world/sky_and_air.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "state/modules.h"
#include "state/state_hooks.h"
#include "world/scenery.h"

namespace quorvane {
namespace {

constexpr int kLowestEffects = 2;
constexpr int kSkyStillFrom = 2;  // the sky stands still at this effects level

/// A flight-scene fog edge: the normal edge moved in by the temple's shift, closing in with the height share `r`
/// and never nearer than `closest`.
float FogEdge(float origin, float shift, float r, float closest) {
    // A shift larger than the origin stops at 0, so the edge never starts out negative. With
    // origin 130 and no shift, r 0.5 gives 65; r 0.8 gives 26, which a `closest` of 30 lifts to
    // 30.
    const float s = std::max(origin - shift, 0.0f);
    const float v = s - r * s;
    return v <= closest ? closest : v;
}

}  // namespace

// Copies field by field, so a field not listed here keeps its value in `air`.
void CopyAir(engine::Environment& air, const engine::Environment& look) {
    air.sunDirection = look.sunDirection;
    air.sunColor = look.sunColor;
    air.sunIntensity = look.sunIntensity;
    air.skyLight = look.skyLight;
    air.groundBounce = look.groundBounce;
    air.rimColor = look.rimColor;
    air.rimStrength = look.rimStrength;
    air.fog = look.fog;
    air.fogColor = look.fogColor;
    air.fogStart = look.fogStart;
    air.fogEnd = look.fogEnd;
    air.skyTop = look.skyTop;
    air.skyHorizon = look.skyHorizon;
    air.skyBottom = look.skyBottom;
    air.exposure = look.exposure;
}

// --- the turning sky -------------------------------------------------------------------------------------------------

void RotateSkyBox::Describe(engine::Fields<RotateSkyBox>& fields) {
    fields.Link("myMatSky", &RotateSkyBox::myMatSky);
    fields.Value("speed", &RotateSkyBox::speed);
}

void RotateSkyBox::OnFrame() {
    if (Modules::reducedEffect >= kSkyStillFrom) return;
    // The angle comes from the total game time, not from a sum over frames, so it does not depend
    // on the frame rate. After standing still, the sky jumps to the angle of the current time.
    const auto degrees = static_cast<float>(GetWorld().GetTime().gameTime) * speed;
    GetNode().SetLocalEuler(engine::Vec3(0, std::fmod(degrees, 360.0f), 0));
}

// --- the fog -------------------------------------------------------------------------------------------------------

void ChangeHeightFog::Describe(engine::Fields<ChangeHeightFog>& fields) {
    fields.Value("maxHeight", &ChangeHeightFog::maxHeight);
    fields.Value("fogOrigin", &ChangeHeightFog::fogOrigin);
    fields.Value("fogMinValue", &ChangeHeightFog::fogMinValue);
}

// Null when neither its own tree nor any root has an Environment, so callers test the result
// before writing.
engine::Environment* ChangeHeightFog::Air() {
    // The air in force: sky looks wait on inactive nodes.
    if (auto* own = GetNode().GetInTree<engine::Environment>(false)) return own;
    for (const auto& root : GetWorld().Roots())
        if (auto* air = root->GetInTree<engine::Environment>(false)) return air;
    return nullptr;
}

std::pair<float, float> ChangeHeightFog::FogAtHeight(float y) const {
    // A maxHeight of 0 or less counts as fully climbed, which avoids dividing by zero. At y 25 of
    // 50, edges of 70 and 130 become 35 and 65 when there is no temple shift.
    const float r = maxHeight > 0 ? y / maxHeight : 1;
    return {FogEdge(fogOrigin.first, Modules::distanceFogTempleX, r, fogMinValue.first),
            FogEdge(fogOrigin.second, Modules::distanceFogTempleY, r, fogMinValue.second)};
}

void ChangeHeightFog::ResetValue(bool resetColorTemple) {
    float start = fogOrigin.first - Modules::distanceFogTempleX;
    float end = fogOrigin.second - Modules::distanceFogTempleY;
    // An edge that the temple's shift pushes below zero takes its minimum: 130 less 140 is -10, so
    // the end becomes 30 with the default values.
    if (start < 0) start = fogMinValue.first;
    if (end < 0) end = fogMinValue.second;
    if (engine::Environment* air = Air()) {
        air->fogStart = start;
        air->fogEnd = end;
    }
    if (Modules::statusGame == StatusGame::flyScene && resetColorTemple && Modules::matBGChangeMap) {
        engine::Color clear = Modules::colorBGChangeMap;
        // Only the copy's alpha is cleared; the shared colour keeps its own for the next flight
        // step.
        clear.w = 0;
        CallHook(stateHooks.setMaterialColor, *Modules::matBGChangeMap, clear);
    }
}

void ChangeHeightFog::OnPhysicsStep() {
    if (!Modules::mainCharacter || Modules::statusGame != StatusGame::flyScene) return;
    const float y = Modules::mainCharacter->Position().y;
    const auto [start, end] = FogAtHeight(y);
    if (engine::Environment* air = Air()) {
        air->fogStart = start;
        air->fogEnd = end;
    }
    if (Modules::matBGChangeMap) {
        engine::Color fade = Modules::colorBGChangeMap;
        // The same height share that FogAtHeight uses, so backdrop and fog change together.
        fade.w = maxHeight > 0 ? y / maxHeight : 1;
        CallHook(stateHooks.setMaterialColor, *Modules::matBGChangeMap, fade);
    }
}

// --- the world's bend ----------------------------------------------------------------------------------------------

void CurvedController::Describe(engine::Fields<CurvedController>& fields) {
    fields.Value("maxXBend", &CurvedController::maxXBend);
    fields.Value("minXBend", &CurvedController::minXBend);
    fields.Value("maxYBend", &CurvedController::maxYBend);
    fields.Value("minYBend", &CurvedController::minYBend);
    fields.Value("maxXBias", &CurvedController::maxXBias);
    fields.Value("minXBias", &CurvedController::minXBias);
    fields.Value("maxYBias", &CurvedController::maxYBias);
    fields.Value("minYBias", &CurvedController::minYBias);
    fields.Value("speedXBend", &CurvedController::speedXBend);
    fields.Value("speedYBend", &CurvedController::speedYBend);
    fields.Value("speedXBias", &CurvedController::speedXBias);
    fields.Value("speedYBias", &CurvedController::speedYBias);
}

void CurvedController::OnStart() {
    if (Modules::curvedWorld == 0) {
        GetNode().SetActive(false);
        return;
    }
    bend = GetNode().Get<engine::WorldBend>();
}

void CurvedController::OnPhysicsStep() {
    if (Modules::statusGame == StatusGame::play) Drift();
}

void CurvedController::Drift() {
    // Looks the bend up again if OnStart left it unset; without one there is nothing to drift.
    if (!bend) bend = GetNode().Get<engine::WorldBend>();
    if (!bend) return;
    struct Channel {
        float& value;
        float max;
        float min;
        const std::pair<float, float>& range;
        bool& running;
        float& step;
    };
    // The entries hold references, so the loop writes straight into the bend and this component's
    // members. Their order must match the fields of Channel, with max before min.
    Channel channels[] = {{bend->x, maxXBend, minXBend, speedXBend, mesRunXBend, valueXBend},
                          {bend->y, maxYBend, minYBend, speedYBend, mesRunYBend, valueYBend},
                          {bend->biasX, maxXBias, minXBias, speedXBias, mesRunXBias, valueXBias},
                          {bend->biasY, maxYBias, minYBias, speedYBias, mesRunYBias, valueYBias}};
    for (Channel& c : channels) {
        if (!c.running) {
            // Drawing a step takes a whole pass of its own and leaves the value alone. The game
            // speed is read only here, so a later change of speed counts from the next draw.
            c.step = SceneryRange(c.range.first, c.range.second) * Modules::speedGame;
            c.running = true;
            continue;
        }
        // With a max of 0.025 and a step of 0.01, a value goes 0.01, 0.02, then is held at 0.025
        // and stops running, so the next pass draws again.
        c.value += c.step;
        if (c.value > c.max) {
            c.value = c.max;
            c.running = false;
        } else if (c.value < c.min) {
            c.value = c.min;
            c.running = false;
        }
    }
}

}  // namespace quorvane
