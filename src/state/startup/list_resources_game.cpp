/*
 * Copies the resources set on one scene object into `Modules` and `AllLanguages`, where other code
 * reads them without a reference to the object. The plain resources come from one include list,
 * expanded here twice: to describe the fields and to copy them. On start the link request is
 * begun, then a default avatar link is filled in, the values are published and the waiting text is
 * shown. The request runs on as a routine, so start-up doesn't wait for its answer.
 */
#include "state/startup/list_resources_game.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/net/http_client.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "state/label_fonts.h"
#include "state/startup/store_link.h"
#include "texts/all_languages.h"

namespace quorvane {
namespace {

constexpr const char* kAvatarFileType = ".jpg";

engine::Node& RootOf(engine::Node& node) {
    engine::Node* root = &node;
    while (root->Parent()) root = root->Parent();
    return *root;
}

std::shared_ptr<const engine::Mesh> MeshOf(const engine::Ref<engine::MeshRenderer>& renderer) {
    return renderer ? renderer->GetMesh() : nullptr;
}

}  // namespace

void ListResourcesGame::Describe(engine::Fields<ListResourcesGame>& fields) {
#define QUORVANE_RESOURCE(name) fields.Value(#name, &ListResourcesGame::name);
#include "state/startup/published_resources.inc"
#undef QUORVANE_RESOURCE
    fields.Link("mesCoinNormal", &ListResourcesGame::mesCoinNormal);
    fields.Link("mesCoinDouble", &ListResourcesGame::mesCoinDouble);
    fields.Value("listIconLang", &ListResourcesGame::listIconLang);
    fields.Value("listFontLangA", &ListResourcesGame::listFontLangA);
    fields.Value("listFontLangB", &ListResourcesGame::listFontLangB);
    fields.Link("textWaitAMoment", &ListResourcesGame::textWaitAMoment);
}

void ListResourcesGame::OnCreate() { GetWorld().KeepAcrossLoads(&RootOf(GetNode())); }

void ListResourcesGame::OnStart() {
    StartRoutine(GetLinkStore());
    // The text "Null" marks a missing avatar link; any other value, even an empty one, is left
    // alone. With prefix "p/" and hero code "h1" the link becomes "p/h1.jpg".
    if (Modules::fbLinkAvatar == "Null")
        Modules::fbLinkAvatar = Modules::linkAvatarNull + Modules::codeHeroUse + kAvatarFileType;
    Publish();
    ShowText(textWaitAMoment, AllLanguages::menuWaitMoment, listFontLangB, Modules::indexLanguage);
    // The frame loop runs 60 frames a second of game time whatever the display does, which is the rate asked for
    // here; there is nothing to set.
}

void ListResourcesGame::Publish() const {
    AllLanguages::listIconLang = listIconLang;
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;
// The header declares the members from the same list with the types `Modules` has, so a name added
// to the list must exist there first.
#define QUORVANE_RESOURCE(name) Modules::name = name;
#include "state/startup/published_resources.inc"
#undef QUORVANE_RESOURCE
    Modules::mesCoinNormal = MeshOf(mesCoinNormal);
    Modules::mesCoinDouble = MeshOf(mesCoinDouble);
}

engine::Routine ListResourcesGame::GetLinkStore() {
    auto* client = GetWorld().Service<engine::HttpClient>();
    if (!client) co_return;
    const engine::HttpHandle request = client->PostForm(Modules::linkChange, {{"index", Modules::linkStoreGame}});
    // Checked at a steady pace for a while; after that the answer is simply awaited, however late it comes.
    float checked = 0;
    // With a period of 0.5 and a limit of 2, the request is checked at 0, 0.5, 1 and 1.5 seconds;
    // then the loop below checks once a frame.
    while (!request->Done() && checked < Modules::maxTime) {
        co_await engine::Seconds(Modules::requestTime);
        checked += Modules::requestTime;
    }
    while (!request->Done()) co_await engine::NextFrame();
    if (auto link = AcceptStoreLink(request->Succeeded(), request->Text())) Modules::linkStoreNow = std::move(*link);
}

}  // namespace quorvane
