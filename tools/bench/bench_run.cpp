// quorvane-bench: the game measured, one figure per mode. Each mode plays the real game over the driver.
//
//   (no mode)        the autopilot plays the harbour line for a long while and the frames of play are measured:
//                    game-logic time per frame (median and 99th percentile) and, when every frame is drawn, the
//                    most draw calls and triangles of any frame. A crash is revived with keys when the offer comes,
//                    else the pages after the run are tapped through and the next run starts from the menu, so
//                    that only frames of play count. --no-draw times the logic alone: the software renderer of a
//                    machine without a GPU draws on the same cores, and the same seed plays the same run.
//   --draw-compare   the time to draw a frame of play against a bare reference scene (150 draws, 60,000
//                    triangles) drawn by the same renderer at the same size in the same process; also the most
//                    resident memory while drawing.
//   --startup        the player's wait from the start of the program to the menu, frames paced in real time as
//                    the windowed game paces them, against the game time that the start-up's own timers take.
//   --memory         an hour (or --minutes N) of autopilot play without drawing: resident memory and node count
//                    each minute, and the node names that grew the most.
//
// Usage: quorvane-bench [MODE] [--play-seconds N] [--minutes N] [--no-draw] [the driver's options]
// Exit status 0 when every figure measured is within its budget, 3 when one is over.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "app/launch.h"
#include "bot.h"
#include "driver.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "measure.h"
#include "scene_files.h"
#include "script.h"
#include "state/modules.h"

namespace {

constexpr double kLogicMedianBudgetMs = 0.2;
constexpr double kLogicP99BudgetMs = 1.0;
constexpr double kDrawRatioBudget = 1.5;
constexpr double kStartupWorkBudgetSeconds = 1.5;
constexpr double kResidentBudgetMb = 300;
constexpr double kGrowthBudgetPercent = 2;
constexpr int kFirstMinuteCounted = 5;
constexpr int kDefaultMinutes = 60;
constexpr int kBareFrames = 240;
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
    std::vector<double> logicCpuMs;  ///< The same frames in the main thread's processor time: blind to a busy machine.
    std::vector<double> drawMs;      ///< Drawing and the driver finishing it, per drawn frame.
    int drawsMax = 0;
    int trianglesMax = 0;
    int runs = 0;
    int revives = 0;
    double residentMaxMb = 0;  ///< Sampled once a second of play.
};

using Clock = std::chrono::steady_clock;
using drive::Percentile;
using drive::ResidentMegabytes;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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

/// One frame, drawn or not; a drawn frame is finished before the clock stops, since the software renderer
/// otherwise goes on drawing behind the next frame's logic.
engine::FrameTiming TimedFrame(quorvane::Game& game, bool draw, double& drawMs) {
    const auto start = Clock::now();
    const engine::FrameTiming timing = game.Frame(draw);
    if (draw) {
        glFinish();
        drawMs = SecondsSince(start) * 1000 - timing.logicMs;
    }
    return timing;
}

/// Plays with the autopilot, drawing every frame or none, until the run leaves play or `frames` have been measured.
/// `perSecond` runs after every 60 frames of play.
void PlaySegment(quorvane::Game& game, bool draw, PlayFigures& figures, size_t frames,
                 const std::function<void()>& perSecond = {}) {
    drive::Bot bot(game);
    while (InPlay() && figures.logicMs.size() < frames) {
        const auto key = bot.Step();
        if (key) game.Input().PressKey(*key);
        double drawMs = 0;
        const double cpuBefore = ThreadCpuMs();
        const engine::FrameTiming timing = TimedFrame(game, draw, drawMs);
        if (!draw) figures.logicCpuMs.push_back(ThreadCpuMs() - cpuBefore);
        if (key) game.Input().ReleaseKey(*key);
        figures.logicMs.push_back(timing.logicMs);
        if (figures.logicMs.size() % kFramesPerSecond == 0) {
            figures.residentMaxMb = std::max(figures.residentMaxMb, ResidentMegabytes());
            if (perSecond) perSecond();
        }
        if (!timing.drawn) continue;
        figures.drawMs.push_back(drawMs);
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

/// Boots a returning player (no tutorial, no first-run bonus) into a run.
void BootIntoRun(drive::Driver& driver) {
    Command(driver, "until scene LoadData 10");
    Command(driver, "set gameGuide NO");
    Command(driver, "set bonusFirst 1");
    Command(driver, "until scene MainGame 60");
    Command(driver, "wait 1");
    Command(driver, "tap ClickPlayGame");
    Command(driver, "until statusGame play 3");
}

/// Plays `frames` frames of play with the autopilot, reviving and starting new runs as needed.
PlayFigures Play(quorvane::Game& game, drive::Driver& driver, bool draw, size_t frames,
                 const std::function<void()>& perSecond = {}) {
    PlayFigures figures;
    figures.runs = 1;
    while (figures.logicMs.size() < frames) {
        // Revives cost 1, 2, 4 ... keys: enough for thirty of them in a run.
        Command(driver, "set totalKey 2000000000");
        PlaySegment(game, draw, figures, frames, perSecond);
        std::fprintf(stderr, "%zu s of play measured\n", figures.logicMs.size() / kFramesPerSecond);
        if (figures.logicMs.size() < frames) NextRun(driver, figures);
    }
    return figures;
}

const char* Verdict(bool ok) { return ok ? "within budget" : "OVER BUDGET"; }

struct BenchOptions {
    enum class Mode { Play, DrawCompare, Startup, Memory } mode = Mode::Play;
    double playSeconds = kDefaultPlaySeconds;
    int minutes = kDefaultMinutes;
    bool draw = true;
};

int BenchPlay(quorvane::GameOptions& options, const BenchOptions& bench) {
    quorvane::Game game(options, "Boot");
    drive::Driver driver(game, options.seed);
    BootIntoRun(driver);
    const auto frames = static_cast<size_t>(bench.playSeconds * kFramesPerSecond);
    const PlayFigures figures = Play(game, driver, bench.draw, frames);

    const double median = Percentile(figures.logicMs, 0.5);
    const double p99 = Percentile(figures.logicMs, 0.99);
    const bool medianOk = median <= kLogicMedianBudgetMs;
    const bool p99Ok = bench.draw || p99 <= kLogicP99BudgetMs;  // drawn frames share the cores with the renderer
    const bool drawsOk = !bench.draw || figures.drawsMax <= kDrawsBudget;
    const bool trianglesOk = !bench.draw || figures.trianglesMax <= kTrianglesBudget;
    std::printf("frames of play  %zu (%.0f s) in %d runs, %d revives, %s\n", figures.logicMs.size(),
                static_cast<double>(figures.logicMs.size()) / kFramesPerSecond, figures.runs, figures.revives,
                bench.draw ? "every frame drawn" : "nothing drawn");
    std::printf("logic per frame median %.3f ms (budget %.2f: %s), 99th percentile %.3f ms (budget %.1f: %s)\n", median,
                kLogicMedianBudgetMs, Verdict(medianOk), p99, kLogicP99BudgetMs,
                bench.draw ? "not judged while drawing" : Verdict(p99Ok));
    std::printf("slowest frame   %.3f ms\n", Percentile(figures.logicMs, 1.0));
    if (!bench.draw)
        std::printf("in processor time of the main thread: median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms\n",
                    Percentile(figures.logicCpuMs, 0.5), Percentile(figures.logicCpuMs, 0.99),
                    Percentile(figures.logicCpuMs, 1.0));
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
    return medianOk && p99Ok && drawsOk && trianglesOk ? 0 : 3;
}

/// The reference: a bare scene of 150 draws and 60,000 triangles, drawn by the same renderer and display.
double BareSceneDrawMs(const quorvane::GameOptions& options, int& draws, int& triangles) {
    quorvane::GameOptions bare = options;
    bare.sceneFile = QUORVANE_BENCH_DIR "/bare_scene.json";
    quorvane::Game game(bare, drive::RegisterSceneFolder(bare.sceneFile));
    std::vector<double> drawMs;
    for (int frame = 0; frame < kBareFrames; ++frame) {
        double ms = 0;
        TimedFrame(game, true, ms);
        if (frame >= kFramesPerSecond) drawMs.push_back(ms);  // the first second warms the shader cache
    }
    draws = game.Renderer().Stats().drawCalls;
    triangles = game.Renderer().Stats().triangles;
    return Percentile(drawMs, 0.5);
}

int BenchDrawCompare(quorvane::GameOptions& options, const BenchOptions& bench) {
    int bareDraws = 0, bareTriangles = 0;
    const double bareMs = BareSceneDrawMs(options, bareDraws, bareTriangles);
    quorvane::Game game(options, "Boot");
    drive::Driver driver(game, options.seed);
    BootIntoRun(driver);
    const PlayFigures figures = Play(game, driver, true, static_cast<size_t>(bench.playSeconds * kFramesPerSecond));
    const double playMs = Percentile(figures.drawMs, 0.5);
    const double ratio = bareMs > 0 ? playMs / bareMs : 0;
    const bool ratioOk = ratio <= kDrawRatioBudget;
    const bool residentOk = figures.residentMaxMb <= kResidentBudgetMb;
    const auto size = game.Display().WindowSize();
    std::printf("picture         %d x %d\n", size.x, size.y);
    std::printf("bare scene      %.2f ms a frame (%d draws, %d triangles)\n", bareMs, bareDraws, bareTriangles);
    std::printf("play            %.2f ms a frame, 99th percentile %.2f ms (at most %d draws, %d triangles)\n", playMs,
                Percentile(figures.drawMs, 0.99), figures.drawsMax, figures.trianglesMax);
    std::printf("ratio           %.2f (budget %.1f: %s)\n", ratio, kDrawRatioBudget, Verdict(ratioOk));
    std::printf("most resident   %.0f MB while drawing (budget %.0f: %s)\n", figures.residentMaxMb, kResidentBudgetMb,
                Verdict(residentOk));
    std::printf("{\"bare_ms\": %.3f, \"play_ms\": %.3f, \"ratio\": %.3f, \"rss_max_mb\": %.1f}\n", bareMs, playMs,
                ratio, figures.residentMaxMb);
    return ratioOk && residentOk ? 0 : 3;
}

/// The windowed game's pacing: real-time frames of 1/60 s, a few caught up after a slow one, the last drawn.
int BenchStartup(quorvane::GameOptions& options, Clock::time_point programStart) {
    constexpr double kFrame = 1.0 / 60.0;
    constexpr int kMostCatchUp = 4;
    quorvane::Game game(options, "Boot");
    const double built = SecondsSince(programStart);
    std::map<std::string, std::pair<double, double>> reached;  // scene: wall and game time when it first ran
    auto last = Clock::now();
    double backlog = 0;
    while (true) {
        const std::string scene = game.World().SceneName();
        if (!reached.count(scene)) reached[scene] = {SecondsSince(programStart), game.World().GetTime().realTime};
        if (scene == "MainGame" && quorvane::Modules::statusGame == quorvane::StatusGame::menu) break;
        if (SecondsSince(programStart) > 120) {
            std::printf("no menu after 120 s\n");
            return 3;
        }
        const auto now = Clock::now();
        backlog += std::chrono::duration<double>(now - last).count();
        last = now;
        if (backlog < kFrame) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - backlog));
            continue;
        }
        const int frames = std::min(kMostCatchUp, static_cast<int>(backlog / kFrame));
        for (int i = 0; i < frames; ++i) game.Frame(i == frames - 1);
        backlog = std::min(backlog - frames * kFrame, kFrame);
    }
    game.Frame(true);  // the menu's first picture
    glFinish();
    const double wall = SecondsSince(programStart);
    const double waits = game.World().GetTime().realTime;
    const double work = wall - waits;
    std::printf("program start to its first frame  %.2f s\n", built);
    for (const auto& [scene, at] : reached)
        std::printf("scene %-9s from %.2f s (game time %.2f s)\n", scene.c_str(), at.first, at.second);
    std::printf("start to menu   %.2f s, of which the start-up's timers and pacing %.2f s\n", wall, waits);
    std::printf("work beyond the waits %.2f s (budget %.1f: %s)\n", work, kStartupWorkBudgetSeconds,
                Verdict(work <= kStartupWorkBudgetSeconds));
    std::printf("{\"start_to_menu_s\": %.3f, \"waits_s\": %.3f, \"work_s\": %.3f}\n", wall, waits, work);
    return work <= kStartupWorkBudgetSeconds ? 0 : 3;
}

/// Every node's name with its count, for finding what grows.
void CountNames(const engine::Node& node, std::map<std::string, long>& names) {
    ++names[node.name];
    for (const auto& child : node.Children()) CountNames(*child, names);
}

std::map<std::string, long> NodeCensus(quorvane::Game& game) {
    std::map<std::string, long> names;
    for (const auto& root : game.World().Roots()) CountNames(*root, names);
    return names;
}

int BenchMemory(quorvane::GameOptions& options, const BenchOptions& bench) {
    quorvane::Game game(options, "Boot");
    drive::Driver driver(game, options.seed);
    BootIntoRun(driver);
    struct Sample {
        double residentMb;
        size_t nodes;
    };
    std::vector<Sample> minutes;
    std::map<std::string, long> censusAtFirst;
    size_t seconds = 0;
    const PlayFigures figures =
        Play(game, driver, false, static_cast<size_t>(bench.minutes) * 60 * kFramesPerSecond, [&] {
            if (++seconds % 60 != 0) return;
            minutes.push_back({ResidentMegabytes(), game.World().NodeCount()});
            std::printf("minute %2zu: %.1f MB resident, %zu nodes\n", minutes.size(), minutes.back().residentMb,
                        minutes.back().nodes);
            std::fflush(stdout);
            if (minutes.size() == kFirstMinuteCounted) censusAtFirst = NodeCensus(game);
        });
    if (minutes.size() <= kFirstMinuteCounted) {
        std::printf("too short: at least %d minutes are needed\n", kFirstMinuteCounted + 1);
        return 3;
    }
    const Sample first = minutes[kFirstMinuteCounted - 1], lastSample = minutes.back();
    const double residentGrowth = 100 * (lastSample.residentMb / first.residentMb - 1);
    const double nodeGrowth = 100 * (static_cast<double>(lastSample.nodes) / static_cast<double>(first.nodes) - 1);
    std::printf("%d runs, %d revives\n", figures.runs, figures.revives);
    std::printf(
        "minute %d to %zu: resident %.1f -> %.1f MB (%+.2f %%), nodes %zu -> %zu (%+.2f %%); budget %.0f %%: %s\n",
        kFirstMinuteCounted, minutes.size(), first.residentMb, lastSample.residentMb, residentGrowth, first.nodes,
        lastSample.nodes, nodeGrowth, kGrowthBudgetPercent,
        Verdict(residentGrowth < kGrowthBudgetPercent && nodeGrowth < kGrowthBudgetPercent));
    std::vector<std::pair<long, std::string>> grown;
    for (const auto& [name, count] : NodeCensus(game)) {
        const auto before = censusAtFirst.find(name);
        const long delta = count - (before == censusAtFirst.end() ? 0 : before->second);
        if (delta != 0) grown.emplace_back(delta, name);
    }
    std::sort(grown.begin(), grown.end(),
              [](const auto& a, const auto& b) { return std::abs(a.first) > std::abs(b.first); });
    for (size_t i = 0; i < grown.size() && i < 10; ++i)
        std::printf("  %+ld nodes named \"%s\"\n", grown[i].first, grown[i].second.c_str());
    std::printf("{\"minutes\": %zu, \"rss_growth_pct\": %.3f, \"node_growth_pct\": %.3f}\n", minutes.size(),
                residentGrowth, nodeGrowth);
    return residentGrowth < kGrowthBudgetPercent && nodeGrowth < kGrowthBudgetPercent ? 0 : 3;
}

/// Takes the benchmark's own options out of the arguments; the rest are the driver's. False for a bad value.
bool TakeBenchOptions(std::vector<char*>& args, BenchOptions& bench) {
    using Mode = BenchOptions::Mode;
    const std::pair<const char*, Mode> modes[] = {
        {"--draw-compare", Mode::DrawCompare}, {"--startup", Mode::Startup}, {"--memory", Mode::Memory}};
    for (size_t i = 1; i < args.size();) {
        const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
        bool taken = false;
        for (const auto& [flag, mode] : modes) {
            if (std::strcmp(args[i], flag) != 0) continue;
            bench.mode = mode;
            args.erase(at);
            taken = true;
        }
        if (taken) continue;
        if (std::strcmp(args[i], "--no-draw") == 0) {
            bench.draw = false;
            args.erase(at);
        } else if (std::strcmp(args[i], "--play-seconds") == 0 && i + 1 < args.size()) {
            bench.playSeconds = std::atof(args[i + 1]);
            args.erase(at, at + 2);
        } else if (std::strcmp(args[i], "--minutes") == 0 && i + 1 < args.size()) {
            bench.minutes = std::atoi(args[i + 1]);
            args.erase(at, at + 2);
        } else {
            ++i;
        }
    }
    return bench.playSeconds > 0 && bench.minutes > 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto programStart = Clock::now();
    std::vector<char*> args(argv, argv + argc);
    BenchOptions bench;
    if (!TakeBenchOptions(args, bench)) {
        std::fprintf(stderr, "quorvane-bench: --play-seconds and --minutes take a positive number\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return quorvane::Launch(static_cast<int>(args.size()), args.data(), true, "quorvane-bench",
                            [&bench, programStart](quorvane::GameOptions& options) {
                                switch (bench.mode) {
                                    case BenchOptions::Mode::DrawCompare:
                                        return BenchDrawCompare(options, bench);
                                    case BenchOptions::Mode::Startup:
                                        return BenchStartup(options, programStart);
                                    case BenchOptions::Mode::Memory:
                                        return BenchMemory(options, bench);
                                    case BenchOptions::Mode::Play:
                                        break;
                                }
                                return BenchPlay(options, bench);
                            });
}
