#pragma once
/// The small effects that ride on the equipment models: a boat's sparks at the stern, a board's side sparks when
/// it grinds along a wall, and a board's flames that burst on a roll. Each lives on its model's copy while the
/// hero wears it.
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace quorvane {

/// The spray behind a boat while it is on the water.
class PlaySparksBoat : public engine::Component {
public:
    engine::Ref<engine::Node> containSparks;  ///< Its children carry the particle systems.

    static void Describe(engine::Fields<PlaySparksBoat>& fields);

    /// On: shown and restarted; off: hidden.
    void ShowHideSparks(bool valueShow);
};

/// The sparks a board throws when it rides along a wall.
class PlaySparksSkis : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> parLeft, parRight;

    static void Describe(engine::Fields<PlaySparksSkis>& fields);

    void PlayParticle(bool leftSide);
};

/// One flame of a board: its effect and the particle speed at rest and in a burst.
struct FlameSkisEffect {
    engine::Ref<engine::ParticleSystem> effect;
    float normalValue = 1;
    float speedValue = 4;

    static void Describe(engine::Fields<FlameSkisEffect>& fields);
};

/// A board's flames: a roll makes them burst for a while.
class PlayFlameSkis : public engine::Component {
public:
    std::vector<FlameSkisEffect> listFrames;
    float timeReset = 3;

    static void Describe(engine::Fields<PlayFlameSkis>& fields);

    /// A burst; the flames fall back `timeReset` seconds later (an earlier pending fall-back still fires).
    void PlaySpeedFlame();
    void ResetStatus();
};

/// The effects of a worn model, when it carries them; nothing otherwise.
void ShowHideSparks(engine::Node& boat, bool show);
void PlayBoardSparks(engine::Node& board, bool leftSide);
void PlaySpeedFlame(engine::Node& board);

}  // namespace quorvane
