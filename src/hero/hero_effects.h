#pragma once
/// Starting and stopping the particle effects the hero sets off (speed lines, crash sparks, stun stars).
namespace engine {
class Node;
}

namespace quorvane {

/// Restarts every particle system on an effect object and below it; nothing for a missing object.
void PlayParticles(engine::Node* effect);
/// Stops them emitting; live particles finish their lives.
void StopParticles(engine::Node* effect);

}  // namespace quorvane
