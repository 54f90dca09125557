#pragma once
/// What the game makes of the store-link reply. The server may point the rate button at another store page, but
/// only a proper link gets through: a reply is taken when its request succeeded and its text, without the blanks
/// around it, is a market, http or https link. Anything else keeps the link the game already has. Links are only
/// ever opened through the platform's link service, never through a shell.
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

std::optional<std::string> AcceptStoreLink(bool succeeded, std::string_view reply);

}  // namespace quorvane
