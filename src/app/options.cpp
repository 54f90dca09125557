/*
 * Turns the command line into a GameOptions. The parser library writes simple values straight into
 * the result, while window, location and date arrive as text and are checked afterwards by hand.
 * Help and version end with status 0, and a bad value prints one line and ends with status 2.
 * After such an early end the result may be partly filled, so callers should use it only on Run.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/version.h"
#include "state/modules_online.h"

namespace quorvane {

// A variable that is set but empty counts as unset. With neither variable the folder is relative
// to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quorvane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quorvane";
    return "quorvane-data";
}

// Reads the date, then an optional time, optional seconds and an optional Z; text left over after
// that makes the whole input malformed.
std::optional<std::chrono::system_clock::time_point> ParseIsoDate(const std::string& text) {
    std::tm tm{};
    int consumed = 0;
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &consumed);
    // %n stores the characters read and isn't counted as a field. Asking for 10 enforces the zero
    // padding: "2026-1-5" yields three fields but only 8 characters, so it is refused.
    if (fields != 3 || consumed != 10) return std::nullopt;
    const char* rest = text.c_str() + consumed;
    if (*rest == 'T' || *rest == ' ') {
        int more = 0;
        if (std::sscanf(rest + 1, "%2d:%2d%n", &tm.tm_hour, &tm.tm_min, &more) != 2 || more != 5) return std::nullopt;
        rest += 1 + more;
        if (*rest == ':') {
            if (std::sscanf(rest + 1, "%2d%n", &tm.tm_sec, &more) != 1 || more != 2) return std::nullopt;
            rest += 1 + more;
        }
    }
    if (*rest == 'Z') ++rest;
    if (*rest != 0) return std::nullopt;
    // These ranges are checked while the month still counts from 1. A second of 60 is let through,
    // as in a leap second.
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60)
        return std::nullopt;
    // A tm counts years from 1900 and months from 0, so 2026-01 becomes 126 and 0.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // timegm reads the fields as UTC, so the machine's time zone doesn't change the result.
    const time_t t = timegm(&tm);
    if (t == static_cast<time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

ParseOutcome ParseOptions(int argc, char** argv, bool driver, GameOptions& out) {
    CLI::App app{driver ? "Quorvane, scripted: runs the real game without a window from a script of commands"
                        : "Quorvane: an endless runner"};
    app.set_version_flag("--version", std::string("quorvane ") + Version());
    std::string window, location, now;
    // Set before the option is added, because capture_default_str takes the value held at that
    // moment for the help text.
    out.dataDir = DefaultDataDir();
    app.add_option("--data-dir", out.dataDir, "Folder for the saved game and downloads")->capture_default_str();
    app.add_option("--server", out.server, "Game server address (default: the local stand-in)");
    app.add_option("--geocoder", out.geocoder, "Reverse-geocoding service address");
    app.add_option("--location", location, "Device location as LAT,LON");
    app.add_option("--window", window, "Window size as WxH (default 480x800)");
    // The game itself doesn't know these options, so giving it one is a parse error.
    if (driver) {
        app.add_option("--seed", out.seed, "Seed of the random numbers");
        app.add_option("--now", now, "Start date, e.g. 2026-01-05T12:00:00");
        app.add_option("script", out.script, "Script file (default: standard input)");
        app.add_option("--scene-file", out.sceneFile,
                       "Start in a test scene (a template file; the .json files of its folder can be used by it)");
    }
    try {
        // Help and version are thrown as exceptions derived from ParseError, so their handlers
        // must stay above the general one.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return ParseOutcome::Exit0;
    } catch (const CLI::CallForVersion&) {
        std::printf("quorvane %s\n", Version());
        return ParseOutcome::Exit0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "quorvane: %s (see --help)\n", e.what());
        return ParseOutcome::Exit2;
    }
    auto fail = [](const std::string& what) {
        std::fprintf(stderr, "quorvane: %s (see --help)\n", what.c_str());
        return ParseOutcome::Exit2;
    };
    if (!window.empty()) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // The last %c catches trailing text: "480x800" gives 3 conversions, "480x800p" gives 4 and
        // is refused.
        if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 120 ||
            h < 120 || w > 8192 || h > 8192)
            return fail("--window takes a size such as 480x800");
        out.windowWidth = w;
        out.windowHeight = h;
    }
    if (!location.empty()) {
        double lat = 0, lon = 0;
        char rest = 0;
        // The same trick as for the window: a third conversion means there is text after the
        // longitude.
        if (std::sscanf(location.c_str(), "%lf,%lf%c", &lat, &lon, &rest) != 2 || lat < -90 || lat > 90 || lon < -180 ||
            lon > 180)
            return fail("--location takes LAT,LON such as 48.85,2.35");
        out.location = std::make_pair(lat, lon);
    }
    if (!now.empty()) {
        out.now = ParseIsoDate(now);
        if (!out.now) return fail("--now takes a date such as 2026-01-05T12:00:00");
    }
    // Empty addresses pass, since both options may be left out. The server's default is filled in
    // only after this check, and the geocoder stays empty.
    for (const std::string* url : {&out.server, &out.geocoder})
        if (!url->empty() && url->rfind("http://", 0) != 0 && url->rfind("https://", 0) != 0)
            return fail("--server and --geocoder take an http or https address");
    if (out.server.empty()) out.server = kDefaultServerAddress;
    out.headless = driver;
    return ParseOutcome::Run;
}

}  // namespace quorvane
