/*
 * Checks that a key-value store keeps its values through restarts, kills, damaged files and a full
 * disk. The usual pattern is a store in an inner scope, whose destructor flushes it, followed by a
 * second store on the same file that shows what reached the disk. Where a process must be killed
 * or limited, a forked child does the writing and the parent waits for it before judging the
 * outcome. Each TempFolder is declared before the stores that use it, so it is removed only after
 * they have closed.
 */
#include "engine/platform/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Binary mode keeps the bytes exact for comparison. A file that can't be opened reads as an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file when
// this returns.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Looks only at the folder's top level. Directory order is unspecified, so callers should check
// the count before picking an entry.
std::vector<std::filesystem::path> SetAsideFiles(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("store.db.damaged-")) found.push_back(entry.path());
    return found;
}

size_t LogLinesContaining(std::string_view text) {
    const auto lines = RecentLogLines();
    return std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.find(text) != line.npos; });
}

TEST(KeyValueStore, ValuesSurviveARestart) {
    TempFolder folder;
    // The "nested" folder doesn't exist yet, so opening the store has to create it.
    const auto file = folder / "nested/store.db";
    // The quote would end a string literal if the key were pasted into an SQL statement. Key and
    // value must both come back unchanged.
    const std::string hostileKey = "k'); DROP TABLE entries; --";
    {
        KeyValueStore store(file);
        store.SetString("name", "Ünïcode ✓ and \"quotes\"");
        store.SetString(hostileKey, "x'); DELETE FROM entries; --");
        store.SetString("empty", "");
        store.SetInt("coins", INT_MAX);
        store.SetInt("debt", -42);
        store.SetString("gone", "soon");
        // Puts "gone" and the first "coins" on disk, so the delete and the overwrite below must
        // change saved entries and not just cancel pending ones.
        ASSERT_TRUE(store.Flush());
        store.Delete("gone");
        store.SetInt("coins", 7);  // the destructor flushes the rest
    }
    KeyValueStore store(file);
    EXPECT_TRUE(store.Persistent());
    EXPECT_EQ(store.GetString("name"), "Ünïcode ✓ and \"quotes\"");
    EXPECT_EQ(store.GetString(hostileKey), "x'); DELETE FROM entries; --");
    EXPECT_TRUE(store.Has("empty"));
    // An empty string is a stored value, distinct from a missing key, so the fallback must not be
    // used.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_EQ(store.GetInt("debt"), -42);
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(store.GetString("gone", "default"), "default");
}

TEST(KeyValueStore, AKeyHoldsOneKindOfValue) {
    TempFolder folder;
    KeyValueStore store(folder / "store.db");
    store.SetString("count", "12");
    // The text "12" is not converted: reading it as the other kind gives the fallback. The later
    // SetInt replaces the string, so the same then holds the other way round.
    EXPECT_EQ(store.GetInt("count", -1), -1);
    store.SetInt("count", 12);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("count"), 12);
}

TEST(KeyValueStore, DeleteAllClearsTheFileButKeepsLaterWritesOfTheSameFlush) {
    TempFolder folder;
    const auto file = folder / "store.db";
    {
        KeyValueStore store(file);
        store.SetString("old", "1");
        // Without this flush "old" would never reach the file, and DeleteAll would have only
        // pending values to clear.
        store.Flush();
        store.DeleteAll();
        // Written after DeleteAll but saved by the same destructor flush, so the clearing must be
        // applied first or this value would be lost.
        store.SetString("new", "2");
        EXPECT_FALSE(store.Has("old"));
    }
    KeyValueStore store(file);
    EXPECT_FALSE(store.Has("old"));
    EXPECT_EQ(store.GetString("new"), "2");
}

// A child writes pairs (a value and its copy) plus a generation counter, flushing after each round, as fast as it
// can; it is killed at a random moment. After every kill each pair must be whole and of the same generation.
TEST(KeyValueStore, AFlushLandsWholeOrNotAtAllWhenTheProcessIsKilled) {
    constexpr int kKills = 60;
    constexpr int kPairs = 16;
    const std::string padding(400, 'p');  // several pages per flush, so a kill can land inside one
    // Generation 3 of pair 5 gives "3:5" followed by the padding, so a value left from another
    // round or stored under the wrong key can't pass for the right one.
    auto valueOf = [&](int generation, int pair) {
        return std::to_string(generation) + ":" + std::to_string(pair) + padding;
    };

    TempFolder folder;
    const auto file = folder / "store.db";
    std::mt19937 random(1234);
    int lastGeneration = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // The child sends one byte through this pipe after its first flush, so it is never killed
        // before it has saved a new generation.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has the kernel kill the child if the parent dies first; its loop has no end of its
            // own.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            KeyValueStore store(file);
            // Carries on from what the previous child saved, so generations keep rising across
            // kills.
            for (int generation = store.GetInt("generation") + 1;; ++generation) {
                for (int pair = 0; pair < kPairs; ++pair) {
                    const std::string key = "pair" + std::to_string(pair);
                    store.SetString(key, valueOf(generation, pair));
                    store.SetString(key + "mh", valueOf(generation, pair));
                }
                store.SetInt("generation", generation);
                store.Flush();
                // Signals once: after the byte is sent the descriptor becomes -1 and later rounds
                // skip this.
                if (ready[1] >= 0 && write(ready[1], "x", 1) == 1) {
                    close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        // With the parent's copy of the write end open, the read below would block forever if the
        // child died before writing. Closed, it returns 0 and "started" is false.
        close(ready[1]);
        char signal = 0;
        const bool started = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        // The child must be gone before the parent opens the same file. The assertion on "started"
        // waits until after this, so a failure leaves no child running.
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(started);

        KeyValueStore store(file);
        const int generation = store.GetInt("generation");
        // Strictly greater, because at least one flush finished before the byte arrived. This
        // catches a finished flush that was lost, where the pairs below catch a torn one.
        ASSERT_GT(generation, lastGeneration) << "kill " << kill;
        lastGeneration = generation;
        for (int pair = 0; pair < kPairs; ++pair) {
            const std::string key = "pair" + std::to_string(pair);
            ASSERT_EQ(store.GetString(key), valueOf(generation, pair)) << "kill " << kill;
            ASSERT_EQ(store.GetString(key + "mh"), valueOf(generation, pair)) << "kill " << kill;
        }
    }
    // A kill must not make the next opening take the file for damaged.
    EXPECT_TRUE(SetAsideFiles(folder).empty());
}

TEST(KeyValueStore, ADamagedFileIsSetAsideAndAFreshStoreBegins) {
    auto garbledPages = [](const std::filesystem::path& file) {
        {
            KeyValueStore store(file);
            // Over 50,000 bytes of values, so the file reaches well past the 4096 bytes that are
            // left intact below.
            for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
        std::string bytes = ReadFile(file);
        std::fill(bytes.begin() + 4096, bytes.end(), '\x5a');  // every page but the header page
        WriteFile(file, bytes);
    };
    auto notADatabase = [](const std::filesystem::path& file) { WriteFile(file, std::string(5000, 'j')); };

    const std::function<void(const std::filesystem::path&)> damages[] = {garbledPages, notADatabase};
    for (const auto& damage : damages) {
        TempFolder folder;
        const auto file = folder / "store.db";
        damage(file);
        // Taken before a store opens the file, to prove later that it was set aside byte for byte.
        const std::string damagedBytes = ReadFile(file);
        SetLogQuiet(true);
        {
            KeyValueStore store(file);
            EXPECT_TRUE(store.Persistent());
            EXPECT_FALSE(store.Has("key1"));
            store.SetString("fresh", "yes");
        }
        SetLogQuiet(false);
        // The replacement must be a sound file itself: it reopens with its value, and the count
        // below stays at one.
        KeyValueStore reopened(file);
        EXPECT_EQ(reopened.GetString("fresh"), "yes");
        const auto aside = SetAsideFiles(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), damagedBytes);
    }
}

TEST(KeyValueStore, AFolderThatCantBeMadeKeepsValuesInMemory) {
    TempFolder folder;
    // A plain file in the folder's place blocks its creation even for root, whom missing
    // permissions would not stop.
    WriteFile(folder / "blocker", "a file where the folder should be");
    SetLogQuiet(true);
    KeyValueStore store(folder / "blocker/store.db");
    SetLogQuiet(false);
    EXPECT_FALSE(store.Persistent());
    store.SetInt("coins", 5);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetInt("coins"), 5);
}

// A full disk, made real with a file-size limit of 0 in a child: flushes fail, the values live on in memory, the
// saved ones stay on disk, the failure is logged once, and the store writes again once there is room.
TEST(KeyValueStore, AFullDiskKeepsTheGameGoingAndWhatWasSaved) {
    TempFolder folder;
    const auto file = folder / "store.db";
    {
        KeyValueStore store(file);
        store.SetString("coins", "100");
    }
    // The file-size limit and the ignored signal apply to the whole process, so they are set in a
    // child and leave the other tests alone.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetLogQuiet(true);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        KeyValueStore store(file);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops to 0. Keeping the hard limit lets the child raise it again
        // without privileges.
        const rlimit full{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);

        store.SetString("coins", "250");
        bool ok = !store.Flush() && !store.Flush() && !store.Persistent() && store.GetString("coins") == "250";
        ok = ok && LogLinesContaining("can't be written") == 1;
        // A second store reads the file and not the first one's memory, so it must still see the
        // last saved value.
        ok = ok && KeyValueStore(file).GetString("coins") == "100";

        setrlimit(RLIMIT_FSIZE, &limit);
        // Nothing sets "coins" again, so this flush must write the 250 held in memory since the
        // failed ones.
        ok = ok && store.Flush() && store.Persistent() && KeyValueStore(file).GetString("coins") == "250";
        // Leaves without running destructors: the child's copy of the TempFolder would otherwise
        // delete the folder.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace engine
