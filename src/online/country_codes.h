#pragma once
/// The first guess of the player's country from the system language, and the start-up's way to the interface
/// language. The table's codes are the game's own: a few are no country's ISO code, and they are stored, sent
/// and looked up among the flags as they stand.
#include <string>
#include <string_view>

namespace quorvane {

/// The code for a system-language name ("Japanese", "ChineseSimplified"), or "Null" for a language the table
/// doesn't list.
std::string ToCountryCode(std::string_view language);

}  // namespace quorvane
