#pragma once
/// The resource registry: one object in the loading scene that holds every shared icon, look, effect template,
/// the pool of one-shot sound sources and every sound clip, set in the scene, and publishes them into `Modules`
/// under the same names when it starts. It also gives the text tables their flags and fonts, and asks the game
/// server for the store link.
///
/// Lifetime: its root object is kept across scene loads, so that the pool, the templates and the resource object
/// under it stay alive for the main scene, whose pages read what it published. It must start before the main
/// scene is created: the main page reads the fonts when it wakes.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/modules.h"
#include "texts/text_fields.h"

namespace engine {
class MeshRenderer;
}

namespace quorvane {

class ListResourcesGame : public engine::Component {
public:
#define QUORVANE_RESOURCE(name) decltype(Modules::name) name;  // NOLINT(bugprone-macro-parentheses): a declaration
#include "state/startup/published_resources.inc"
#undef QUORVANE_RESOURCE
    /// The coin meshes, taken from these renderers.
    engine::Ref<engine::MeshRenderer> mesCoinNormal;
    engine::Ref<engine::MeshRenderer> mesCoinDouble;

    std::vector<ResourceName> listIconLang;   ///< Each language's flag picture, in language order.
    std::vector<ResourceName> listFontLangA;  ///< Per language: titles, buttons and short labels.
    std::vector<ResourceName> listFontLangB;  ///< Per language: body texts.
    engine::Ref<engine::Node> textWaitAMoment;

    static void Describe(engine::Fields<ListResourcesGame>& fields);

    /// Puts every reference above into `Modules` and the language lists into the text tables.
    void Publish() const;

private:
    void OnCreate() override;
    void OnStart() override;
    /// Asks the game server for the store link and keeps a proper one in `linkStoreNow`.
    engine::Routine GetLinkStore();
};

}  // namespace quorvane
