// The whole game killed while it saves, and started again: every saved value must come back as it was before the
// kill or as it was being written, never as a fresh install's default.
//
// Each round forks a child that starts the real game on the same data folder, boots to the menu, reports what the
// saved game gave it, and then saves one generation of values after another through the game's own writers, each
// writer flushing on its own as it does in play. The parent kills the child with SIGKILL at a random moment during
// those saves; the next round's start is the restart that is checked.
//
// QUORVANE_KILLS sets the number of kills (default 8, a few seconds each).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/platform/temp_folder.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "state/game_types.h"
#include "state/modules.h"

namespace quorvane {
namespace {

constexpr int kDefaultKills = 8;
constexpr int kMenuFrames = 60 * 60;
constexpr int kReplyMilliseconds = 120'000;
constexpr int kMostKillDelayMicroseconds = 30'000;
constexpr int kGenerationsPerFrame = 20;

/// One saved value: how a generation is put into the game's field, how it is read back, and its writer. The
/// offsets keep every generation apart from the value's default.
struct Tracked {
    const char* name;
    void (*set)(int generation);
    int (*get)();
    void (*save)();
};

const std::vector<Tracked>& TrackedValues() {
    static const std::vector<Tracked> values = {
        {"coins", [](int g) { Modules::totalCoin = g; }, [] { return Modules::totalCoin; }, &Modules::SaveCoin},
        {"keys", [](int g) { Modules::totalKey = g; }, [] { return Modules::totalKey; }, &Modules::SaveKey},
        {"hoverboards", [](int g) { Modules::totalSkis = 10 + g; }, [] { return Modules::totalSkis - 10; },
         &Modules::SaveSkis},
        {"head starts", [](int g) { Modules::totalHeadStart = 10 + g; }, [] { return Modules::totalHeadStart - 10; },
         &Modules::SaveHeadStart},
        {"score boosters", [](int g) { Modules::totalScoreBooster = g; }, [] { return Modules::totalScoreBooster; },
         &Modules::SaveScoreBooster},
        {"wheel spins", [](int g) { Modules::totalWheelSpin = g; }, [] { return Modules::totalWheelSpin; },
         &Modules::SaveSpinWheel},
        {"best score", [](int g) { Modules::totalScore = static_cast<float>(1000 + g); },
         [] { return static_cast<int>(Modules::totalScore) - 1000; }, &Modules::SaveScore},
        {"liked ids",
         [](int g) {
             Modules::listIDLike = {"id", std::to_string(g)};
         },
         [] { return Modules::listIDLike.size() == 2 ? std::atoi(Modules::listIDLike[1].c_str()) : 0; },
         &Modules::SaveListIDLike},
        {"social flag", [](int g) { Modules::bonusFacebook = "n" + std::to_string(g); },
         [] { return Modules::bonusFacebook.starts_with("n") ? std::atoi(Modules::bonusFacebook.c_str() + 1) : 0; },
         &Modules::SaveBonusFacebook},
    };
    return values;
}

void Send(int fd, const std::string& line) {
    for (size_t sent = 0; sent < line.size();) {
        const ssize_t n = write(fd, line.data() + sent, line.size() - sent);
        if (n <= 0) _exit(3);
        sent += static_cast<size_t>(n);
    }
}

/// The child: the game from its start to the menu, then saves until it is killed. Never returns.
[[noreturn]] void PlayAndSave(const std::filesystem::path& dataDir, int report) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::SetLogQuiet(true);
    GameOptions options;
    options.dataDir = dataDir.string();
    options.headless = true;
    options.seed = 11;
    options.server = "http://127.0.0.1:9";  // nothing listens: the game plays offline
    Game game(options);
    for (int frame = 0; frame < kMenuFrames; ++frame) {
        if (game.World().SceneName() == "MainGame" && Modules::statusGame == StatusGame::menu) break;
        game.Frame(false);
    }
    if (game.World().SceneName() != "MainGame") _exit(4);

    std::ostringstream loaded;
    loaded << "loaded";
    int newest = 0;
    for (const auto& value : TrackedValues()) {
        loaded << ' ' << value.get();
        newest = std::max(newest, value.get());
    }
    Send(report, loaded.str() + "\n");

    for (int generation = newest + 1;; ++generation) {
        for (const auto& value : TrackedValues()) {
            value.set(generation);
            value.save();
        }
        if (generation == newest + 1) Send(report, "saving\n");
        if (generation % kGenerationsPerFrame == 0) game.Frame(false);
    }
}

/// Reads one line from the child; empty when it closed the pipe or said nothing in time.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (true) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, kReplyMilliseconds) <= 0) return {};
        if (read(fd, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line.push_back(c);
    }
}

std::vector<int> ParseLoaded(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    std::vector<int> values;
    for (int v = 0; in >> v;) values.push_back(v);
    return word == "loaded" ? values : std::vector<int>{};
}

/// Values written in order, generation after generation, and cut off anywhere: a run of one generation followed by
/// a run of the one before. Returns what is wrong, or empty.
std::string CheckOldOrNew(const std::vector<int>& generations, int committedAtLeast) {
    const auto& tracked = TrackedValues();
    if (generations.size() != tracked.size()) return "the restart reported " + std::to_string(generations.size());
    for (size_t i = 0; i < generations.size(); ++i) {
        if (generations[i] < committedAtLeast)
            return std::string(tracked[i].name) + " came back as generation " + std::to_string(generations[i]) +
                   ", older than " + std::to_string(committedAtLeast) + " (a default, or a lost save)";
        if (i > 0 && (generations[i] > generations[i - 1] || generations[i] < generations[i - 1] - 1))
            return std::string(tracked[i].name) + " is of generation " + std::to_string(generations[i]) + " beside " +
                   tracked[i - 1].name + " of " + std::to_string(generations[i - 1]);
    }
    if (generations.front() > generations.back() + 1) return "the values span more than two generations";
    return {};
}

int KillsWanted() {
    const char* text = std::getenv("QUORVANE_KILLS");
    const int kills = text ? std::atoi(text) : 0;
    return kills > 0 ? kills : kDefaultKills;
}

TEST(KillWhileSaving, EveryValueComesBackOldOrNewNeverTheDefault) {
    engine::testing::TempFolder folder;
    const auto dataDir = folder / "data";
    std::mt19937 random(20261229);
    const int kills = KillsWanted();
    int committed = 0;  // the generation known to be whole on disk before the last kill
    for (int round = 0; round <= kills; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            PlayAndSave(dataDir, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        const std::vector<int> loaded = ParseLoaded(ReadLine(pipeEnds[0]));
        const bool saving = round < kills && ReadLine(pipeEnds[0]) == "saving";
        if (saving) usleep(std::uniform_int_distribution<useconds_t>(0, kMostKillDelayMicroseconds)(random));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipeEnds[0]);

        ASSERT_FALSE(loaded.empty()) << "round " << round << ": the game did not reach the menu";
        if (round > 0) {
            const std::string fault = CheckOldOrNew(loaded, committed);
            ASSERT_TRUE(fault.empty()) << "after kill " << round << ": " << fault;
        }
        if (round < kills) {
            ASSERT_TRUE(saving) << "round " << round << ": the game did not start saving";
        }
        committed = *std::max_element(loaded.begin(), loaded.end()) + 1;
    }
    // A fresh install starts every value at generation 0; the last start came back far beyond it.
    EXPECT_GE(committed, kills);
    std::vector<std::filesystem::path> setAside;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        if (entry.path().filename().string().find("damaged") != std::string::npos) setAside.push_back(entry.path());
    EXPECT_TRUE(setAside.empty()) << "a kill left a store that had to be set aside";
}

}  // namespace
}  // namespace quorvane
