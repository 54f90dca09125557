/*
 * Exercises the static helpers of Modules and two components in a small world: pooled and looping
 * sounds, item models, layers, timed effects and the debug overlay. Each scene test builds its
 * nodes from JSON text, hands them to the helpers directly or through static fields such as
 * Modules::audioSource, and moves time on with Run, sixty frames to a second. Time matters as much
 * as the calls, because coin pitch, effect lifetimes and overlay updates depend on the game clock.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "startup_fixture.h"
#include "state/debug_controller.h"

namespace quorvane::test {
namespace {

class SoundHelpers : public SceneStateTest {
protected:
    void SetUp() override {
        SceneStateTest::SetUp();
        Load(R"({"node": {"name": "Pool", "children": [
            {"name": "A", "components": [{"type": "AudioSource"}]},
            {"name": "B", "components": [{"type": "AudioSource"}]}]}})");
        // Two sources are enough to fill the pool, so a third sound at the same moment finds none
        // free.
        Modules::audioSource = {world.Find("Pool/A"), world.Find("Pool/B")};
        Run(1);  // coin sounds are timed from the game clock, which starts at 0
    }

    // Nothing is checked here, so the name must be the full path of a node that has an
    // AudioSource, such as "Pool/A".
    engine::AudioSource& Source(const char* name) { return *world.Find(name)->Get<engine::AudioSource>(); }
    size_t Playing() { return world.Service<engine::AudioSystem>()->PlayingCount(); }
};

// Each coin that follows soon enough adds 0.04 to the pitch: 0.75, 0.79 and so on up to 0.95,
// where it stays. A gap of 0.6 seconds starts again at 0.75, while 0.4 still climbs to 0.79, so
// the limit lies between the two.
TEST_F(SoundHelpers, QuickCoinsClimbInPitchAndAPauseStartsAgain) {
    // The clip is shorter than the gaps between coins, so the first source is free again each time
    // and is the only one to look at.
    const auto coin = Clip("EatCoin", 0.05);
    // Seconds before each coin, and the pitch it plays at.
    const struct {
        double gap;
        float pitch;
    } coins[] = {{0, 0.75f},   {0.2, 0.79f}, {0.2, 0.83f}, {0.2, 0.87f}, {0.2, 0.91f},
                 {0.2, 0.95f}, {0.2, 0.95f}, {0.6, 0.75f}, {0.4, 0.79f}};
    for (const auto& [gap, pitch] : coins) {
        Run(gap);
        Modules::PlayAudioClipFree(coin, true);
        EXPECT_NEAR(Source("Pool/A").pitch, pitch, 1e-4f) << "after " << gap;
        EXPECT_TRUE(Source("Pool/A").IsPlaying());
    }
}

TEST_F(SoundHelpers, ACoinRightAfterAnotherIsDroppedAndKeepsThePitch) {
    // This clip outlasts the gap of 0.05 seconds. The first source is still busy when the second
    // coin comes, so a coin that was not dropped would have to play on the second source.
    const auto coin = Clip("EatCoin", 0.5);
    Modules::PlayAudioClipFree(coin, true);
    Run(0.05);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.75f);
    EXPECT_FALSE(Source("Pool/B").IsPlaying());
}

TEST_F(SoundHelpers, NothingPlaysWithEffectsOffNorWhenEverySourceIsBusy) {
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(Clip("EatCoin", 1), true);
    EXPECT_EQ(Playing(), 0u);
    // A coin that had played here would have set the pitch to 0.75, as the first coin does in the
    // test above.
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);  // not advanced

    Modules::volumeAction = 1;
    // The three sounds start in the same frame and last a second each, so none ends in time to
    // make room for the third.
    const auto first = Clip("First", 1), second = Clip("Second", 1), third = Clip("Third", 1);
    Modules::PlayAudioClipFree(first);
    Modules::PlayAudioClipFree(second);
    Modules::PlayAudioClipFree(third);
    EXPECT_EQ(Playing(), 2u);
    EXPECT_EQ(Source("Pool/A").clip, first);  // no source was taken from the sounds already playing
    EXPECT_EQ(Source("Pool/B").clip, second);
    Modules::PlayAudioClipFree(nullptr);
    Modules::audioSource.clear();
    Modules::PlayAudioClipFree(first);  // and without a pool, nothing at all
}

// The third argument selects the volume: with true the loop follows volumeBackground, which is 0
// here, and with false it does not and gets 1.
TEST_F(SoundHelpers, ALoopTakesTheVolumeOfItsKindAndReplacesTheLoopBefore) {
    engine::Node* engineNode = world.CreateNode("Engine");
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop(Clip("menu", 2), engineNode, true, false);
    auto* source = engineNode->Get<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0);

    const auto boat = Clip("BoatRun", 2);
    Modules::PlayAudioClipLoop(boat, engineNode, false, true);
    // The second call reuses the source that the first one added, so the pointer taken above stays
    // valid and the new loop does not sound over the old one.
    EXPECT_EQ(engineNode->Components().size(), 1u);
    EXPECT_EQ(source->clip, boat);
    EXPECT_FLOAT_EQ(source->volume, 1);
    EXPECT_TRUE(source->playOnAwake);
    EXPECT_TRUE(source->IsPlaying());

    Modules::StopAudioClipLoop(engineNode);
    EXPECT_FALSE(source->IsPlaying());
    // Stopping leaves the clip in place, and the source stays on the node.
    EXPECT_EQ(source->clip, boat);
    Modules::StopAudioClipLoop(world.CreateNode("Silent"));  // no source: nothing to stop
}

using SceneHelpers = SceneStateTest;

TEST_F(SceneHelpers, ItemModelsAreAttachedFoundHiddenAndRemovedByTheirSlotName) {
    engine::Node* hero =
        Load(R"({"node": {"name": "Hero", "children": [{"name": "Hips", "children": [{"name": "Feet"}]}]}})");
    // The template says where an item goes for each body code: "001" has an entry that names the
    // bone Feet, and "002" has none.
    engine::Node* board = Load(R"({"node": {"name": "Board", "components": [{"type": "ItemAddHero", "setupItem": [
        {"codeBody": "001", "nameBoneAdd": "Feet", "localPoint": [0, -0.1, 0]}]}]}})");
    // The last argument names the slot. The later calls find the model by that name, even though
    // it hangs two levels below the hero.
    engine::Node* skis = Modules::SetModelUseItem(hero, "001", board, "Skis");
    ASSERT_NE(skis, nullptr);
    EXPECT_EQ(skis->Parent(), world.Find("Hero/Hips/Feet"));
    EXPECT_EQ(Modules::SetModelUseItem(hero, "002", board, "Rocket"), nullptr);  // no placement for that body
    EXPECT_EQ(Modules::GetModelUseItem(hero, "Skis"), skis);
    EXPECT_EQ(Modules::GetChildGameObject(hero, "Skis"), skis);
    // Hiding only switches the model off and returns it; it stays attached until
    // RemoveModelUseItem.
    EXPECT_EQ(Modules::HideModelUseItem(hero, "Skis"), skis);
    EXPECT_FALSE(skis->ActiveSelf());
    Modules::RemoveModelUseItem(hero, "Skis");
    EXPECT_EQ(Modules::GetModelUseItem(hero, "Skis"), nullptr);
    // A missing hero or template is no error.
    EXPECT_EQ(Modules::SetModelUseItem(nullptr, "001", board, "Skis"), nullptr);
    EXPECT_EQ(Modules::SetModelUseItem(hero, "001", nullptr, "Skis"), nullptr);
    EXPECT_EQ(Modules::HideModelUseItem(nullptr, "Skis"), nullptr);
    Modules::RemoveModelUseItem(nullptr, "Skis");
}

TEST_F(SceneHelpers, ALayerGoesToTheWholeTreeOnlyWhenAsked) {
    engine::Node* car =
        Load(R"({"node": {"name": "Car", "children": [{"name": "Wheel", "children": [{"name": "Hub"}]}]}})");
    Modules::SetLayer(car, "WQJ-Barrier", false);
    const int barrier = world.LayerIndex("WQJ-Barrier");
    EXPECT_EQ(car->Layer(), barrier);
    // Without the flag the child keeps layer 0; the call with true below must reach the Hub, two
    // levels down.
    EXPECT_EQ(world.Find("Car/Wheel")->Layer(), 0);
    Modules::SetLayer(car, "WQJ-Night", true);
    EXPECT_EQ(world.Find("Car/Wheel/Hub")->Layer(), world.LayerIndex("WQJ-Night"));
}

/// An effect over a panel that goes into hiding while the effect lives.
constexpr const char* kEffectOverPanel = R"({"nodes": [
    {"name": "Panel", "components": [{"type": "Animator", "controller": {
      "default": "Shown",
      "states": {"Shown": {"clip": {"length": 1, "tracks": []}}, "Hidden": {"clip": {"length": 1, "tracks": []}}},
      "transitions": [{"from": "Shown", "trigger": "TriHide", "to": "Hidden"},
                      {"from": "Hidden", "trigger": "TriShow", "to": "Shown"}]}}]},
    {"name": "Pool", "children": [{"name": "A", "components": [{"type": "AudioSource"}]}]},
    {"name": "Effect", "active": false, "components": [
      {"type": "ParticleSystem", "duration": 0.5, "looping": false},
      {"type": "DestroyParticle", "timeMore": $more, "sound": "EatCoin", "hideObjects": "Panel"}]}]})";

// The particles last 0.5 seconds and timeMore adds 0.2, so the effect should end at 0.7. It is
// still there after 0.6 seconds and gone after 0.8. The panel hides when the effect starts and
// gets 0.05 seconds more to come back once it has ended.
TEST_F(SceneHelpers, AnEffectLivesForItsParticlesAndALittleMoreWhileItsPanelHides) {
    std::string text = kEffectOverPanel;
    // The marker has to be replaced before Load, since the text is not valid JSON with it; 5 is
    // its length.
    text.replace(text.find("$more"), 5, "0.2");
    Load(text);
    Modules::audioSource = {world.Find("Pool/A")};
    Run(1);  // past the first tenth of a second, in which a coin sound would be too close to the clock's start
    // The effect is inactive in the template, so it starts only now, with the pool filled and the
    // clock already moving.
    world.Find("Effect")->SetActive(true);
    Run(0.1);
    EXPECT_FLOAT_EQ(world.Find("Pool/A")->Get<engine::AudioSource>()->pitch, 0.75f);  // played as a coin
    auto* panel = world.Find("Panel")->Get<engine::Animator>();
    EXPECT_EQ(panel->CurrentStateName(), "Hidden");
    EXPECT_TRUE(world.Find("Pool/A")->Get<engine::AudioSource>()->IsPlaying());
    Run(0.5);
    EXPECT_NE(world.Find("Effect"), nullptr);
    Run(0.2);
    EXPECT_EQ(world.Find("Effect"), nullptr);
    Run(0.05);
    EXPECT_EQ(panel->CurrentStateName(), "Shown");
}

// With timeMore at -1 the effect is still there after five seconds, ten times its particle
// duration, and the panel is in its shown state.
TEST_F(SceneHelpers, AnEffectWithANegativeLifetimeStays) {
    std::string text = kEffectOverPanel;
    text.replace(text.find("$more"), 5, "-1");
    Load(text);
    Modules::audioSource = {world.Find("Pool/A")};
    world.Find("Effect")->SetActive(true);
    Run(5);
    EXPECT_NE(world.Find("Effect"), nullptr);
    EXPECT_EQ(world.Find("Panel")->Get<engine::Animator>()->CurrentStateName(), "Shown");
}

// A line break at the end opens one more, empty line. For "a\n\nb\n" the last two lines are
// therefore "b" and the empty one, which gives "b\n".
TEST(DebugLines, TheLastThirtyLinesAreKept) {
    const struct {
        const char* text;
        int count;
        const char* kept;
    } cases[] = {{"a\nb\nc", 2, "b\nc"}, {"a\nb", 2, "a\nb"}, {"", 2, ""}, {"a\n\nb\n", 2, "b\n"}};
    for (const auto& [text, count, kept] : cases) EXPECT_EQ(LastLines(text, count), kept) << text;
}

TEST_F(SceneHelpers, TheOverlayShowsTheFrameRateAndTrimsItselfEveryThreeSeconds) {
    Load(R"({"node": {"name": "Overlay", "components": [{"type": "DebugController", "textDebug": "Text"}],
             "children": [{"name": "Text", "components": [{"type": "Label"}]}]}})");
    auto* label = world.Find("Overlay/Text")->Get<engine::Label>();
    // Loading the overlay is enough to publish its text node for the rest of the game.
    EXPECT_EQ(Modules::textDebug.Get(), label->GetNode().Parent()->Find("Text"));
    for (int i = 0; i < 40; ++i) label->text += "\nline";
    Run(1.05);
    EXPECT_NE(label->text.find("\nFPS:"), std::string::npos);
    Run(2);
    // The two runs add up to 3.05 seconds, just past the trim. A text of n lines has n - 1 breaks,
    // hence the subtraction.
    EXPECT_EQ(std::count(label->text.begin(), label->text.end(), '\n'), DebugController::kMostLines - 1);
}

}  // namespace
}  // namespace quorvane::test
