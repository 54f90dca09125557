#pragma once
/// The online boards' part of start-up: their component types, and the hooks through which the global state and
/// the track reach them.
#include <optional>
#include <string>

#include "engine/net/picture.h"

namespace engine {
class Registry;
}

namespace quorvane {

/// Registers `LoadListEnemy` and `GetCountryPlayer`.
void RegisterOnlineComponents(engine::Registry& registry);

/// Fills `startLoadListEnemy` of the state's hooks and `loadImageTop` and `getIconFlag` of the track's. Call at
/// start-up after the state's own wiring; the hooks reach the components through the scene, not the world.
void WireOnlineHooks();

/// `LoadImageTop` of `Modules`: fetches the week leader's avatar by the avatar rule, on the rivals component.
void LoadImageTop(const std::string& url);
/// The week leader's avatar as last fetched (its lower-left 128 x 128 pixels at most); empty before one came.
const std::optional<engine::Picture>& TopAvatarPicture();

}  // namespace quorvane
