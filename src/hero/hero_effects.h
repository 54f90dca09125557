#pragma once
/// The small touches the hero makes on the scene and the HUD: particle effects (speed lines, crash sparks, stun
/// stars), label texts and images, and texts of the interface table in the current language.
#include <string>

#include "state/modules_forward.h"
#include "texts/text_fields.h"

namespace engine {
class Node;
}

namespace quorvane {

/// Restarts every particle system on an effect object and below it; nothing for a missing object.
void PlayParticles(engine::Node* effect);
/// Stops them emitting; live particles finish their lives.
void StopParticles(engine::Node* effect);

/// Sets the text of the label on a node, when there is one.
void SetLabelText(engine::Node* node, std::string text);
/// Enables or disables the image on a node, when there is one.
void SetImageEnabled(engine::Node* node, bool enabled);
/// An entry of a text table in the current language; empty when the table lacks it.
std::string CurrentText(const TextEntry& entry);

}  // namespace quorvane
