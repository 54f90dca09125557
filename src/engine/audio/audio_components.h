#pragma once
/// The sound module's component types, for templates: AudioSource.
namespace engine {

class Registry;

void RegisterAudioComponents(Registry& registry);

}  // namespace engine
