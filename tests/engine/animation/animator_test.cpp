/*
 * Runs animators on small node trees written as JSON and checks the states they reach, the
 * handlers their clip events call and the poses their tracks leave behind. Load builds the tree;
 * time then passes either through Frames, at 1/60 s a frame and subject to the world's time scale,
 * or through system.Animate with a step the test picks, which can jump over several events or
 * transitions at once. Results are read back from the Animator, from the EventProbe's list of
 * calls and from the nodes themselves. Clips put in place by AnimationClip::Override are not tied
 * to a world, so whoever sets one also takes it away.
 */
#include <gtest/gtest.h>

#include <vector>

#include "animation_fixture.h"

namespace animtest {
namespace {

using engine::Animator;
using engine::Node;
using engine::Vec3;

// Compares axis by axis, so a failure shows which component is off; the note says what the pose
// stands for.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f, const char* note = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << note;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << note;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << note;
}

/// A dialog-like machine: hidden, opening, shown (looping), closing.
constexpr const char* kBox = R"({"node": {"name": "Box", "components": [
  {"type": "EventProbe"},
  {"type": "Animator", "controller": {
    "default": "Hidden",
    "states": {
      "Hidden": {"clip": {"length": 0.1}},
      "Open": {"clip": {"length": 0.5}},
      "Shown": {"clip": {"length": 1, "loop": true}},
      "Close": {"clip": {"length": 0.25}}
    },
    "transitions": [
      {"from": "any", "trigger": "TriOpen", "to": "Open"},
      {"from": "Open", "exitTime": 1, "to": "Shown"},
      {"from": "Shown", "trigger": "TriClose", "to": "Close"}
    ]}}]}})";

TEST_F(AnimationTest, StatesReportTheirLengthAndANormalisedTimeThatGrowsPastOne) {
    Node* hero = Load(R"({"node": {"name": "Hero", "components": [{"type": "Animator", "controller": {
      "default": "Run",
      "states": {
        "Run": {"clip": {"length": 0.4, "loop": true}},
        "Roll": {"clip": {"length": 0.8}},
        "Fast": {"clip": {"length": 0.8}, "speed": 2}
      }}}]}})");
    auto* animator = hero->Get<Animator>();
    EXPECT_FLOAT_EQ(animator->StateLength("Run"), 0.4f);
    EXPECT_FLOAT_EQ(animator->StateLength("Fast"), 0.4f);
    EXPECT_FLOAT_EQ(animator->StateLength("Missing"), 0.0f);

    const struct {
        const char* state;
        float speed;
        int frames;
        float normalized;
    } cases[] = {
        {"Run", 1, 60, 2.5f},     // looping: 2.5 plays in a second
        {"Roll", 1, 90, 1.875f},  // finished, and still counting
        {"Fast", 1, 12, 0.5f},    // the state's own speed
        {"Roll", 2, 12, 0.5f},    // the animator's speed
    };
    for (const auto& c : cases) {
        // The animator's speed multiplies on top of the state's: Roll at speed 2 covers 0.4 s of
        // its 0.8 s clip in 12 frames, hence 0.5. It is set anew for each case because it would
        // otherwise carry over, and Play has to start the state from zero, as one animator serves
        // all the cases.
        animator->SetSpeed(c.speed);
        ASSERT_TRUE(animator->Play(c.state));
        Frames(c.frames);
        EXPECT_TRUE(animator->IsInState(c.state)) << c.state;
        EXPECT_NEAR(animator->NormalizedTime(), c.normalized, 1e-3f) << c.state << " at speed " << c.speed;
    }
}

// A trigger is a latch, not a one-frame pulse: it stays set through frames and state changes until
// a transition that names it is taken, or until it is reset.
TEST_F(AnimationTest, TriggersWaitUntilATransitionTakesThem) {
    auto* animator = Load(kBox)->Get<Animator>();
    ASSERT_TRUE(animator->IsInState("Hidden"));

    // Nothing leaves Hidden on TriClose: the trigger stays set.
    animator->SetTrigger("TriClose");
    Frame();
    EXPECT_TRUE(animator->IsInState("Hidden"));
    EXPECT_TRUE(animator->IsTriggerSet("TriClose"));

    animator->SetTrigger("TriOpen");
    Frame();
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_FALSE(animator->IsTriggerSet("TriOpen")) << "taking a transition consumes its trigger";

    // Once the open clip ends the box is shown, and the waiting TriClose closes it straight away.
    Frames(31);
    // Open lasts 0.5 s, which is 30 frames, so the 31st is certain to be past its end. Close has
    // no transition out on exit time, so the box is still in it however much of the 0.25 s clip
    // has run.
    EXPECT_TRUE(animator->IsInState("Close"));
    EXPECT_FALSE(animator->IsTriggerSet("TriClose"));

    // The transition from "any" would reopen the box even out of Close, so staying there shows
    // that the reset withdrew the trigger before a frame could take it.
    animator->SetTrigger("TriOpen");
    animator->ResetTrigger("TriOpen");
    Frame();
    EXPECT_TRUE(animator->IsInState("Close"));
}

// Of the 0.6 s step, 0.5 s finishes Open and the remaining 0.1 s has to be played in Shown, whose
// clip is 1 s long, giving 0.1. If the rest were dropped at the transition, Shown would start at 0
// and chained states would drift with the frame rate.
TEST_F(AnimationTest, ExitTimeHandsTheRestOfALongFrameToTheNextState) {
    auto* animator = Load(kBox)->Get<Animator>();
    animator->Play("Open");
    system.Animate(world, 0.6f, 0.6f);
    EXPECT_TRUE(animator->IsInState("Shown"));
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-4f);
}

// The clip lists its events latest first, so they must be fired by time and not in the order
// written. Event c sits exactly on the loop point and must not be lost or doubled when the time
// wraps.
TEST_F(AnimationTest, EventsFireOncePerPassInOrderHoweverTheTimeIsCut) {
    constexpr const char* kLooping = R"({"node": {"name": "Coin", "components": [
      {"type": "EventProbe"},
      {"type": "Animator", "controller": {"states": {"Spin": {"clip": {"length": 1, "loop": true, "events": [
        {"time": 1, "handler": "Mark", "arg": "c"}, {"time": 0.75, "handler": "Mark", "arg": "b"},
        {"time": 0.25, "handler": "Mark", "arg": "a"}]}}}}}]}})";
    // Each case adds up to 2.6 s: two full passes give a b c twice, and the third gets past a at
    // 2.25 but not as far as b at 2.75. The last case lands on 0.25, 0.75 and 1 exactly, and its
    // zero-length step while standing on b must not fire b again.
    const struct {
        const char* name;
        std::vector<float> steps;
    } cases[] = {
        {"one long frame", {2.6f}},
        {"frames of 1/60 s", std::vector<float>(156, 1.0f / 60)},
        {"steps ending on the events", {0.25f, 0.5f, 0.0f, 0.25f, 1.6f}},
    };
    for (const auto& c : cases) {
        // A new coin for each case starts with an empty probe and a clip at time zero.
        Node* coin = Load(kLooping);
        for (float step : c.steps) system.Animate(world, step, step);
        EXPECT_EQ(coin->Get<EventProbe>()->Joined(), "a b c a b c a") << c.name;
        world.Destroy(coin);
        world.FinishFrame();
    }
}

// One 3 s step covers the whole Stumble clip and 2 s of Idle. The event at time 0 must fire
// although no time has passed before it, and the one at time 1 must fire although the exit
// transition is due at the same moment.
TEST_F(AnimationTest, EventsAtAClipsEndFireBeforeItsExitTransition) {
    Node* node = Load(R"({"node": {"name": "Stumble", "components": [
      {"type": "EventProbe"},
      {"type": "Animator", "controller": {
        "default": "Idle",
        "states": {
          "Idle": {"clip": {"length": 1, "loop": true}},
          "Stumble": {"clip": {"length": 1, "events": [
            {"time": 1, "handler": "Mark", "arg": "end"}, {"time": 0, "handler": "Mark", "arg": "start"},
            {"time": 0.5, "handler": "Mark", "arg": "middle"}]}}
        },
        "transitions": [{"from": "Stumble", "exitTime": 1, "to": "Idle"}]}}]}})");
    auto* animator = node->Get<Animator>();
    animator->Play("Stumble");
    system.Animate(world, 3, 3);
    EXPECT_EQ(node->Get<EventProbe>()->Joined(), "start middle end");
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// The first step spans both events of First, at 0.1 and 0.2. The probe's PlayState handler calls
// Play on the animator that is just then firing events, so the animator must notice the change in
// mid-step and leave out "late".
TEST_F(AnimationTest, AHandlerThatSwitchesStateDropsTheOldStatesRemainingEvents) {
    Node* node = Load(R"({"node": {"name": "Chain", "components": [
      {"type": "EventProbe"},
      {"type": "Animator", "controller": {
        "default": "First",
        "states": {
          "First": {"clip": {"length": 1, "events": [
            {"time": 0.1, "handler": "PlayState", "arg": "Second"}, {"time": 0.2, "handler": "Mark", "arg": "late"}]}},
          "Second": {"clip": {"length": 1, "events": [{"time": 0, "handler": "Mark", "arg": "second"}]}}
        }}}]}})");
    system.Animate(world, 0.5f, 0.5f);
    // A second step gives Second's event at time 0 the chance to fire, whether or not the first
    // step already played into that state. The probe notes "play Second" before it calls Play, so
    // the order of the list holds either way.
    system.Animate(world, 0.1f, 0.1f);
    EXPECT_EQ(node->Get<EventProbe>()->Joined(), "play Second second");
    EXPECT_TRUE(node->Get<Animator>()->IsInState("Second"));
}

// Both sliders come from one template and differ in the value given for its mode parameter. The
// track moves x from 0 to 1 over a 1 s clip, so x equals the normalised time and shows whether the
// pose was applied as well as the clock advanced.
TEST_F(AnimationTest, RealTimeAnimatorsRunWhileTheGameIsStoppedAndGameTimeOnesWait) {
    const auto slider = engine::Template::FromText("tests/slider", R"({
      "params": {"mode": "gameTime"},
      "node": {"name": "Slider", "components": [{"type": "Animator", "updateMode": "$mode", "controller": {
        "states": {"Slide": {"clip": {"length": 1, "loop": true, "tracks": [
          {"property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]}}}}}]}})");
    Node* game = engine::Instantiate(world, *slider, nullptr, {{"mode", "gameTime"}});
    Node* real = engine::Instantiate(world, *slider, nullptr, {{"mode", "realTime"}});

    world.SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(real->Get<Animator>()->NormalizedTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(real->LocalPosition().x, 0.5f, 1e-3f);
    // Compared exactly: with the time scale at 0, not even a rounding error's worth of time may
    // reach this animator.
    EXPECT_EQ(game->Get<Animator>()->NormalizedTime(), 0.0f);
    EXPECT_EQ(game->LocalPosition().x, 0.0f);

    world.SetTimeScale(1);
    Frames(15);
    EXPECT_NEAR(game->LocalPosition().x, 0.25f, 1e-3f);
}

// One clip drives every kind of track: transforms, activation, and a component's property, which
// reaches the Fader through its SetAnimated. Paths are relative to the animator's node.
TEST_F(AnimationTest, TracksMoveTransformsActivationAndAnimatableProperties) {
    Node* root = Load(R"({"node": {"name": "Pickup", "components": [{"type": "Animator", "controller": {
      "states": {"Pop": {"clip": {"length": 1, "tracks": [
        {"path": "Body", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 4, 0]]]},
        {"path": "Body", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
        {"path": "Body", "property": "scale", "ease": "backOut", "keys": [[0, 0], [1, 1]]},
        {"path": "Body/Glow", "property": "active", "keys": [[0, false], [0.4, true]]},
        {"path": "Body", "property": "Fader.alpha", "keys": [[0, 0], [1, 1]]}]}}}}}],
      "children": [{"name": "Body", "components": [{"type": "Fader"}], "children": [{"name": "Glow"}]}]}})");
    Node* body = root->Find("Body");
    Node* glow = root->Find("Body/Glow");
    // The first pose shows as soon as the animator is active.
    ExpectNear(body->LocalScale(), Vec3(0));
    EXPECT_FALSE(glow->ActiveSelf());

    // Half a second in, the linear tracks are halfway. Activation is a switch and not a blend:
    // Glow is on because its key at 0.4 has been passed.
    Frames(30);
    ExpectNear(body->LocalPosition(), Vec3(1, 2, 0));
    ExpectNear(body->LocalEuler(), Vec3(0, 45, 0), 0.01f);
    EXPECT_GT(body->LocalScale().x, 1.05f) << "back-out overshoots halfway";
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_NEAR(body->Get<Fader>()->alpha, 0.5f, 1e-3f);

    // At 1.5 s the clip, which does not loop, is over and its last keys must hold, with the
    // overshoot in scale settled at 1.
    Frames(60);
    ExpectNear(body->LocalScale(), Vec3(1));
    EXPECT_NEAR(body->Get<Fader>()->alpha, 1.0f, 1e-6f);
}

// A rig with two arms and one clip that moves the left one, played as it is by ReachLeft and
// mirrored onto the right arm by ReachRight. Every track has a single key, so the pose does not
// depend on how far the clip has played.
class MirroredClips : public AnimationTest {
protected:
    // The override must come before Load, since the controller refers to the clip by name and
    // binds it while loading. The arms' own positions differ from the clip's, which lets a test
    // tell the rest pose from an animated one.
    void SetUp() override {
        engine::AnimationClip::Override("test/reach", engine::AnimationClip::FromText("test/reach", R"({
          "length": 1, "loop": true, "tracks": [
            {"path": "ArmL", "property": "position", "keys": [[0, [1, 2, 3]]]},
            {"path": "ArmL", "property": "rotation", "keys": [[0, [10, 20, 30]]]}]})"));
        rig = Load(R"({"node": {"name": "Rig", "components": [{"type": "Animator", "controller": {
          "default": "ReachLeft",
          "mirror": [["ArmL", "ArmR"]],
          "states": {"ReachLeft": "test/reach", "ReachRight": {"clip": "test/reach", "mirror": true}}}}],
          "children": [{"name": "ArmL", "position": [0.5, 0, 0]}, {"name": "ArmR", "position": [-0.5, 0, 0]}]}})");
        left = rig->Find("ArmL");
        right = rig->Find("ArmR");
    }
    // The override is set through a static call and would outlast this test's world, so it is
    // removed here.
    void TearDown() override { engine::AnimationClip::Override("test/reach", nullptr); }

    Node* rig = nullptr;
    Node* left = nullptr;
    Node* right = nullptr;
};

TEST_F(MirroredClips, AMirroredStateMovesThePartnerWithXAndTheSideTurnsNegated) {
    ExpectNear(left->LocalPosition(), Vec3(1, 2, 3));
    rig->Get<Animator>()->Play("ReachRight");
    Frame();
    ExpectNear(right->LocalPosition(), Vec3(-1, 2, 3));
    // A quaternion and its negative are the same turn, so the dot product may be 1 or -1; its
    // absolute value is what counts.
    EXPECT_NEAR(std::abs(glm::dot(right->LocalRotation(), engine::EulerToQuat(Vec3(10, -20, -30)))), 1.0f, 1e-5f);
    ExpectNear(left->LocalPosition(), Vec3(0.5f, 0, 0), 1e-3f, "the arm no state moves returns to its rest pose");
}

// Halfway through the 0.5 s fade each arm is midway between its two poses. An arm that one of the
// states does not move blends with its rest pose: left x goes from 1 to 0.5 and stands at 0.75,
// right x from -0.5 to -1 and stands at -0.75.
TEST_F(MirroredClips, ACrossFadeBlendsFromTheOldPoseIntoTheNew) {
    auto* animator = rig->Get<Animator>();
    animator->CrossFade("ReachRight", 0.5f);
    system.Animate(world, 0.25f, 0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    ExpectNear(left->LocalPosition(), Vec3(0.75f, 1, 1.5f));
    ExpectNear(right->LocalPosition(), Vec3(-0.75f, 1, 1.5f));

    system.Animate(world, 0.5f, 0.5f);
    EXPECT_FALSE(animator->IsInTransition());
    ExpectNear(left->LocalPosition(), Vec3(0.5f, 0, 0));
    ExpectNear(right->LocalPosition(), Vec3(-1, 2, 3));
}

// Each clip is valid by itself and fails when bound to this tree: Arm has no child Hand, Arm has
// no property glow, and ArmL's mirror partner ArmR is not among the children. The error must name
// both the clip's file and the missing thing.
TEST_F(AnimationTest, AClipThatDoesNotFitTheTreeFailsTheLoadNamingItsFile) {
    const struct {
        const char* clip;
        const char* text;
        bool mirror;
        const char* mentions;
    } cases[] = {
        {"test/missing_node",
         R"({"length": 1, "tracks": [{"path": "Arm/Hand", "property": "position", "keys": [[0, [0, 0, 0]]]}]})", false,
         "Arm/Hand"},
        {"test/missing_property", R"({"length": 1, "tracks": [{"path": "Arm", "property": "glow", "keys": [[0, 1]]}]})",
         false, "glow"},
        {"test/missing_partner",
         R"({"length": 1, "tracks": [{"path": "ArmL", "property": "scale", "keys": [[0, 1]]}]})", true, "ArmR"},
    };
    for (const auto& c : cases) {
        engine::AnimationClip::Override(c.clip, engine::AnimationClip::FromText(c.clip, c.text));
        const std::string state =
            std::string(R"({"clip": ")") + c.clip + R"(", "mirror": )" + (c.mirror ? "true" : "false") + "}";
        const std::string text = R"({"node": {"name": "Hero", "components": [{"type": "Animator", "controller": {
          "mirror": [["ArmL", "ArmR"]], "states": {"Wave": )" +
                                 state + R"(}}}],
          "children": [{"name": "Arm"}, {"name": "ArmL"}]}})";
        try {
            Load(text);
            // This failure does not end the test, so the override below is still removed and the
            // other cases still run.
            ADD_FAILURE() << c.clip << " loaded";
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(engine::ClipFile(c.clip)), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
        engine::AnimationClip::Override(c.clip, nullptr);
    }
}

// Bulb is created before the controller is set, because SetController resolves the track paths
// against the tree as it stands then. With no default named, the single state is the one entered.
TEST_F(AnimationTest, AnAnimatorMadeInCodeBindsItsControllerAtOnce) {
    Node* lamp = world.CreateNode("Lamp");
    world.CreateNode("Bulb", lamp);
    auto* animator = lamp->Add<Animator>();
    const auto blink = engine::AnimationController::FromText("test/blink", R"({"states": {"Blink": {"clip": {
      "length": 1, "loop": true, "tracks": [{"path": "Bulb", "property": "active", "keys": [[0, true], [0.5, false]]}]}}}})");
    animator->SetController(blink);
    EXPECT_TRUE(animator->IsInState("Blink"));
    system.Animate(world, 0.75f, 0.75f);
    EXPECT_FALSE(lamp->Find("Bulb")->ActiveSelf());

    // Parsing succeeds, as a controller knows nothing of any tree yet; the error comes when it is
    // bound to Lamp, which has no Filament.
    const auto broken = engine::AnimationController::FromText("test/broken", R"({"states": {"Glow": {"clip": {
      "length": 1, "tracks": [{"path": "Filament", "property": "scale", "keys": [[0, 1]]}]}}}})");
    EXPECT_THROW(animator->SetController(broken), engine::LoadError);
}

// The time scale stays at 0 throughout, so the frames move this dialog only because its animator
// runs on real time.
TEST_F(AnimationTest, ADialogOpensWhileTheGameIsStoppedAndSwitchesItselfOffAfterClosing) {
    Node* box = Load(R"({"node": {"name": "Box", "components": [
      {"type": "EventProbe"}, {"type": "Animator", "controller": "examples/dialog", "updateMode": "realTime"}],
      "children": [{"name": "Panel", "children": [{"name": "Shine"}]}]}})");
    Node* panel = box->Find("Panel");
    auto* animator = box->Get<Animator>();
    auto* probe = box->Get<EventProbe>();
    world.SetTimeScale(0);
    ExpectNear(panel->LocalScale(), Vec3(0));

    animator->SetTrigger("TriOpen");
    Frames(60);
    EXPECT_TRUE(animator->IsInState("Shown"));
    ExpectNear(panel->LocalScale(), Vec3(1), 0.02f);
    EXPECT_TRUE(box->Find("Panel/Shine")->ActiveSelf());

    animator->SetTrigger("TriClose");
    Frames(30);
    // The box goes inactive through the probe's DeactiveBox handler, called by a clip event, so
    // the animator's own node is switched off while it is being animated.
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(probe->Joined(), "PlayAudioShow DeactiveBox");

    // Opened again later, it starts from its hidden pose.
    box->SetActive(true);
    // No frame has run since the box was switched on, so activation itself must return the
    // animator to its default state and apply that pose; otherwise the old pose could show for a
    // frame.
    EXPECT_TRUE(animator->IsInState("Hidden"));
    ExpectNear(panel->LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace animtest
