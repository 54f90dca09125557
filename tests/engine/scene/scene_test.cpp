/*
 * Exercises the scene layer through a world stepped frame by frame: rotations, the order of
 * component hooks, activation, deferred destruction, references, timers, routines and templates.
 * Most tests attach a Recorder, whose hooks write entries such as "r:start" into the fixture's
 * journal, and then look at the order or number of those entries. Destruction takes effect at the
 * end of a frame, so tests step once more before they check that something is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/math.h"
#include "scene_fixture.h"

using namespace engine;
using scene_test::Recorder;
using scene_test::StepFrame;
using scene_test::StepFrames;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_test::RegisterTestTypes();
        // The recorders reach the journal through one static pointer, so it must be set before a
        // component is added.
        Recorder::journal = &journal;
    }
    void TearDown() override {
        // Destroying the nodes can still run hooks that write to the journal, so the pointer is
        // cleared only afterwards.
        world.DestroyAll();
        Recorder::journal = nullptr;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // Gives the journal's size if the entry is missing. An absent entry therefore sorts after all
    // present ones and fails a test that expects it to come first.
    size_t IndexOf(const std::string& entry) const {
        return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
    }

    // Declared before the world, so it is destroyed after it.
    std::vector<std::string> journal;
    World world;
};

TEST(SceneAxes, EulerAnglesTurnAboutZThenXThenYAndReadBackInZeroTo360) {
    // z first, then x, then y: a point on +x turned 90 about z goes to +y, then 90 about x goes to +z,
    // then 90 about y goes to +x again.
    const Vec3 p = EulerToQuat(Vec3(90, 90, 90)) * Vec3(1, 0, 0);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Angles outside the range come back wrapped by a full turn: -10 reads as 350 and 370 as 10.
    const struct {
        Vec3 in, out;
    } cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 370, 0}, {0, 10, 0}}};
    for (const auto& c : cases) {
        const Vec3 e = QuatToEuler(EulerToQuat(c.in));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.out[i], 1e-3) << i;
    }
    // +z is forward and +x is right: turning 90 about y takes forward to right (left-handed).
    const Vec3 f = EulerToQuat(Vec3(0, 90, 0)) * Vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-5);
}

// Only exact halves are special: 1.5 and 2.5 both go to 2, while 2.6 goes to 3 as usual.
TEST(SceneAxes, RoundingSendsHalvesToTheEvenNeighbour) {
    const struct {
        float in;
        int out;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (const auto& [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

// Sixty frames make one second, and one second holds fifty steps of 0.02, so some frames have no
// physics step.
TEST_F(SceneTest, FramesAreOneSixtiethAndPhysicsStepsTwoHundredths) {
    for (int i = 0; i < 60; ++i) StepFrame(world);
    EXPECT_NEAR(world.GetTime().gameTime, 1.0, 1e-9);
    EXPECT_EQ(world.GetTime().physicsSteps, 50u);
}

TEST_F(SceneTest, FrameStagesRunInOrder) {
    Node* n = world.CreateNode("n");
    auto* r = n->Add<Recorder>();
    r->After("tick", 0, [&] { journal.push_back("r:timer"); });
    // Drops the create and activate entries, which were written while the component was being
    // added.
    journal.clear();
    StepFrames(world, 3);  // the third frame has a physics step after the component has started
    const std::vector<std::string> firstFrame(journal.begin(), journal.begin() + 4);
    // No physics step appears here: a frame of 1/60 s is shorter than a step of 0.02 s.
    EXPECT_EQ(firstFrame, (std::vector<std::string>{"r:start", "r:frame", "r:timer", "r:frameEnd"}));
    EXPECT_LT(IndexOf("r:physics"), journal.size());
    const size_t physics = IndexOf("r:physics");
    // A physics step runs before the frame hook of the same frame, with nothing in between.
    EXPECT_EQ(journal[physics + 1], "r:frame");
}

TEST_F(SceneTest, LoadedTemplateCreatesEverythingBeforeAnythingStarts) {
    auto t =
        Template::FromText("test/life", R"({"node": {"name": "A", "components": [{"type": "Recorder", "label": "a"}],
        "children": [{"name": "B", "components": [{"type": "Recorder", "label": "b"}]},
                     {"name": "C", "active": false, "components": [{"type": "Recorder", "label": "c"}]}]}})");
    Node* a = Instantiate(world, *t, nullptr);
    StepFrame(world);
    // The child is created before even the root is activated, so a component can count on its
    // whole tree existing by then.
    EXPECT_LT(IndexOf("b:create"), IndexOf("a:activate"));
    EXPECT_LT(IndexOf("a:activate"), IndexOf("a:start"));
    EXPECT_EQ(Count("c:create"), 0);  // never active yet

    // Activation through a parent, each change once; OnStart only once.
    a->SetActive(false);
    a->SetActive(true);
    StepFrame(world);
    EXPECT_EQ(Count("b:deactivate"), 1);
    // Once on loading and once on coming back; OnStart isn't repeated.
    EXPECT_EQ(Count("b:activate"), 2);
    EXPECT_EQ(Count("b:start"), 1);

    a->Find("C")->SetActive(true);
    // No frame is stepped in between: the postponed create and the activate both run inside
    // SetActive.
    EXPECT_EQ(Count("c:create"), 1);
    EXPECT_EQ(Count("c:activate"), 1);
}

TEST_F(SceneTest, OwnFlagDiffersFromBeingActiveInTheTree) {
    Node* parent = world.CreateNode("p");
    Node* child = world.CreateNode("c", parent);
    parent->SetActive(false);
    // The child's own flag is untouched by its parent, so it would be active again as soon as the
    // parent is. Active also takes the ancestors into account.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->Active());
}

TEST_F(SceneTest, ComponentsHaveTheirOwnEnabledFlagAndCanBeRemovedWhileRunning) {
    Node* n = world.CreateNode("n");
    auto* r = n->Add<Recorder>();
    StepFrame(world);
    r->SetEnabled(false);
    EXPECT_FALSE(r->Active());
    StepFrame(world);
    EXPECT_EQ(Count("r:deactivate"), 1);
    // Taken after the component was disabled, so one more frame must leave the number as it is.
    const int frames = Count("r:frame");
    StepFrame(world);
    EXPECT_EQ(Count("r:frame"), frames);  // a disabled component gets no frames
    Ref<Recorder> ref = r;
    n->RemoveComponent(r);
    EXPECT_TRUE(ref);  // removal waits for the end of the frame
    StepFrame(world);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count("r:destroy"), 1);
}

TEST_F(SceneTest, RefReadsNullOnceItsTargetIsDestroyed) {
    Node* n = world.CreateNode("n");
    Node* child = world.CreateNode("child", n);
    Ref<Node> ref = child;
    Ref<Recorder> comp = child->Add<Recorder>();
    // Only the parent is destroyed, yet the references to the child and to its component must go
    // null too, and the hooks must run exactly once.
    world.Destroy(n);
    EXPECT_TRUE(ref);  // deferred to the end of the frame
    EXPECT_TRUE(n->IsDestroying());
    StepFrame(world);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(Count("r:deactivate"), 1);
    EXPECT_EQ(Count("r:destroy"), 1);
}

TEST_F(SceneTest, CallbacksMayDestroyAndDeactivateAnything) {
    Node* a = world.CreateNode("a");
    Node* b = world.CreateNode("b");
    auto* ra = a->Add<Recorder>();
    b->Add<Recorder>()->label = "b";
    // The callback destroys the node that owns its own timer, deactivates and destroys another,
    // and adds a new root, all while the world is working through its timers. This holds only
    // because destruction waits for the frame's end.
    ra->After("wreck", 0, [&] {
        world.Destroy(a);
        b->SetActive(false);
        world.Destroy(b);
        world.CreateNode("c", nullptr)->Add<Recorder>()->label = "c";
    });
    // Enough frames for the timer to fire, for the destroyed nodes to go and for the new component
    // to get its first frame.
    StepFrames(world, 3);
    EXPECT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0]->name, "c");
    EXPECT_EQ(Count("b:destroy"), 1);
    EXPECT_GE(Count("c:frame"), 1);
}

TEST_F(SceneTest, NodesKeepChildOrderAndSearchesIncludeInactiveChildren) {
    Node* root = world.CreateNode("root");
    for (const char* name : {"one", "two", "three"}) world.CreateNode(name, root);
    root->Child(1)->SetActive(false);
    // Placed under the inactive node, so both searches below have to pass through it.
    world.CreateNode("deep", root->Child(1));
    EXPECT_EQ(root->Child(2)->name, "three");
    EXPECT_EQ(root->Find("two/deep")->name, "deep");
    EXPECT_EQ(root->FindDescendant("deep")->name, "deep");
    // The parent stays the same; index 0 just moves the node to the front of its siblings.
    root->Child(2)->SetParent(root, true, 0);
    EXPECT_EQ(root->Child(0)->name, "three");
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPose) {
    Node* a = world.CreateNode("a");
    a->SetLocalPosition(Vec3(10, 0, 0));
    a->SetLocalEuler(Vec3(0, 90, 0));
    a->SetLocalScale(Vec3(2));
    Node* b = world.CreateNode("b");
    b->SetLocalPosition(Vec3(1, 2, 3));
    // Keeping the world pose means new local values: under a parent scaled by 2 the local scale
    // must become 0.5 for the overall scale to remain 1.
    b->SetParent(a, true);
    EXPECT_NEAR(glm::distance(b->Position(), Vec3(1, 2, 3)), 0, 1e-4);
    EXPECT_NEAR(b->LossyScale().x, 1, 1e-5);
    Node* c = world.CreateNode("c");
    c->SetLocalPosition(Vec3(1, 2, 3));
    c->SetParent(a, false);
    EXPECT_NEAR(glm::distance(c->LocalPosition(), Vec3(1, 2, 3)), 0, 1e-5);
    // With its local values kept, the node is scaled to (2, 4, 6), turned to (6, 4, -2) and moved
    // by 10, ending at (16, 4, -2).
    EXPECT_GT(glm::distance(c->Position(), Vec3(1, 2, 3)), 1);
}

TEST_F(SceneTest, CopyOfATemplateRemapsReferencesInsideIt) {
    auto t = Template::FromText("test/links", R"({"node": {"name": "Row",
        "components": [{"type": "Recorder", "other": "Icon", "onPoke": {"target": "Icon", "handler": "Poke"}}],
        "children": [{"name": "Icon", "components": [{"type": "Recorder", "label": "icon"}]}]}})");
    Node* first = Instantiate(world, *t, nullptr);
    Node* second = Instantiate(world, *t, nullptr);
    // Each instance must point to its own Icon, not to the one of the instance made before it.
    EXPECT_EQ(first->Get<Recorder>()->other.Get(), first->Find("Icon"));
    EXPECT_EQ(second->Get<Recorder>()->other.Get(), second->Find("Icon"));

    // A live copy remaps too, and keeps links that point outside the copied subtree.
    Node* outside = world.CreateNode("outside");
    // Changed after loading, so the copy can have this label only if it is taken from the live
    // node and not from the template.
    first->Get<Recorder>()->label = "changed";
    Node* copy = world.Clone(*first, outside);
    auto* copied = copy->Get<Recorder>();
    EXPECT_EQ(copied->label, "changed");
    EXPECT_EQ(copied->other.Get(), copy->Find("Icon"));
    EXPECT_EQ(copied->onPoke.Invoke(), 1);
    // The copied binding pokes the copy's icon, and the original's count stays at 0.
    EXPECT_EQ(copy->Find("Icon")->Get<Recorder>()->pokes, 1);
    EXPECT_EQ(first->Find("Icon")->Get<Recorder>()->pokes, 0);
}

TEST_F(SceneTest, NamedTimersStackCancelByNameFireWhileInactiveAndDieWithTheirNode) {
    Node* n = world.CreateNode("n");
    auto* r = n->Add<Recorder>();
    int a = 0, b = 0;
    r->After("a", 0.1f, [&] { ++a; });
    r->After("a", 0.1f, [&] { ++a; });  // stacks
    r->After("b", 0.1f, [&] { ++b; });
    r->CancelTimer("b");
    n->SetActive(false);
    // Ten frames are about 0.17 s, past the 0.1 s delay. Both timers named "a" fire although the
    // node is inactive.
    StepFrames(world, 10);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);

    int repeats = 0;
    r->Every("tick", 0.5f, 0.5f, [&] { ++repeats; });
    // 61 frames are just over one second, which covers the calls at 0.5 and 1.0. The extra frame
    // keeps the second one clear of rounding.
    StepFrames(world, 61);
    EXPECT_EQ(repeats, 2);
    world.Destroy(n);
    // Two more seconds would have brought four more calls.
    StepFrames(world, 120);
    EXPECT_EQ(repeats, 2);
}

// Never ends by itself; it stops when its component's node is deactivated. It holds the counter by
// reference across its waits, so the counter must outlive it.
Routine CountSeconds(int& ticks, bool real) {
    for (;;) {
        if (real)
            co_await RealSeconds(0.5);
        else
            co_await Seconds(0.5);
        ++ticks;
    }
}

Routine Inner(std::vector<int>& log) {
    log.push_back(1);
    co_await Seconds(0.1);
    log.push_back(2);
}
Routine Outer(std::vector<int>& log) {
    log.push_back(0);
    // Waits until Inner has run to its end, so 3 can't be logged before 2.
    co_await Inner(log);
    log.push_back(3);
    co_await NextFrame();
    log.push_back(4);
}

TEST_F(SceneTest, RoutinesWaitInGameOrRealTimeAndEndWhenTheNodeIsDeactivated) {
    Node* n = world.CreateNode("n");
    auto* r = n->Add<Recorder>();
    int game = 0, real = 0;
    r->StartRoutine(CountSeconds(game, false));
    r->StartRoutine(CountSeconds(real, true));
    // 31 frames are about 0.52 s, one wait of half a second on either clock.
    StepFrames(world, 31);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);

    world.SetTimeScale(0);  // stops game time; real time goes on
    StepFrames(world, 60);
    EXPECT_EQ(game, 1);
    // 91 frames in all make about 1.52 s of real time, so three waits have passed.
    EXPECT_EQ(real, 3);
    // Game time has to run again, or the unchanged count at the end would prove nothing.
    world.SetTimeScale(1);

    n->SetActive(false);
    n->SetActive(true);
    StepFrames(world, 120);
    EXPECT_EQ(game, 1);  // ended with the deactivation
}

TEST_F(SceneTest, RoutinesAwaitOtherRoutines) {
    Node* n = world.CreateNode("n");
    std::vector<int> log;
    n->Add<Recorder>()->StartRoutine(Outer(log));
    // Checked before any frame: a routine runs at once up to its first wait, and straight on into
    // the one it awaits.
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    StepFrames(world, 10);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(SceneTest, TimeScaleZeroStopsPhysicsTimersAndGameTimeButNotFrames) {
    Node* n = world.CreateNode("n");
    auto* r = n->Add<Recorder>();
    int fired = 0;
    // Would be due after three frames at normal speed.
    r->After("t", 0.05f, [&] { ++fired; });
    world.SetTimeScale(0);
    const auto steps = world.GetTime().physicsSteps;
    journal.clear();
    StepFrames(world, 30);
    EXPECT_EQ(world.GetTime().physicsSteps, steps);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(world.GetTime().gameTime, 0);
    // Hooks still run once each frame while time stands still, so components can't take a frame as
    // a sign that time has passed.
    EXPECT_EQ(Count("r:frame"), 30);
}

TEST_F(SceneTest, KeptNodesSurviveASceneLoad) {
    Node* kept = world.CreateNode("kept");
    world.KeepAcrossLoads(kept);
    world.CreateNode("dropped");
    // The scene is registered under "scenes/" but loaded by its bare name. Its links start at a
    // root's name and may cross to another root, as Second's link to Fresh does.
    Template::Override("scenes/TestNext", Template::FromText("scenes/TestNext", R"({"nodes": [
        {"name": "Fresh", "components": [{"type": "Recorder", "other": "Fresh/Child"}], "children": [{"name": "Child"}]},
        {"name": "Second", "components": [{"type": "Recorder", "other": "Fresh"}]}]})"));
    world.LoadScene("TestNext");
    StepFrame(world);
    // The kept node, which stays in first place, and the two roots of the new scene; the dropped
    // one is gone.
    ASSERT_EQ(world.Roots().size(), 3u);
    EXPECT_EQ(world.Roots()[0]->name, "kept");
    EXPECT_EQ(world.SceneName(), "TestNext");
    EXPECT_EQ(world.Find("Second")->Get<Recorder>()->other.Get(), world.Find("Fresh"));
    Template::Override("scenes/TestNext", nullptr);
}

TEST_F(SceneTest, TemplatesTakeParametersRepeatAndMirror) {
    // A value that is just "$h" is replaced by the parameter itself and stays a number, as a
    // position needs. The "${h}" form is inserted into the text around it.
    Template::Override("test/post", Template::FromText("test/post", R"({"params": {"h": 1, "tag": "Post"},
        "node": {"name": "Post", "tag": "${tag}-${h}", "position": [2, "$h", 0], "rotation": [0, 30, 0]}})"));
    auto t = Template::FromText("test/fence", R"({"node": {"name": "Fence", "children": [
        {"use": "test/post", "with": {"h": 3}, "repeat": {"count": 3, "step": [0, 0, 5]}},
        {"use": "test/post", "with": {"tag": "left"}, "name": "Left", "mirror": "x"}]}})");
    Node* fence = Instantiate(world, *t, nullptr);
    ASSERT_EQ(fence->ChildCount(), 4u);
    // The third repeat: the post's own (2, 3, 0), with h given as 3, plus two steps of 5 along z.
    EXPECT_EQ(fence->Child(2)->LocalPosition(), Vec3(2, 3, 10));
    EXPECT_EQ(fence->Child(2)->name, "Post 2");
    // A template whose root is itself a use of another.
    auto alias =
        Template::FromText("test/alias", R"({"node": {"use": "test/post", "with": {"h": 7}, "name": "Tall"}})");
    Node* tall = Instantiate(world, *alias, nullptr);
    EXPECT_EQ(tall->name, "Tall");
    // The position comes from the used template with h = 7, while the name given at the place of
    // use wins.
    EXPECT_EQ(tall->LocalPosition(), Vec3(2, 7, 0));
    Node* left = fence->Find("Left");
    // Only the tag was passed, so h keeps its default of 1.
    EXPECT_EQ(left->tag, "left-1");
    EXPECT_FLOAT_EQ(left->LocalPosition().x, -2);
    // Mirroring in x also reverses the turn about y: 30 becomes -30, which reads back as 330.
    EXPECT_NEAR(left->LocalEuler().y, 330, 1e-3);
    Template::Override("test/post", nullptr);
}

// Every message must name the template and the faulty node, key, link or handler. The last text
// breaks off in the middle, so there the file's name is all that can be asked for.
TEST_F(SceneTest, BrokenTemplatesNameTheFileAndTheNode) {
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {R"({"node": {"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}})", "A/B"},
        {R"({"node": {"name": "A", "components": [{"type": "Recorder", "colour": 1}]}})", "colour"},
        {R"({"node": {"name": "A", "components": [{"type": "Recorder", "other": "Missing"}]}})", "Missing"},
        {R"({"node": {"name": "A", "components": [{"type": "Recorder", "onPoke": {"handler": "Nope"}}]}})", "Nope"},
        {R"({"node": {"name": "A", "sparkle": true}})", "sparkle"},
        {R"({"node": {"name": "A", "children": [{"use": "test/does-not-exist"}]}})", "does-not-exist"},
        {R"({"node": {"name": "A", "position": [1, 2]}})", "position"},
        {R"({"node": {"name": "A",)", "test/broken"},
    };
    for (const auto& c : cases) {
        // Some faults may show on parsing and others only on instantiation, so both calls are
        // inside the same try.
        try {
            auto t = Template::FromText("test/broken", c.text);
            Instantiate(world, *t, nullptr);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const LoadError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("test/broken"), std::string::npos) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
    }
    // Nodes destroyed by a failed load would leave only at the end of a frame, so one is run
    // before the roots are checked.
    StepFrame(world);
    EXPECT_TRUE(world.Roots().empty());  // nothing half-built is left behind
}

}  // namespace
