// quorvane-soak: plays the real game for a long while with random input and the autopilot, and stops at the first
// sign of trouble. One seed is one fresh install: the game boots into the menu, then rounds follow of random taps,
// drags and keys anywhere on the screen (the driver's `monkey`), a way back to the menu from wherever that left the
// game, and a run played by the autopilot (the driver's `bot`) until it crashes and the pages after it are done.
//
// Checked all along: no balance below zero, the game's state a known one, and no state it can't be brought back
// from: after every round the menu must be reachable by a player's taps and a run must start from it. A memory or
// undefined-behaviour fault is the sanitizers' to report when the program is built with them (the `asan` preset).
//
// Usage: quorvane-soak [--game-seconds N] [the driver's options: --seed N --data-dir DIR ...]
// Prints one line per round and a summary. Exit status 0 when nothing went wrong, 4 when a check failed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/launch.h"
#include "driver.h"
#include "engine/ui/ui_system.h"
#include "script.h"
#include "state/modules.h"

namespace {

constexpr double kDefaultGameSeconds = 600;
constexpr int kFramesPerSecond = 60;
constexpr int kMonkeySeconds = 20;
constexpr int kBotSeconds = 60;
constexpr int kHandsOffSeconds = 12;
/// Game seconds a player may take to find the way back to the menu before the game counts as stuck.
constexpr int kMostSecondsHome = 90;
/// Buttons that lead from a page, a dialog or the end of a run toward the menu, tried in this order.
constexpr const char* kWayHome[] = {"CloseAdvert",       "ButtonCloseBox",  "ButtonOkayClick",
                                    "TapToContinue",     "ButtonCancel",    "ButtonCloseClick",
                                    "ButtonGoHomeClick", "ButtonHomeClick", "PanelOutsideClick"};

struct Balance {
    const char* name;
    const int* value;
};

const Balance kBalances[] = {
    {"totalCoin", &quorvane::Modules::totalCoin},
    {"totalKey", &quorvane::Modules::totalKey},
    {"totalSkis", &quorvane::Modules::totalSkis},
    {"totalHeadStart", &quorvane::Modules::totalHeadStart},
    {"totalScoreBooster", &quorvane::Modules::totalScoreBooster},
    {"totalWheelSpin", &quorvane::Modules::totalWheelSpin},
};

class Soak {
public:
    Soak(quorvane::Game& game, uint64_t seed) : game(game), driver(game, seed) {}

    /// Plays until `gameSeconds` have passed or a check fails; the exit status.
    int Play(double gameSeconds, bool tutorial) {
        // The tutorial waits for swipes that the autopilot doesn't make; most seeds skip it as a returning player.
        if (!tutorial && (!Command("until scene LoadData 10") || !Command("set gameGuide NO")))
            return Fail("no loading");
        if (!Command("until scene MainGame 60") || !Command("until statusGame menu 5")) return Fail("no menu");
        const auto frames = static_cast<long>(gameSeconds * kFramesPerSecond);
        for (int round = 1; Frames() < frames; ++round) {
            for (int second = 0; second < kMonkeySeconds; ++second) {
                Command("monkey 1");
                if (!BalancesOk()) return Fail("after random input");
            }
            if (!BackToMenu()) return Fail("stuck: no way back to the menu");
            if (!Command("tap ClickPlayGame") || !Command("until statusGame play 5"))
                return Fail("stuck: a run does not start from the menu");
            Command("bot " + std::to_string(kBotSeconds));
            // Every other round the player lets go, so that the hero crashes and the pages after a run come.
            if (round % 2 == 0) Command("wait " + std::to_string(kHandsOffSeconds));
            if (!BalancesOk()) return Fail("after a run");
            if (!BackToMenu()) return Fail("stuck: no way back to the menu after a run");
            std::printf("round %d: %.0f s of game, %zu nodes, coins %d, keys %d\n", round,
                        static_cast<double>(Frames()) / kFramesPerSecond, game.World().NodeCount(),
                        quorvane::Modules::totalCoin, quorvane::Modules::totalKey);
            std::fflush(stdout);
        }
        std::printf("soak: %.0f s of game, nothing went wrong\n", static_cast<double>(Frames()) / kFramesPerSecond);
        return 0;
    }

private:
    bool Command(const std::string& line) {
        std::string error;
        const auto command = drive::ParseLine(line, 0, error);
        return command && driver.Run(*command, error);
    }

    long Frames() const { return static_cast<long>(game.World().GetTime().frame); }

    bool BalancesOk() {
        for (const auto& balance : kBalances) {
            if (*balance.value >= 0) continue;
            std::printf("soak: %s is %d\n", balance.name, *balance.value);
            return false;
        }
        const int status = static_cast<int>(quorvane::Modules::statusGame);
        if (status >= 0 && status <= static_cast<int>(quorvane::StatusGame::stop)) return true;
        std::printf("soak: statusGame is %d, not a state of the game\n", status);
        return false;
    }

    /// Taps toward the menu the way a player would, until the menu's play button starts nothing yet but shows.
    bool BackToMenu() {
        using quorvane::StatusGame;
        const long limit = Frames() + static_cast<long>(kMostSecondsHome) * kFramesPerSecond;
        while (Frames() < limit) {
            if (quorvane::Modules::statusGame == StatusGame::menu && MenuShows()) return true;
            bool tapped = false;
            for (const char* button : kWayHome)
                if (!tapped) tapped = Command(std::string("tap ") + button);
            const StatusGame status = quorvane::Modules::statusGame;
            if (!tapped &&
                (status == StatusGame::play || status == StatusGame::bonusEffect || status == StatusGame::flyScene)) {
                // A run is on: pause it and go home, as a player would.
                Command("key escape");
                Command("wait 0.5");
                tapped = Command("tap ButtonHomeClick");
            }
            if (!tapped) Command("key escape");
            Command("wait 0.5");
        }
        return false;
    }

    bool MenuShows() {
        engine::Vec2 point;
        std::string whyNot;
        return game.Ui().TapPoint("ClickPlayGame", point, whyNot);
    }

    int Fail(const std::string& what) {
        std::printf("soak: FAILED at %.1f s of game: %s\n", static_cast<double>(Frames()) / kFramesPerSecond,
                    what.c_str());
        std::printf("statusGame %d, scene %s, on screen:\n", static_cast<int>(quorvane::Modules::statusGame),
                    game.World().SceneName().c_str());
        Command("screen");
        std::fflush(stdout);
        return 4;
    }

    quorvane::Game& game;
    drive::Driver driver;
};

/// Takes the soak's own option out of the arguments; the rest are the driver's. False for a bad value.
bool TakeGameSeconds(std::vector<char*>& args, double& seconds) {
    for (size_t i = 1; i + 1 < args.size(); ++i) {
        if (std::strcmp(args[i], "--game-seconds") != 0) continue;
        seconds = std::atof(args[i + 1]);
        const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
        args.erase(at, at + 2);
        break;
    }
    return seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    double gameSeconds = kDefaultGameSeconds;
    if (!TakeGameSeconds(args, gameSeconds)) {
        std::fprintf(stderr, "quorvane-soak: --game-seconds takes a positive number\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return quorvane::Launch(static_cast<int>(args.size()), args.data(), true, "quorvane-soak",
                            [gameSeconds](quorvane::GameOptions& options) {
                                quorvane::Game game(options, "Boot");
                                return Soak(game, options.seed).Play(gameSeconds, options.seed % 4 == 0);
                            });
}
