/*
 * Connects the online part to the rest of the game at start-up. It registers the component types
 * by name and fills hook functions that the state, track and interface code can call without
 * depending on these components. Avatar downloads go through one path: FetchAvatarSprite builds
 * the routine that fetches and keeps a picture, DownloadImage runs it on the current
 * LoadListEnemy, and LoadImageTop directs the resulting sprite to the leader's image.
 */
#include "online/online_components.h"

#include "engine/net/http_client.h"
#include "engine/platform/app_services.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "online/avatar_fetch.h"
#include "online/board_widgets.h"
#include "online/get_country_player.h"
#include "online/load_list_enemy.h"
#include "online/page_achievement.h"
#include "online/page_rank.h"
#include "state/modules.h"
#include "state/state_hooks.h"
#include "ui/ui_hooks.h"
#include "world/world_hooks.h"

namespace quorvane {

void RegisterOnlineComponents(engine::Registry& registry) {
    registry.Register<LoadListEnemy>("LoadListEnemy");
    registry.Register<GetCountryPlayer>("GetCountryPlayer");
    registry.Register<PageAchievement>("PageAchievement");
    registry.Register<PageRank>("PageRank");
    registry.Register<ButtonLike>("ButtonLike");
    registry.Register<TextLoading>("TextLoading");
    registry.Register<UpdateWeekTime>("UpdateWeekTime");
    registry.Register<PanelIconMe>("PanelIconMe");
}

void WireOnlineHooks() {
    stateHooks.startLoadListEnemy = [] {
        // Looked up at each call, not when the hook is set, so no component needs to exist at
        // start-up; with none alive the call does nothing.
        if (LoadListEnemy* rivals = LoadListEnemy::Current()) rivals->CallStart();
    };
    worldHooks.getIconFlag = [](const std::string& code) { return GetIconFlag(code); };
    worldHooks.downloadImage = [](const std::string& url, std::function<void(const SpriteRef&)> done) {
        DownloadImage(url, std::move(done));
    };
    worldHooks.loadImageTop = [](const std::string& url) { LoadImageTop(url); };
    uiHooks.setBadges = [](engine::Node& icon, int score) { SetBadges(icon, score); };
    uiHooks.badgeIsCurrent = [](engine::Node& icon, int score) {
        const engine::Node* badge = icon.Find("Badge");
        const auto* image = badge ? badge->Get<engine::Image>() : nullptr;
        // A badge that is absent or has no image also counts as not current.
        return image && image->sprite == GetBadgesSprite(score);
    };
}

engine::Routine FetchAvatarSprite(engine::World& world, const std::string& url,
                                  std::function<void(const SpriteRef&)> done) {
    const auto* app = world.Service<engine::AppServices>();
    if (!app) return FetchAvatar(nullptr, {}, {});
    const std::filesystem::path folder = app->DataFolder() / kAvatarFolder;
    return FetchAvatar(world.Service<engine::HttpClient>(), url,
                       [folder, url, done = std::move(done)](const engine::Picture& picture) {
                           const auto sprite = KeepAvatar(folder, url, picture);
                           if (sprite && done) done(*sprite);
                       });
}

void DownloadImage(const std::string& url, std::function<void(const SpriteRef&)> done) {
    LoadListEnemy* owner = LoadListEnemy::Current();
    if (!owner) return;
    // The routine runs on this component, not on the one that asked for the picture.
    owner->StartRoutine(FetchAvatarSprite(owner->GetWorld(), url, std::move(done)));
}

void LoadImageTop(const std::string& url) {
    DownloadImage(url, [](const SpriteRef& sprite) {
        // Resolved when the picture arrives, so a target that went away during the download is
        // skipped.
        engine::Node* target = Modules::avatarTop.Get();
        if (!target) return;
        if (worldHooks.setImageSprite) {
            worldHooks.setImageSprite(*target, sprite);
            return;
        }
        if (auto* image = target->Get<engine::Image>()) image->sprite = sprite;
    });
}

}  // namespace quorvane
