/*
 * Checks the services a game gets from its platform, from single parsing functions up to the
 * bundle that publishes them to a World. Parsers run through tables that mix accepted and refused
 * input. Adverts are driven by hand through Advance, so no test waits in real time. Services that
 * keep files work in a TempFolder, and a second read of the same path stands for a restart.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/world.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(DeviceId, IsMadeOnceAndKeptAcrossRestarts) {
    TempFolder folder;
    const auto file = folder / "device-id";
    const std::string first = FileDeviceId(file).Value();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(FileDeviceId(file).Value(), first);

    TempFolder other;
    EXPECT_NE(FileDeviceId(other / "device-id").Value(), first) << "another device";

    std::ofstream(file) << "x!\n";  // damaged: a new one is made and kept
    const std::string remade = FileDeviceId(file).Value();
    EXPECT_NE(remade, first);
    // A second read giving the same id shows that the new one replaced the damaged file and was
    // not just made up for one call.
    EXPECT_EQ(FileDeviceId(file).Value(), remade);

    // With a file in the folder's place the id can't be saved, yet the caller must still get one
    // of full length.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    SetLogQuiet(true);
    EXPECT_EQ(FileDeviceId(folder / "blocker/device-id").Value().size(), 32u) << "still one for this run";
    SetLogQuiet(false);
}

TEST(PlaceholderAdverts, ARewardedVideoCompletesOnlyWhenWatchedToTheEnd) {
    PlaceholderAdverts adverts;
    std::vector<bool> results;
    auto record = [&](bool completed) { results.push_back(completed); };

    adverts.ShowRewarded(record);
    EXPECT_EQ(adverts.Showing(), AdvertKind::Rewarded);
    adverts.Advance(PlaceholderAdverts::kRewardedSeconds - 1);
    EXPECT_FLOAT_EQ(adverts.SecondsLeft(), 1);
    adverts.ShowInterstitial(record);  // refused while another shows
    adverts.Advance(1);
    EXPECT_EQ(adverts.Showing(), AdvertKind::None);
    // The refused interstitial reports false at once, before the rewarded video ends, so false
    // comes first and true belongs to the video.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));

    results.clear();
    adverts.ShowRewarded(record);
    adverts.Advance(2);
    adverts.Close();
    adverts.ShowInterstitial(record);
    adverts.Close();
    EXPECT_EQ(results, (std::vector<bool>{false, true})) << "closed early; an interstitial counts once seen";
}

TEST(PlaceholderAdverts, AFinishedCallbackMayShowTheNextAdvert) {
    PlaceholderAdverts adverts;
    int shown = 0;
    // Captures itself by reference so that it can pass itself on, and must therefore outlive the
    // adverts. It runs while an advert is ending, which must already count as gone or the next
    // ShowRewarded would be refused.
    std::function<void(bool)> again = [&](bool completed) {
        if (completed && ++shown < 3) adverts.ShowRewarded(again);
    };
    adverts.ShowRewarded(again);
    // 1200 frames of 1/60 second give 20 seconds, which must cover three rewarded videos in a row.
    for (int frame = 0; frame < 60 * 20; ++frame) adverts.Advance(1.0f / 60);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(adverts.Showing(), AdvertKind::None);
}

TEST(Links, OnlyStoreAndWebLinksOpen) {
    const struct {
        const char* url;
        // The scheme matches in either case and needs something after it. A space or line break
        // refuses the link wherever it stands, even in front.
        bool opens;
    } cases[] = {
        {"market://details?id=game", true},
        {"https://example.org/a?b=c", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://x.org/a b", false},
        {"https://x.org/\n; rm -rf", false},
        {" https://x.org", false},
        {"intent://scan", false},
    };
    for (const auto& [url, opens] : cases) EXPECT_EQ(IsOpenableLink(url), opens) << url;

    RecordingLinks links;
    EXPECT_TRUE(links.Open("https://example.org"));
    // A refused link returns false and leaves no entry in the recorded list.
    EXPECT_FALSE(links.Open("file:///etc/passwd"));
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.org"});
}

TEST(SystemLanguage, LocalesBecomeLanguageNames) {
    const struct {
        const char* locale;
        // Encoding and modifier are dropped, and "_" and "-" both separate the parts. For Chinese,
        // the script (Hant) or the region (CN, TW) picks the variant, and a bare "zh" stays plain
        // "Chinese".
        const char* name;
    } cases[] = {
        {"ja_JP.UTF-8", "Japanese"},
        {"en", "English"},
        {"ca_ES@valencia", "Catalan"},
        {"pt-BR", "Portuguese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"zh_TW", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"sr_RS", "SerboCroatian"},
        {"nb_NO", "Norwegian"},
        {"hi_IN", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageNameOfLocale(locale), name) << locale;
}

TEST(Location, ComesFromTheCommandLineOrNotAtAll) {
    const struct {
        const char* text;
        // The limits themselves are valid: 90 and -180 pass, 91 and 181 don't. "nan" needs care
        // because it fails every ordered comparison, so a test for "greater than 90" alone would
        // let it through.
        std::optional<GeoPoint> point;
    } cases[] = {
        {"48.85,2.35", GeoPoint{48.85, 2.35}},
        {"-33.9, 151.2", GeoPoint{-33.9, 151.2}},
        {"+90,-180", GeoPoint{90, -180}},
        {"91,0", std::nullopt},
        {"0,181", std::nullopt},
        {"48.85", std::nullopt},
        {"a,b", std::nullopt},
        {"1,2,3", std::nullopt},
        {"nan,0", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, point] : cases) {
        const auto parsed = ParseGeoPoint(text);
        ASSERT_EQ(parsed.has_value(), point.has_value()) << text;
        // Both are empty here, so there is nothing to dereference.
        if (!parsed) continue;
        EXPECT_DOUBLE_EQ(parsed->latitude, point->latitude) << text;
        EXPECT_DOUBLE_EQ(parsed->longitude, point->longitude) << text;
    }

    FixedLocation none(std::nullopt);
    EXPECT_FALSE(none.Enabled());
    none.Start();
    EXPECT_EQ(none.Status(), LocationStatus::Failed);
    EXPECT_FALSE(none.LastFix());

    FixedLocation given(GeoPoint{10, 20});
    EXPECT_FALSE(given.LastFix()) << "no fix before the first start";
    given.Start();
    // Stopping must not discard the fix: it is read afterwards.
    given.Stop();
    ASSERT_TRUE(given.LastFix());
    EXPECT_EQ(given.LastFix()->longitude, 20);
}

TEST(AppServices, TheDataFolderFollowsTheXdgRules) {
    const char* savedXdg = getenv("XDG_DATA_HOME");
    const char* savedHome = getenv("HOME");
    // Copied before the first setenv, which may invalidate what getenv returned. From then on the
    // pointers only tell whether each variable was set.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

    setenv("HOME", "/home/player", 1);
    const struct {
        const char* xdg;
        // A relative or empty XDG_DATA_HOME is ignored in favour of the default under HOME.
        const char* folder;
    } cases[] = {
        {"/data", "/data/quorvane"},
        {"relative/data", "/home/player/.local/share/quorvane"},
        {"", "/home/player/.local/share/quorvane"},
    };
    for (const auto& [value, folder] : cases) {
        setenv("XDG_DATA_HOME", value, 1);
        EXPECT_EQ(DefaultDataFolder("quorvane"), std::filesystem::path(folder)) << value;
    }

    // A variable that was not set is removed again, not left empty. The loop uses EXPECT and not
    // ASSERT, so a failed case still reaches this cleanup.
    savedXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST(PlatformServices, KeepTheirFilesInTheDataFolderAndServeTheWorld) {
    TempFolder folder;
    World world;
    {
        PlatformServices services({folder.Path(), GeoPoint{1, 2}, true});
        services.Publish(world);
        world.Service<KeyValueStore>()->SetInt("launches", 1);
        world.Service<Vibration>()->Pulse(HapticKind::Warning);  // no device here: nothing happens
        world.Service<AppServices>()->Quit();
        EXPECT_FALSE(world.Service<AppServices>()->QuitRequested()) << "recorded, not done";
        EXPECT_TRUE(world.Service<Location>()->Enabled());
        EXPECT_EQ(world.Service<AppServices>()->DataFolder(), folder.Path());
    }
    EXPECT_EQ(KeyValueStore(DataFiles::Store(folder.Path())).GetInt("launches"), 1);
    // The test never asks for the device id, so setting up the services must have made its file.
    EXPECT_TRUE(std::filesystem::is_regular_file(DataFiles::DeviceId(folder.Path())));
}

}  // namespace
}  // namespace engine
