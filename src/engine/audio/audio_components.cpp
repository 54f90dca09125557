/*
 * Registers AudioSource with a Registry under the name "AudioSource".
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterAudioComponents(Registry& registry) { registry.Register<AudioSource>("AudioSource"); }

}  // namespace engine
