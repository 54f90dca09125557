#pragma once
/// The online boards' part of start-up: their component types, and the hooks through which the global state and
/// the track reach them.
#include <functional>
#include <string>

#include "state/modules_forward.h"

#include "engine/scene/routine.h"

namespace engine {
class Registry;
class World;
}  // namespace engine

namespace quorvane {

/// Registers the online part's components: the rivals, the country, the results and ranking pages and the
/// boards' widgets.
void RegisterOnlineComponents(engine::Registry& registry);

/// Fills `startLoadListEnemy` of the state's hooks and `downloadImage`, `loadImageTop` and `getIconFlag` of the
/// track's. Call at start-up after the state's own wiring; the hooks reach the components through the scene.
void WireOnlineHooks();

/// The avatar rule as a routine for its caller to run: fetches `url`, keeps the picture in the data folder's
/// avatar folder and hands over its sprite; nothing is handed over for a failure.
engine::Routine FetchAvatarSprite(engine::World& world, const std::string& url,
                                  std::function<void(const SpriteRef&)> done);

/// Fetches an avatar by the avatar rule on the rivals component and, once it is kept in the data folder's
/// avatar folder, hands over its sprite. Nothing is handed over for a failure. `done` may be called after its
/// caller is gone: let it hold a `Ref` to what it changes, not a pointer.
void DownloadImage(const std::string& url, std::function<void(const SpriteRef&)> done);

/// `LoadImageTop` of `Modules`: the week leader's avatar into the image on `avatarTop`; a failure keeps the
/// picture it had.
void LoadImageTop(const std::string& url);

}  // namespace quorvane
