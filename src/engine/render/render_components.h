#pragma once
/// The drawing components and node keys, for the application's list of component types.
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace engine {

class Registry;

/// Registers MeshRenderer, Camera, Environment, WorldBend, BlobShadow and ParticleSystem, and the template
/// keys "shapes" and "merge". Safe to call more than once.
void RegisterRenderComponents(Registry& registry);

}  // namespace engine
