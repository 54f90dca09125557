#pragma once
/// Command-line options of the game and of the driver, which takes the game's options and a few of its own.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct GameOptions {
    std::string dataDir;   ///< Where the store and downloads live.
    std::string server;    ///< Game server base address; empty: the stand-in's loopback default.
    std::string geocoder;  ///< Reverse-geocoding service; empty: none, the country comes from the language.
    std::optional<std::pair<double, double>> location;  ///< Latitude and longitude, when given.
    int windowWidth = 480;
    int windowHeight = 800;
    bool headless = false;                                     ///< The driver: no window, drawing only on demand.
    uint64_t seed = 0;                                         ///< 0: from the clock.
    std::optional<std::chrono::system_clock::time_point> now;  ///< A fixed start date (the driver's --now).
    std::string script;                                        ///< The driver's script file; empty: standard input.
    std::string sceneFile;  ///< The driver's --scene-file: a test scene to start in instead of the game.
};

enum class ParseOutcome { Run, Exit0, Exit2 };

/// Parses the game's options (and the driver's when `driver`); prints help, version or one clear error line.
ParseOutcome ParseOptions(int argc, char** argv, bool driver, GameOptions& out);

/// "2026-01-05T12:00:00" (UTC) as a time point; nullopt when malformed.
std::optional<std::chrono::system_clock::time_point> ParseIsoDate(const std::string& text);

/// The default data folder: $XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane.
std::string DefaultDataDir();

}  // namespace quorvane
