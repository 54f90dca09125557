#include "online/online_components.h"

#include "engine/net/http_client.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "online/avatar_fetch.h"
#include "online/get_country_player.h"
#include "online/load_list_enemy.h"
#include "state/state_hooks.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

std::optional<engine::Picture>& TopAvatarSlot() {
    static std::optional<engine::Picture> picture;
    return picture;
}

}  // namespace

void RegisterOnlineComponents(engine::Registry& registry) {
    registry.Register<LoadListEnemy>("LoadListEnemy");
    registry.Register<GetCountryPlayer>("GetCountryPlayer");
}

void WireOnlineHooks() {
    stateHooks.startLoadListEnemy = [] {
        if (LoadListEnemy* rivals = LoadListEnemy::Current()) rivals->CallStart();
    };
    worldHooks.getIconFlag = [](const std::string& code) { return GetIconFlag(code); };
    worldHooks.loadImageTop = [](const std::string& url) { LoadImageTop(url); };
}

void LoadImageTop(const std::string& url) {
    LoadListEnemy* owner = LoadListEnemy::Current();
    if (!owner) return;
    owner->StartRoutine(FetchAvatar(owner->GetWorld().Service<engine::HttpClient>(), url,
                                    [](engine::Picture picture) { TopAvatarSlot() = std::move(picture); }));
}

const std::optional<engine::Picture>& TopAvatarPicture() { return TopAvatarSlot(); }

}  // namespace quorvane
