/*
 * Joins the global state to the engine and to the track and hero code through function hooks.
 * RegisterStateComponents points the track's and the hero's sound and effect hooks at the state's
 * helpers, then registers the component types by name. WireStateHelperHooks goes the other way and
 * fills hooks in stateHooks with engine calls. Both change shared global hook objects, so a later
 * call replaces the functions set before.
 */
#include "state/state_components.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hero/hero_hooks.h"
#include "state/debug_controller.h"
#include "state/effect_lifetime.h"
#include "state/modules.h"
#include "state/startup/list_resources_game.h"
#include "state/startup/load_controller.h"
#include "state/startup/load_data_game.h"
#include "state/startup/page_boot.h"
#include "state/startup/video_player.h"
#include "state/state_hooks.h"
#include "world/world_hooks.h"

namespace quorvane {

namespace {

/// The track and the hero play their sounds and time their effects through the state's helpers.
void LendHelpersToTheWorldAndTheHero() {
    // The lambda captures nothing, so the same one can serve both hooks.
    const auto playOnce = [](const ClipRef& clip) { Modules::PlayAudioClipFree(clip); };
    worldHooks.playAudioClipFree = playOnce;
    heroHooks.playAudioClipFree = playOnce;
    worldHooks.setEffectHideObjects = [](engine::Node& effect, const NodeRef& hideObjects) {
        // An effect without a DestroyParticle component is left alone and the objects passed in
        // are dropped.
        if (auto* lifetime = effect.Get<DestroyParticle>()) lifetime->hideObjects = hideObjects;
    };
    heroHooks.playAudioClipLoop = [](engine::Node& source, const ClipRef& clip, bool music) {
        // The hook takes the node first, the helper takes the clip first; the last argument is
        // fixed to false for the hero's loops.
        Modules::PlayAudioClipLoop(clip, &source, music, false);
    };
    heroHooks.stopAudioClipLoop = [](engine::Node& source) { Modules::StopAudioClipLoop(&source); };
}

}  // namespace

void RegisterStateComponents(engine::Registry& registry) {
    LendHelpersToTheWorldAndTheHero();
    registry.Register<DestroyParticle>("DestroyParticle");
    registry.Register<DestroyMe>("DestroyMe");
    registry.Register<DisableMe>("DisableMe");
    registry.Register<DebugController>("DebugController");
    registry.Register<PageBoot>("PageBoot");
    registry.Register<VideoPlayer>("VideoPlayer");
    registry.Register<LoadDataGame>("LoadDataGame");
    registry.Register<ListResourcesGame>("ListResourcesGame");
    registry.Register<LoadController>("LoadController");
}

void WireStateHelperHooks() {
    stateHooks.stopAudioClipLoop = [](engine::Node& node) { Modules::StopAudioClipLoop(&node); };
    stateHooks.setLabelText = [](engine::Node& node, const std::string& text) {
        // A node without a label is skipped, as are nodes without an image or a mesh renderer in
        // the two hooks below.
        if (auto* label = node.Get<engine::Label>()) label->SetText(text);
    };
    stateHooks.setImageEnabled = [](engine::Node& node, bool enabled) {
        if (auto* image = node.Get<engine::Image>()) image->SetEnabled(enabled);
    };
    stateHooks.setMaterialColor = [](engine::Node& look, const engine::Color& color) {
        if (auto* renderer = look.Get<engine::MeshRenderer>()) renderer->tint = color;
    };
}

}  // namespace quorvane
