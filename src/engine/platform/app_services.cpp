#include "engine/platform/app_services.h"

#include <cstdlib>
#include <string>

namespace engine {

std::filesystem::path DefaultDataFolder(std::string_view appName) {
    const std::string name(appName);
    // An empty or relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / name;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local/share" / name;
    return std::filesystem::path(name + "-data");
}

}  // namespace engine
