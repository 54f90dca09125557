#include "state/state_components.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/debug_controller.h"
#include "state/effect_lifetime.h"
#include "state/modules.h"
#include "state/startup/list_resources_game.h"
#include "state/startup/load_controller.h"
#include "state/startup/load_data_game.h"
#include "state/startup/page_boot.h"
#include "state/startup/video_player.h"
#include "state/state_hooks.h"

namespace quorvane {

void RegisterStateComponents(engine::Registry& registry) {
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
