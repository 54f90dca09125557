// quorvane-bench: the autopilot plays the harbour line for a long while and the frames of play are measured:
// game-logic time per frame (median and 99th percentile) and, when every frame is drawn, the most draw calls and
// triangles of any frame. A crash is revived with keys when the offer comes, else the pages after the run are
// tapped through and the next run starts from the menu, so that only frames of play count.
//
// The software renderer of a machine without a GPU draws on the same cores as the game's logic, so the logic is
// timed in a pass that draws nothing (--no-draw); the same seed plays the same run in both passes.
//
// Usage: quorvane-bench [--play-seconds N] [--no-draw] [the driver's options, e.g. --seed 21 --data-dir DIR]
// Exit status 0 when every figure measured is within its budget, 3 when one is over.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/launch.h"
#include "bot.h"
#include "driver.h"
#include "engine/render/renderer.h"
#include "script.h"
#include "state/modules.h"

namespace {

constexpr double kLogicMedianBudgetMs = 0.33;
constexpr int kDrawsBudget = 150;
constexpr int kTrianglesBudget = 80000;
constexpr double kDefaultPlaySeconds = 300;
constexpr int kFramesPerSecond = 60;
/// Long enough for the slowest death (a catch, 3 s) to open the offer, short enough to be inside it.
constexpr const char* kWaitForOffer = "wait 3.2";
/// The buttons that lead from the end of a run back to the menu, whichever pages come.
constexpr const char* kWayHome[] = {"CloseAdvert",   "ButtonCloseBox",    "ButtonOkayClick",
                                    "TapToContinue", "ButtonGoHomeClick", "PanelOutsideClick"};
constexpr int kMostTapsHome = 20;

struct PlayFigures {
    std::vector<double> logicMs;
    int drawsMax = 0;
    int trianglesMax = 0;
    int runs = 0;
    int revives = 0;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

/// Runs one driver command; a command that fails is reported and ends the benchmark unless `mayFail`.
bool Command(drive::Driver& driver, const std::string& line, bool mayFail = false) {
    std::string error;
    const auto command = drive::ParseLine(line, 0, error);
    if (command && driver.Run(*command, error)) return true;
    if (mayFail) return false;
    std::fprintf(stderr, "quorvane-bench: %s: %s\n", line.c_str(), error.c_str());
    std::exit(1);
}

bool InPlay() {
    using quorvane::StatusGame;
    const StatusGame status = quorvane::Modules::statusGame;
    return status != StatusGame::over && status != StatusGame::menu && status != StatusGame::stop;
}

/// Plays with the autopilot, drawing every frame or none, until the run leaves play or `frames` have been measured.
void PlaySegment(quorvane::Game& game, bool draw, PlayFigures& figures, size_t frames) {
    drive::Bot bot(game);
    while (InPlay() && figures.logicMs.size() < frames) {
        const auto key = bot.Step();
        if (key) game.Input().PressKey(*key);
        const engine::FrameTiming timing = game.Frame(draw);
        if (key) game.Input().ReleaseKey(*key);
        figures.logicMs.push_back(timing.logicMs);
        if (!timing.drawn) continue;
        const auto& stats = game.Renderer().Stats();
        figures.drawsMax = std::max(figures.drawsMax, stats.drawCalls);
        figures.trianglesMax = std::max(figures.trianglesMax, stats.triangles);
    }
}

/// After a crash: a revive paid with keys when the offer comes, else back to the menu and a new run.
void NextRun(drive::Driver& driver, PlayFigures& figures) {
    Command(driver, kWaitForOffer);
    if (Command(driver, "tap ButtonSaveMeClick", true)) {
        Command(driver, "wait 0.5");
        if (InPlay()) {
            ++figures.revives;
            return;
        }
        // Not back in play: what the screen shows tells why, and the run is ended the ordinary way.
        std::printf("the revive did not bring the run back:\n");
        for (const char* line : {"get statusGame", "get timeSaveMe", "get totalKey", "screen"}) Command(driver, line);
    }
    for (int tap = 0; tap < kMostTapsHome && quorvane::Modules::statusGame != quorvane::StatusGame::menu; ++tap) {
        bool tapped = false;
        for (const char* button : kWayHome)
            if (!tapped) tapped = Command(driver, std::string("tap ") + button, true);
        Command(driver, "wait 0.5");
    }
    Command(driver, "until statusGame menu 1");
    Command(driver, "tap CloseAdvert", true);  // the advert that comes with the end of a run, if it is still up
    Command(driver, "tap ClickPlayGame");
    Command(driver, "until statusGame play 3");
    ++figures.runs;
}

const char* Verdict(bool ok) { return ok ? "within budget" : "OVER BUDGET"; }

struct BenchOptions {
    double playSeconds = kDefaultPlaySeconds;
    bool draw = true;
};

int Bench(quorvane::GameOptions& options, const BenchOptions& bench) {
    quorvane::Game game(options, "Boot");
    drive::Driver driver(game, options.seed);
    Command(driver, "until scene LoadData 10");
    Command(driver, "set gameGuide NO");
    Command(driver, "set bonusFirst 1");
    Command(driver, "until scene MainGame 60");
    Command(driver, "wait 1");
    Command(driver, "tap ClickPlayGame");
    Command(driver, "until statusGame play 3");

    PlayFigures figures;
    figures.runs = 1;
    const auto frames = static_cast<size_t>(bench.playSeconds * kFramesPerSecond);
    while (figures.logicMs.size() < frames) {
        // Revives cost 1, 2, 4 ... keys: enough for thirty of them in a run.
        Command(driver, "set totalKey 2000000000");
        PlaySegment(game, bench.draw, figures, frames);
        std::fprintf(stderr, "%zu s of play measured\n", figures.logicMs.size() / kFramesPerSecond);
        if (figures.logicMs.size() < frames) NextRun(driver, figures);
    }

    const double median = Percentile(figures.logicMs, 0.5);
    const double p99 = Percentile(figures.logicMs, 0.99);
    const bool medianOk = median <= kLogicMedianBudgetMs;
    const bool drawsOk = !bench.draw || figures.drawsMax <= kDrawsBudget;
    const bool trianglesOk = !bench.draw || figures.trianglesMax <= kTrianglesBudget;
    std::printf("frames of play  %zu (%.0f s) in %d runs, %d revives, %s\n", figures.logicMs.size(),
                static_cast<double>(figures.logicMs.size()) / kFramesPerSecond, figures.runs, figures.revives,
                bench.draw ? "every frame drawn" : "nothing drawn");
    std::printf("logic per frame median %.3f ms (budget %.2f: %s), 99th percentile %.3f ms\n", median,
                kLogicMedianBudgetMs, Verdict(medianOk), p99);
    if (bench.draw) {
        std::printf("most draws      %d (budget %d: %s)\n", figures.drawsMax, kDrawsBudget, Verdict(drawsOk));
        std::printf("most triangles  %d (budget %d: %s)\n", figures.trianglesMax, kTrianglesBudget,
                    Verdict(trianglesOk));
    }
    std::printf(
        "{\"drawn\": %s, \"frames\": %zu, \"runs\": %d, \"revives\": %d, \"logic_ms_p50\": %.4f, "
        "\"logic_ms_p99\": %.4f, \"draws_max\": %d, \"triangles_max\": %d}\n",
        bench.draw ? "true" : "false", figures.logicMs.size(), figures.runs, figures.revives, median, p99,
        figures.drawsMax, figures.trianglesMax);
    return medianOk && drawsOk && trianglesOk ? 0 : 3;
}

/// Takes the benchmark's own options out of the arguments; the rest are the driver's. False for a bad value.
bool TakeBenchOptions(std::vector<char*>& args, BenchOptions& bench) {
    for (size_t i = 1; i < args.size();) {
        const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::strcmp(args[i], "--no-draw") == 0) {
            bench.draw = false;
            args.erase(at);
        } else if (std::strcmp(args[i], "--play-seconds") == 0 && i + 1 < args.size()) {
            bench.playSeconds = std::atof(args[i + 1]);
            args.erase(at, at + 2);
        } else {
            ++i;
        }
    }
    return bench.playSeconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    BenchOptions bench;
    if (!TakeBenchOptions(args, bench)) {
        std::fprintf(stderr, "quorvane-bench: --play-seconds takes a positive number\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return quorvane::Launch(static_cast<int>(args.size()), args.data(), true, "quorvane-bench",
                            [&bench](quorvane::GameOptions& options) { return Bench(options, bench); });
}
