// The whole start-up on the headless game: the boot page, the loading scene and the main scene, on a data folder
// of the test's own, once or twice as a player would start the game again.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "../../engine/net/local_server.h"
#include "../../engine/platform/temp_folder.h"
#include "driver.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/permissions.h"
#include "engine/platform/platform_services.h"
#include "engine/render/display.h"
#include "engine/ui/dynamic_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "startup_fixture.h"
#include "state/saved_keys.h"
#include "state/startup/video_player.h"
#include "texts/all_languages.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;

// Runs the complete game on a folder that outlives it, so a test can quit and start again on the
// same files. The usual order is Start, run to a scene, check the static state, Quit.
class GameStart : public StateTest {
protected:
    // The game goes before the base class clears the shared state, so no running scene is left to
    // use it.
    void TearDown() override {
        game.reset();
        StateTest::TearDown();
    }

    // The seed and the date are fixed, so each start runs under the same conditions. The new game
    // is built before the assignment destroys an old one, so call Quit first; otherwise two games
    // would overlap on the same static state.
    void Start(const fs::path& dataDir, int width = 480, int height = 800) {
        GameOptions options;
        options.dataDir = dataDir.string();
        options.headless = true;
        options.seed = 7;
        options.now = ParseIsoDate("2026-01-05T12:00:00");
        options.windowWidth = width;
        options.windowHeight = height;
        options.server = server;
        game = std::make_unique<Game>(options);
    }

    /// Runs frames until the scene is up; false after `seconds` of game time.
    bool RunUntilScene(const std::string& name, double seconds = 30) {
        // Game time is counted as sixty frames a second, so the default of 30 seconds allows 1800
        // frames. The name is tested before each frame, and a scene that is already up costs none;
        // the test after the loop covers the last frame.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (game->World().SceneName() == name) return true;
            game->Frame(false);
        }
        return game->World().SceneName() == name;
    }

    void RunSeconds(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) game->Frame(false);
    }

    /// The game is closed, and every value the program holds goes back to how it is at a new start.
    void Quit() {
        // The game is closed while its static values are still intact, and only then are they
        // reset. The data folder is left alone, which is what the next Start reads.
        game.reset();
        RestartProgram();
    }

    // Both callers use this with no game open on the folder. The flush puts the edit on disk
    // before the next Start reads the file.
    static void EditStore(const fs::path& dataDir, const std::function<void(engine::KeyValueStore&)>& edit) {
        engine::KeyValueStore file(engine::DataFiles::Store(dataDir));
        edit(file);
        file.Flush();
    }

    // Declared before the game, so the folder is destroyed after it.
    engine::testing::TempFolder folder;
    std::string server;
    std::unique_ptr<Game> game;
};

TEST_F(GameStart, AFirstLaunchReachesTheMainSceneWithTheRegistryAliveAndTheDefaults) {
    Start(folder.Path());
    ASSERT_TRUE(RunUntilScene("MainGame"));
    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_FLOAT_EQ(Modules::totalScore, 100);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::codeSkisUse, "003");
    EXPECT_EQ(Modules::gameGuide, "YES");
    // What the registry published lives on into the main scene.
    EXPECT_NE(game->World().Find("Resources"), nullptr);
    ASSERT_EQ(Modules::audioSource.size(), 8u);
    // A pool of the right size could still hold references to nothing, so each one is tested as
    // well.
    for (const NodeRef& source : Modules::audioSource) EXPECT_TRUE(source);
    EXPECT_TRUE(Modules::listResources);
    EXPECT_TRUE(Modules::skyNormal);
    EXPECT_TRUE(Modules::audioBGMenu);
    EXPECT_EQ(Modules::iconAvatarNull, "scenes/boot/avatar_null.svg");
    EXPECT_EQ(AllLanguages::listFontLangA.size(), 11u);
    EXPECT_EQ(AllLanguages::listIconLang.size(), 11u);
    EXPECT_EQ(Modules::fbLinkAvatar, Modules::linkAvatarNull + "001.jpg");

    // Every picture it names is there.
    std::vector<std::string> pictures = {Modules::iconHeadStart, Modules::iconScoreBooster, Modules::iconWorld,
                                         Modules::iconAvatarNull};
    // The lists are added to the single pictures, so that one loop can look for all the files
    // under the asset root.
    for (const auto* list :
         {&Modules::listIconItem, &Modules::listIconBonus, &Modules::listBadge, &AllLanguages::listIconLang})
        pictures.insert(pictures.end(), list->begin(), list->end());
    // The sizes need a check of their own, because a list that is empty or too short would pass
    // the search for files.
    EXPECT_EQ(Modules::listIconItem.size(), 8u);
    EXPECT_EQ(Modules::listIconBonus.size(), 7u);
    EXPECT_EQ(Modules::listBadge.size(), 7u);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(fs::is_regular_file(fs::path(engine::AssetRoot()) / picture)) << picture;
}

TEST_F(GameStart, EverySoundSlotHasItsOwnKindOfSound) {
    Start(folder.Path());
    ASSERT_TRUE(RunUntilScene("MainGame"));
    // Music and engines loop (they come out in stereo); everything else plays once.
    const std::pair<const char*, const ClipRef*> music[] = {{"run", &Modules::audioBackgrond},
                                                            {"bonus road", &Modules::audioRoadBonus},
                                                            {"temple", &Modules::audioTempleRun},
                                                            {"menu", &Modules::audioBGMenu},
                                                            {"open box", &Modules::audioBGOpenBox},
                                                            {"wheel", &Modules::audioBGWheelSpin},
                                                            {"double coins", &Modules::audioDiamondFrenzy}};
    // Clips are told apart by address: two slots that share one clip count once.
    std::set<const engine::SoundClip*> tunes;
    for (const auto& [slot, clip] : music) {
        // The pointer is used on the next line, so an empty slot has to end the test here.
        ASSERT_TRUE(*clip) << slot;
        EXPECT_EQ((*clip)->Channels(), 2) << slot;
        tunes.insert(clip->get());
    }
    ASSERT_FALSE(Modules::audioDeliveryBag.empty());
    for (const ClipRef& clip : Modules::audioDeliveryBag) {
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Channels(), 2);
        tunes.insert(clip.get());
    }
    // There are 7 music slots, so 8 distinct tunes are expected. However many clips
    // audioDeliveryBag holds, together they must add exactly one tune that no music slot uses.
    EXPECT_EQ(tunes.size(), std::size(music) + 1) << "every place in the game has a tune of its own";
    ASSERT_TRUE(Modules::audioBoatRun);
    EXPECT_EQ(Modules::audioBoatRun->Channels(), 2);

    const ClipRef* effects[] = {
        &Modules::audioButton,        &Modules::audioTapPlay,       &Modules::audioOpenBox,
        &Modules::audioShowMessage,   &Modules::audioBuyCoin,       &Modules::audioUpgrade,
        &Modules::audioTaskDone,      &Modules::audioSurprise,      &Modules::audioSwipeMove,
        &Modules::audioSwipeUp,       &Modules::audioSwipeDown,     &Modules::audioSneakerLeft,
        &Modules::audioSneakerRight,  &Modules::audioSneakerJump,   &Modules::audioTrapoline,
        &Modules::audioCollider,      &Modules::audioColliderDie,   &Modules::audioBrokenGlass,
        &Modules::audioTrapClose,     &Modules::audioUpSkis,        &Modules::audioSkisJumpStart,
        &Modules::audioParColSkis,    &Modules::audioBoatSwipeMove, &Modules::audioBoatSpeedUp,
        &Modules::audioBoatDown,      &Modules::audioBoatJump,      &Modules::audioPickSpinWheel,
        &Modules::audioChallMissDone, &Modules::audioBonusText,     &Modules::audioEatBonusBox,
        &Modules::audioParReborn,     &Modules::audioKeyReborn,     &Modules::audioRocket,
        &Modules::audioCable,         &Modules::audioJetBall,       &Modules::audioJetpackStart};
    // The list has 36 slots and at least 35 distinct clips are required, so there is room for a
    // single shared pair. Adding another slot that shares a sound would fail the check.
    std::set<const engine::SoundClip*> distinct;
    for (const ClipRef* clip : effects) {
        ASSERT_TRUE(*clip);
        EXPECT_EQ((*clip)->Channels(), 1) << (*clip)->Name();
        distinct.insert(clip->get());
    }
    // A few slots share a sound on purpose (the jetpack's two take-offs); the rest are heard apart.
    EXPECT_GE(distinct.size(), std::size(effects) - 1);
    // The chaser calls once per language, and a missed catch has a voice of each kind.
    for (const ClipList* calls : {&Modules::audioPoStart, &Modules::audioPoNear, &Modules::audioPoFar})
        EXPECT_EQ(calls->size(), 11u);
    for (const ClipList* voices : {&Modules::audioMissCatchMale, &Modules::audioMissCatchFemale}) {
        ASSERT_FALSE(voices->empty());
        for (const ClipRef& clip : *voices) EXPECT_TRUE(clip);
    }
    // Comparing the first voices is enough to notice both lists being filled with the same sounds.
    EXPECT_NE(Modules::audioMissCatchMale.front(), Modules::audioMissCatchFemale.front());
}

TEST_F(GameStart, TheMenuShowsThePlayersBadgeAndSwapsItForTheBadgeOfANewBest) {
    Start(folder.Path());
    ASSERT_TRUE(RunUntilScene("MainGame"));
    RunSeconds(0.5);
    const engine::Node* badge =
        game->World().Find("containMainGame/CamContent/ParentCam/MainCamera/Canvas/Menu/Me/IconMe/Badge");
    ASSERT_NE(badge, nullptr);
    // The image is kept across the reset below, so the menu has to update this component and may
    // not replace it with a new one.
    const auto* image = badge->Get<engine::Image>();
    EXPECT_FALSE(image->Enabled()) << "a best of 100 earns no badge";

    // The new score alone does not change the picture; the menu takes it up when ResetGame runs. A
    // best of 60000 earns the badge at index 3, the fourth of seven.
    Modules::totalScore = 60000;
    ASSERT_NE(ui::MainPage(), nullptr);
    ui::MainPage()->ResetGame();
    RunSeconds(1);
    ASSERT_EQ(Modules::listBadge.size(), 7u);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->sprite, Modules::listBadge[3]);
}

// Four starts on two folders. The first saves three values and the second reads them back. The
// third runs on a copy of the store without the device identifier and falls back to the defaults.
// The fourth returns to the first folder after the coin entry alone was changed from outside.
TEST_F(GameStart, SavedValuesComeBackAfterARestartButNotEditedOnesNorOnAnotherDevice) {
    Start(folder.Path());
    ASSERT_TRUE(RunUntilScene("MainGame"));
    Modules::totalCoin = 1234;
    Modules::SaveCoin();
    Modules::totalScore = 5678;
    Modules::SaveScore();
    Modules::codeSkisUse = "018";
    Modules::SaveSkisHero();
    Quit();

    Start(folder.Path());
    ASSERT_TRUE(RunUntilScene("MainGame"));
    EXPECT_EQ(Modules::totalUseGame, 2);
    EXPECT_EQ(Modules::totalCoin, 1234);
    EXPECT_FLOAT_EQ(Modules::totalScore, 5678);
    EXPECT_EQ(Modules::codeSkisUse, "018");
    Quit();

    // The same store without its device identifier: another device, whose cipher key differs.
    engine::testing::TempFolder other;
    fs::copy_file(engine::DataFiles::Store(folder.Path()), engine::DataFiles::Store(other.Path()));
    Start(other.Path());
    ASSERT_TRUE(RunUntilScene("MainGame"));
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_FLOAT_EQ(Modules::totalScore, 100);
    EXPECT_EQ(Modules::codeSkisUse, "003");
    // The copied store carried the count of 2 from the second start, and this start adds one.
    EXPECT_EQ(Modules::totalUseGame, 3);  // a plain counter, not a verified value
    Quit();

    // SetString changes only the text under the coin key, without the check that SaveCoin stores
    // for it. The load therefore does not accept 999999 and gives 0.
    EditStore(folder.Path(), [](engine::KeyValueStore& store) { store.SetString(savekey::kCoin, "999999"); });
    Start(folder.Path());
    ASSERT_TRUE(RunUntilScene("MainGame"));
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_FLOAT_EQ(Modules::totalScore, 5678);  // the values left alone still read back
}

// Both sides are halved for the larger window, 1080 by 1920 giving 540 by 960, while 720 by 1280
// is drawn at full size. The switch lies somewhere between these two sizes.
TEST_F(GameStart, LargeWindowsDrawTheWorldAtHalfResolution) {
    const struct {
        int width, height;
        glm::ivec2 scene;
    } cases[] = {{1080, 1920, {540, 960}}, {720, 1280, {720, 1280}}};
    for (const auto& [width, height, scene] : cases) {
        Start(folder.Path(), width, height);
        RunSeconds(0.1);
        // The display may not allow the window asked for, and the expected scene size would then
        // mean nothing. The skip leaves the whole test, and TearDown closes the game.
        if (game->Display().WindowSize() != glm::ivec2(width, height)) GTEST_SKIP() << "no window of that size here";
        EXPECT_EQ(game->Display().SceneSize(), scene) << width;
        Quit();
    }
}

TEST_F(GameStart, TheSplashVideoPlaysIntoItsImageWithItsSoundUnlessMusicIsOff) {
    // The round with music comes first, because the edit for the silent round stays in the shared
    // folder. The setting is accepted as written, unlike the edited coin count in the restart
    // test.
    for (const bool musicOff : {false, true}) {
        if (musicOff)
            EditStore(folder.Path(), [](engine::KeyValueStore& store) { store.SetString(savekey::kSetVolumeBG, "0"); });
        Start(folder.Path());
        // At 30 pictures a second, 1.5 seconds give about 45, so asking for more than 30 leaves
        // room for a slow start.
        RunSeconds(1.5);
        engine::Node* boot = game->World().Find("Boot");
        ASSERT_NE(boot, nullptr);
        const auto* player = boot->Get<VideoPlayer>();
        EXPECT_GT(player->FramesShown(), 30u);  // 30 frames a second, decoded as time goes
        const auto* picture = game->World().Find("Boot/Splash/Video")->Get<engine::Image>()->ShownPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 480);
        const auto* sound = boot->Get<engine::AudioSource>();
        // With music off, having no source at all and having one that does not play are equally
        // good.
        EXPECT_EQ(sound != nullptr && sound->IsPlaying(), !musicOff) << musicOff;
        Quit();
    }
}

TEST_F(GameStart, ThePermissionBoxGoesOnWhateverTheAnswersAndRemembersAFullGrant) {
    // Each round gets its own data folder, so a grant remembered in one round cannot answer for
    // the other.
    for (const bool denyOne : {true, false}) {
        engine::testing::TempFolder data;
        Start(data.Path());
        // The game keeps a pointer to this local object, so Quit has to come before the end of the
        // round.
        engine::RecordingPermissions permissions;
        if (denyOne) permissions.denied = {"location"};
        game->World().SetService<engine::Permissions>(&permissions);
        RunSeconds(0.1);
        // The box is switched on by hand, so the test does not depend on the boot page deciding to
        // show it.
        game->World().Find("Boot/Permission")->SetActive(true);
        drive::Driver driver(*game, 1);
        std::string error;
        ASSERT_TRUE(driver.Run({"tap", {"NextButtonClick"}}, error)) << error;
        EXPECT_EQ(permissions.asked, (std::vector<std::string>{"notifications", "location"}));
        // Half a second is 30 frames, so the boot page has to move on soon after the answers,
        // whether or not one was refused.
        EXPECT_TRUE(RunUntilScene("LoadData", 0.5));
        // Only a full grant sets the flag; with the location refused it stays at 0.
        EXPECT_EQ(SaveLoadData::LoadPlainInt(savekey::kBootGame, 0), denyOne ? 0 : 1) << denyOne;
        Quit();
    }
}

TEST_F(GameStart, AJapaneseSystemStartsInJapaneseFromTheBootPageOn) {
    // These variables come before LANG when a program looks up its language, so one left over from
    // the surrounding shell would hide the Japanese setting. The environment must be ready before
    // Start.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(variable);
    setenv("LANG", "ja_JP.UTF-8", 1);
    Start(folder.Path());
    // The boot page's loading box is up for one frame before the loading scene replaces it.
    engine::Node* loading = game->World().Find("Boot/Loading");
    ASSERT_NE(loading, nullptr);
    // Stepping one frame at a time and stopping at the first active one catches the box; a longer
    // run would pass over it. The limit of 180 frames is three seconds.
    for (int frame = 0; frame < 180 && !loading->ActiveSelf(); ++frame) game->Frame(false);
    ASSERT_TRUE(loading->ActiveSelf());
    const auto* wait = game->World().Find("Boot/Loading/Panel/Wait")->Get<engine::Label>();
    // Index 7 is Japanese, and the label needs both the text and the language tag to match.
    EXPECT_EQ(wait->text, AllLanguages::menuWaitMoment[7]);
    EXPECT_EQ(wait->language, "jp");
    ASSERT_TRUE(RunUntilScene("LoadData"));
    EXPECT_EQ(Modules::indexLanguage, 7);
}

// The first reply has blanks and a line break around the link, which must be trimmed. The second
// is not a web address, so the link stays empty.
TEST_F(GameStart, AStoreLinkAnsweredLateStillArrivesAndABadOneIsRefused) {
    for (const auto& [reply, expected] :
         {std::pair{"  https://store.example/quorvane\n", "https://store.example/quorvane"},
          {"file:///etc/passwd", ""}}) {
        engine::testing::LocalServer web;
        // The handler runs on the server's thread while the test reads the form, so both sides
        // take this lock.
        std::mutex formLock;
        std::string form;  // written on the server's thread
        const std::string body = reply;
        web.server.Post("/Mendrak/Tavrilo/ChangeLink.php",
                        [&](const httplib::Request& request, httplib::Response& response) {
                            {
                                // The lock is released before the delay below, so the test can see
                                // that the request has come in while the reply is still held back.
                                const std::lock_guard lock(formLock);
                                form = request.body;
                            }
                            std::this_thread::sleep_for(std::chrono::milliseconds(400));
                            response.set_content(body, "text/plain");
                        });
        const auto answered = [&] {
            const std::lock_guard lock(formLock);
            return !form.empty();
        };
        web.Start();
        server = web.Url("");
        // The wait is cut to 0.05 seconds against a reply that takes 0.4, so the loading scene is
        // reached before the answer. It is set again for each round and before Start.
        Modules::maxTime = 0.05f;  // the answer comes after the checks have stopped
        Start(folder.Path());
        ASSERT_TRUE(RunUntilScene("LoadData"));
        // The limit is measured in real time, because the server's delay does not follow the game
        // clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // For the good link the loop ends as soon as the link arrives. The refused one leaves
        // linkStoreNow empty, so that round waits the full five seconds, which gives a wrongly
        // accepted link time to show up.
        while (!answered() || Modules::linkStoreNow.empty()) {
            if (std::chrono::steady_clock::now() > deadline) break;
            // Frames keep running during the wait so that the game can take in the reply; the
            // short sleep gives the server real time to send it.
            game->Frame(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        RunSeconds(0.5);
        {
            const std::lock_guard lock(formLock);
            EXPECT_EQ(form, "index=0");
        }
        EXPECT_EQ(Modules::linkStoreNow, expected) << reply;
        Quit();
    }
}

}  // namespace
}  // namespace quorvane::test
