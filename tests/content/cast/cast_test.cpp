// The cast: every figure, vehicle and clip loads onto the shared rig, the controllers answer every state name the
// hero and chaser code play, one-off moves hand back in the pose their loop starts with, feet stay planted, and
// the timings match the feel of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/animation_components.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

using engine::Animator;
using engine::Node;
using engine::Vec3;

// --- stand-ins for the catalogue components the board carries, until the game registers its own ---------------

struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    Vec3 localPoint{0};
    Vec3 localAngle{0};
    Vec3 localScale{1};

    static void Describe(engine::Fields<SetupItemBody>& fields) {
        fields.Value("codeBody", &SetupItemBody::codeBody);
        fields.Value("nameBoneAdd", &SetupItemBody::nameBoneAdd);
        fields.Value("localPoint", &SetupItemBody::localPoint);
        fields.Value("localAngle", &SetupItemBody::localAngle);
        fields.Value("localScale", &SetupItemBody::localScale);
    }
};

class StandInItemAddHero : public engine::Component {
public:
    std::vector<SetupItemBody> setupItem;
    static void Describe(engine::Fields<StandInItemAddHero>& fields) {
        fields.Value("setupItem", &StandInItemAddHero::setupItem);
    }
};

class StandInSkisController : public engine::Component {
public:
    std::string idSkis = "001";
    bool isHoverbike = false;
    static void Describe(engine::Fields<StandInSkisController>& fields) {
        fields.Value("idSkis", &StandInSkisController::idSkis);
        fields.Value("isHoverbike", &StandInSkisController::isHoverbike);
    }
};

void RegisterTypes() {
    auto& registry = engine::Registry::Instance();
    quorvane::RegisterComponentTypes();
    engine::RegisterRenderComponents(registry);
    engine::RegisterAnimationComponents(registry);
    if (!registry.Find("ItemAddHero")) registry.Register<StandInItemAddHero>("ItemAddHero");
    if (!registry.Find("SkisController")) registry.Register<StandInSkisController>("SkisController");
}

constexpr const char* kHero = "models/cast/hero_001";
constexpr const char* kChaser = "models/cast/chaser";

/// Clip names the hero code plays, from its clip fields (each field without its "ani" prefix); list fields
/// draw from these names and their numbered variants.
const char* const kHeroStates[] = {
    // runs
    "RunNormal", "RunSneaker", "RunMagnet", "RunSneakerMagnet", "RunSkis", "RunSkisMagnet", "RunCable",
    "RunCableMagnet", "RunBoat", "RunBoatMagnet", "RunRocket", "RunRocketMagnet", "RunBroom", "RunBroomMagnet",
    "RunJetBall", "RunJetBallMagnet", "RunJumper", "RunBonus",
    // jumps
    "JumpNormal", "JumpPower", "JumpMagnet", "JumpMagnetPower", "JumpSkis", "JumpSkisPower", "JumpSkisMagnet",
    "JumpSkisMagnetPower", "JumpCable", "JumpCablePower", "JumpCableMagnet", "JumpCableMagnetPower", "JumpBoat",
    "JumpBoatPower", "JumpBoatMagnet", "JumpBoatMagnetPower",
    // falls
    "FallNormal", "FallMagnet", "FallSkis", "FallSkisMagnet", "FallRocket", "FallCable", "FallJetBall", "FallJumper",
    // lane changes
    "LeftNormal", "RightNormal", "LeftMagnet", "RightMagnet", "LeftSkis", "RightSkis", "LeftSkisMagnet",
    "RightSkisMagnet", "LeftCable", "RightCable", "LeftCableMagnet", "RightCableMagnet", "LeftRocket", "RightRocket",
    "LeftRocketMagnet", "RightRocketMagnet", "LeftBroom", "RightBroom", "LeftBroomMagnet", "RightBroomMagnet",
    "LeftJetBall", "RightJetBall", "LeftJetBallMagnet", "RightJetBallMagnet",
    // rolls, the board call, wall rides
    "DownNormal", "DownMagnet", "DownSkis", "DownSkisMagnet", "DownCable", "DownCableMagnet", "CallSkis",
    "LeftSkisWall", "RightSkisWall", "LeftSkisWallMagnet", "RightSkisWallMagnet", "LeftCableWall", "RightCableWall",
    "LeftCableWallMagnet", "RightCableWallMagnet",
    // bumps and crashes
    "Stumble", "SideLeft", "SideRight", "DieFront", "DieBack", "DieBackScene", "DieCatch",
    // balloon, drone, bag
    "MoveUp", "MoveDown", "Driver", "FlyCamPickUp", "FlyCamDrop", "FlyCamSway", "FlyCamCatch", "FlyCamCatchSkis",
    "FlyCamCatchBoat", "FlyCamMiss", "FlyCamMissSkis", "FlyCamMissBoat", "TakeBagFree", "TakeBagHoverboard",
    "TakeBagHoverbike",
    // pages
    "IdleMenu", "ActionMenu", "ActionMenuB", "OhNoMenu"};

const char* const kChaserStates[] = {"Run", "Jump", "Fall", "Stan", "Attack", "IdleStart", "RunStart"};

const char* const kBones[] = {"Body",     "Hips",  "Chest", "Head",  "ArmL",  "ForearmL", "HandL", "ArmR",
                              "ForearmR", "HandR", "LegL",  "ShinL", "FootL", "LegR",     "ShinR", "FootR"};

class Cast : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTypes(); }

    Node* Load(const std::string& path) {
        Node* node = engine::Instantiate(world, path, nullptr);
        world.FinishFrame();
        return node;
    }

    /// Shows a state at a clip time, as the game's animator would draw it.
    static void Pose(Animator& animator, const std::string& state, float clipSeconds) {
        const auto& controller = *animator.Controller();
        const float length = controller.states[controller.FindState(state)].clip->length;
        ASSERT_TRUE(animator.Play(state, clipSeconds / length)) << state;
        animator.Advance(0);
    }

    static Vec3 WorldPosition(const Node& root, const char* name) {
        return Vec3(root.FindDescendant(name)->WorldMatrix()[3]);
    }

    engine::World world;
};

TEST_F(Cast, EveryFigureAndVehicleLoadsWithinItsTriangleBudget) {
    // The whole frame has 80,000 triangles: a figure is a few thousand, the car and board much less.
    const struct {
        const char* path;
        size_t triangles;
    } cases[] = {{"models/cast/rig", 5000},
                 {kHero, 5000},
                 {kChaser, 5000},
                 {"models/cast/chaser_car", 2500},
                 {"models/cast/guard_dog", 1500},
                 {"models/cast/board_003", 1200}};
    for (const auto& [path, budget] : cases) {
        Node* root = nullptr;
        ASSERT_NO_THROW(root = Load(path)) << path;
        std::vector<engine::MeshRenderer*> renderers;
        root->GetAllInTree(renderers);
        size_t triangles = 0;
        for (auto* r : renderers)
            if (r->GetMesh()) triangles += r->GetMesh()->indices.size() / 3;
        EXPECT_GT(triangles, 100u) << path;
        EXPECT_LE(triangles, budget) << path;
    }
}

TEST_F(Cast, EveryClipTargetsOnlyTheRigsBones) {
    // The figures' own loads check their controllers; this covers every clip file, also those no state plays.
    Node* hero = Load(kHero);
    namespace fs = std::filesystem;
    int clips = 0;
    for (const char* folder : {"hero", "chaser"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(engine::AssetRoot()) / "clips" / folder)) {
            const std::string file = entry.path().filename().string();
            if (file.ends_with(".ctrl.json") || !file.ends_with(".json")) continue;
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            const auto controller =
                engine::AnimationController::FromText("tests/" + name, R"({"states": {"Only": ")" + name + R"("}})");
            EXPECT_NO_THROW(controller->Check(hero->GetInTree<Animator>()->GetNode())) << name;
            ++clips;
        }
    }
    EXPECT_GT(clips, 30);
}

TEST_F(Cast, ControllersHaveEveryStateTheGamePlays) {
    Animator& hero = *Load(kHero)->GetInTree<Animator>();
    for (const char* state : kHeroStates) EXPECT_TRUE(hero.HasState(state)) << state;
    Animator& chaser = *Load(kChaser)->GetInTree<Animator>();
    for (const char* state : kChaserStates) EXPECT_TRUE(chaser.HasState(state)) << state;
}

/// The hero code plays a one-off clip at its speed factor and hands back to the run when the state has played the
/// square of its length (at an animator speed of 1), so a clip shows that many seconds over its speed.
float ShownSeconds(const Animator& animator, const char* state, float speedFactor) {
    const float length = animator.StateLength(state);
    return length * length / speedFactor;
}

TEST_F(Cast, MovesLastAsLongAsTheFeelAsks) {
    Animator& hero = *Load(kHero)->GetInTree<Animator>();
    // A lane change takes about 0.2 s, a roll about 0.6 s (speed factors 0.8 and 1).
    EXPECT_NEAR(ShownSeconds(hero, "LeftNormal", 0.8f), 0.25f, 0.05f);
    EXPECT_NEAR(ShownSeconds(hero, "RightNormal", 0.8f), 0.25f, 0.05f);
    EXPECT_NEAR(ShownSeconds(hero, "DownNormal", 1.0f), 0.6f, 0.03f);
    // A jump about 0.7 s: its clip holds the landing pose until the ground is met, and at the jump's factor of
    // 1.25 it has shaped the whole flight by then.
    EXPECT_NEAR(hero.StateLength("JumpNormal") / 1.25f, 0.7f, 0.05f);
    EXPECT_NEAR(hero.StateLength("JumpNormal2") / 1.25f, 0.7f, 0.05f);
    // Stumbles and bumps are short enough to run on from.
    EXPECT_LT(ShownSeconds(hero, "Stumble", 1.0f), 0.8f);
    EXPECT_LT(ShownSeconds(hero, "SideLeft", 1.0f), 0.8f);
}

TEST_F(Cast, OneOffMovesHandBackInTheirLoopsFirstPose) {
    Node* root = Load(kHero);
    Animator& hero = *root->GetInTree<Animator>();
    // state, the loop it hands back to; the hand-over comes at the square of the clip's length
    const struct {
        const char* state;
        const char* loop;
    } cases[] = {{"LeftNormal", "RunNormal"},     {"RightNormal", "RunNormal"},   {"DownNormal", "RunNormal"},
                 {"Stumble", "RunNormal"},        {"SideLeft", "RunNormal"},      {"SideRight", "RunNormal"},
                 {"FlyCamDrop", "RunNormal"},     {"CallSkis", "RunSkis"},        {"LeftSkis", "RunSkis"},
                 {"RightSkis", "RunSkis"},        {"DownSkis", "RunSkis"},        {"LeftSkisWall", "RunSkis"},
                 {"RightSkisWall", "RunSkis"},    {"LeftRocket", "RunRocket"},    {"RightRocket", "RunRocket"},
                 {"LeftCable", "RunCable"},       {"RightCable", "RunCable"},     {"DownCable", "RunCable"},
                 {"LeftCableWall", "RunCable"},   {"RightCableWall", "RunCable"}, {"TakeBagHoverbike", "RunCable"},
                 {"LeftBroom", "RunBroom"},       {"RightBroom", "RunBroom"},     {"TakeBagFree", "RunNormal"},
                 {"TakeBagHoverboard", "RunSkis"}};
    for (const auto& [state, loop] : cases) {
        Pose(hero, loop, 0);
        std::vector<engine::Quat> start;
        std::vector<Vec3> startAt;
        for (const char* bone : kBones) {
            start.push_back(root->FindDescendant(bone)->LocalRotation());
            startAt.push_back(root->FindDescendant(bone)->LocalPosition());
        }
        const float length = hero.StateLength(state);
        Pose(hero, state, length * length);
        for (size_t i = 0; i < std::size(kBones); ++i) {
            const Node& bone = *root->FindDescendant(kBones[i]);
            const float degrees = glm::degrees(glm::angle(glm::inverse(start[i]) * bone.LocalRotation()));
            EXPECT_LT(std::min(degrees, 360 - degrees), 4.0f) << state << " " << kBones[i];
            EXPECT_LT(glm::length(bone.LocalPosition() - startAt[i]), 0.03f) << state << " " << kBones[i];
        }
    }
}

TEST_F(Cast, FeetStayPlanted) {
    Node* root = Load(kHero);
    Animator& hero = *root->GetInTree<Animator>();
    // Standing clips: the soles on the ground (the ankle is 0.21 above it) and not sliding.
    for (const char* state : {"IdleMenu", "ActionMenu"}) {
        Pose(hero, state, 0);
        const Vec3 left = WorldPosition(*root, "FootL"), right = WorldPosition(*root, "FootR");
        for (float t = 0; t < hero.StateLength(state); t += 0.1f) {
            Pose(hero, state, t);
            EXPECT_LT(glm::length(WorldPosition(*root, "FootL") - left), 0.02f) << state << " at " << t;
            EXPECT_LT(glm::length(WorldPosition(*root, "FootR") - right), 0.02f) << state << " at " << t;
        }
        EXPECT_NEAR(left.y, 0.21f, 0.02f) << state;
    }
    // Riding: the soles on the deck, wherever the board floats and tilts; on the hover-bike the hands stay on
    // its bar too (every hover-bike and the head start's bike hold it there, over the footboard).
    for (const char* state : {"RunCable", "LeftCable", "DownCable", "JumpCable"}) {
        for (float t = 0; t < 0.18f; t += 0.03f) {
            Pose(hero, state, t);
            const Node& board = *root->FindDescendant("BoneBoard");
            for (const char* hand : {"HandL", "HandR"}) {
                const Node& mitten = *root->FindDescendant(hand);
                const Vec3 onBoard = board.InverseTransformPoint(mitten.TransformPoint(Vec3(0, -0.11f, 0)));
                EXPECT_NEAR(std::abs(onBoard.x), 0.36f, 0.03f) << state << " " << hand << " at " << t;
                EXPECT_NEAR(onBoard.y, 0.9f, 0.03f) << state << " " << hand << " at " << t;
                EXPECT_NEAR(onBoard.z, 0.62f, 0.03f) << state << " " << hand << " at " << t;
            }
        }
    }
    for (const char* state : {"RunSkis", "LeftSkis", "DownSkis", "RunCable", "LeftCable", "RunBoat"}) {
        for (float t = 0; t < 0.18f; t += 0.03f) {
            Pose(hero, state, t);
            const Node& board = *root->FindDescendant("BoneBoard");
            for (const char* foot : {"FootL", "FootR"}) {
                const Vec3 onBoard = board.InverseTransformPoint(WorldPosition(*root, foot));
                EXPECT_NEAR(onBoard.y, 0.21f, 0.03f) << state << " " << foot << " at " << t;
                EXPECT_LT(std::abs(onBoard.x), 0.35f) << state << " " << foot << " at " << t;
            }
        }
    }
}

/// A component's fields as a template would write them, found by its registered type name.
engine::Json Saved(const Node& node, const char* type) {
    for (const auto& c : node.Components())
        if (const auto* info = engine::Registry::Instance().Of(*c); info && info->name == type)
            return engine::WriteDescribed(c.get(), *info->description);
    return nullptr;
}

TEST_F(Cast, EveryClipTheRunnerAndTheGuardCanBeAskedForIsAState) {
    // A clip field naming no state leaves the figure in its rest pose (arms out, a T) for as long as it plays.
    const struct {
        const char* path;
        const char* component;
    } figures[] = {{"scenes/main/cast/runner_001", "HeroController"}, {"scenes/main/cast/chaser", "EnemyController"}};
    for (const auto& [path, component] : figures) {
        Node* root = Load(path);
        root->SetActive(true);  // the catalogue keeps its runner switched off
        world.FinishFrame();
        const engine::Json fields = Saved(*root, component);
        ASSERT_TRUE(fields.is_object()) << path;
        Animator& animator = *root->GetInTree<Animator>();
        int names = 0;
        for (const auto& [field, value] : fields.items()) {
            if (!field.starts_with("ani") || field == "aniHero" || field == "aniEnemy") continue;
            const engine::Json list = value.is_array() ? value : engine::Json::array({value});
            EXPECT_FALSE(list.empty()) << path << " " << field;
            for (const auto& name : list) {
                ASSERT_TRUE(name.is_string()) << path << " " << field;
                EXPECT_TRUE(animator.HasState(name.get<std::string>())) << path << " " << field << ": " << name;
                ++names;
            }
        }
        EXPECT_GT(names, 6) << path;
    }
}

TEST_F(Cast, TheBoardSitsOnTheRidersBoardBone) {
    const engine::Json placements = Saved(*Load("models/cast/board_003"), "ItemAddHero");
    ASSERT_TRUE(placements.contains("setupItem"));
    Node* hero = Load(kHero);
    int found = 0;
    for (const auto& record : placements["setupItem"]) {
        if (record["codeBody"] != "N01") continue;
        ++found;
        EXPECT_NE(hero->FindDescendant(record["nameBoneAdd"].get<std::string>()), nullptr);
    }
    EXPECT_EQ(found, 1) << "hero 001's body needs one placement";
}

}  // namespace
