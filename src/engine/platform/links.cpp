/*
 * Filters links by how they start before anything acts on them. Both `Open` versions share the one
 * test, so the recorder keeps just the links that the desktop version would hand to SDL.
 */
#include "engine/platform/links.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kAllowedStarts = {"market:", "http://", "https://"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    const bool plain = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
    if (!plain) return false;
    return std::any_of(kAllowedStarts.begin(), kAllowedStarts.end(), [&](std::string_view start) {
        return StartsWithIgnoringCase(url, start) && url.size() > start.size();
    });
}

bool SystemLinks::Open(std::string_view url) {
    if (!IsOpenableLink(url)) {
        Log("link refused: only market, http and https links are opened");
        return false;
    }
    // SDL needs a terminated string, which a string_view doesn't promise.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    Log("link can't be opened ({})", SDL_GetError());
    return false;
}

bool RecordingLinks::Open(std::string_view url) {
    if (!IsOpenableLink(url)) return false;
    opened.emplace_back(url);
    return true;
}

}  // namespace engine
