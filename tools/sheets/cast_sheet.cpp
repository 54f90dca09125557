// quorvane-sheet: draws a model in chosen poses, one PNG a pose, for contact sheets of the cast.
//
//     quorvane-sheet --out /tmp/s models/cast/hero_001 RunNormal@0 RunNormal@0.125 DownNormal@0.3
//     quorvane-sheet --view back --size 320x400 models/cast/chaser Run@0.2
//     quorvane-sheet --view side models/cast/chaser_car -          # a model without animator: its rest pose
//     quorvane-sheet --with look=models/cast/hero_004 --show BagWorn scenes/main/cast/runner_001 RunNormal@0
//
// A pose is STATE@SECONDS: the animator of the model plays that state from that many clip seconds (a state that
// is mirrored or sped up is sampled as the game would show it). Pictures are named NN_STATE_SECONDS.png in the
// output folder, in the order given. The stage (light, sky, a patch of track) is tools/sheets/stage.json; the
// other scenes there are models too ("sheets/lineup": the cast together at the start of a run).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/animation_components.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

constexpr const char* kStageName = "sheets/stage";

struct View {
    const char* name;
    float yawDegrees;  ///< Where the camera stands around the model: 0 in front of it, 180 behind.
    float pitchDegrees;
};

constexpr View kViews[] = {
    {"front", 0, 8},   {"three", 35, 12}, {"side", 90, 5}, {"back", 180, 12},
    {"rear", 150, 16}, {"top", 20, 55},   {"chase", 0, 0},
};

struct Options {
    std::string out = ".";
    std::string view = "three";
    int width = 320, height = 400;
    float frameHeight = 3.6f;  ///< World units that fill the picture's height.
    float lookY = 1.5f;        ///< Height the camera aims at.
    float lift = 0;            ///< Raises the model: airborne clips leave the height to the game.
    std::string model;
    std::vector<std::string> poses;
    std::vector<std::string> attach;  ///< Item templates put on the model as the game would, by their placements.
    std::vector<std::string> show;    ///< Nodes of the model switched on (the worn bag, the spare board).
    engine::Json with = engine::Json::object();  ///< Parameters the model is used with (KEY=VALUE, a string).
    std::string body = "N01";                    ///< The body code whose placement is used.
    std::vector<std::string> probes;             ///< Nodes whose world positions are printed for each pose.
    bool count = false;                          ///< Print the triangles of each mesh of the model.
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "%s\nusage: quorvane-sheet [--out DIR] [--view front|three|side|back|rear|top] [--size WxH]\n"
                 "       [--frame HEIGHT] [--look Y] [--lift Y] [--attach ITEM]... [--body CODE] [--show NODE]... "
                 "[--with KEY=VALUE]... "
                 "[--probe NODE] "
                 "[--count] "
                 "MODEL STATE@SECONDS... (or - for the rest pose)\n",
                 why);
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) Usage(("missing value after " + a).c_str());
            return argv[++i];
        };
        if (a == "--out")
            o.out = next();
        else if (a == "--view")
            o.view = next();
        else if (a == "--size") {
            if (std::sscanf(next().c_str(), "%dx%d", &o.width, &o.height) != 2) Usage("--size takes WxH");
        } else if (a == "--frame")
            o.frameHeight = std::stof(next());
        else if (a == "--look")
            o.lookY = std::stof(next());
        else if (a == "--lift")
            o.lift = std::stof(next());
        else if (a == "--attach")
            o.attach.push_back(next());
        else if (a == "--show")
            o.show.push_back(next());
        else if (a == "--with") {
            const std::string pair = next();
            const size_t eq = pair.find('=');
            if (eq == std::string::npos) Usage("--with takes KEY=VALUE");
            o.with[pair.substr(0, eq)] = pair.substr(eq + 1);
        } else if (a == "--body")
            o.body = next();
        else if (a == "--probe")
            o.probes.push_back(next());
        else if (a == "--count")
            o.count = true;
        else if (o.model.empty())
            o.model = a;
        else
            o.poses.push_back(a);
    }
    if (o.model.empty() || o.poses.empty()) Usage("a model and at least one pose are needed");
    return o;
}

const View& FindView(const std::string& name) {
    for (const View& v : kViews)
        if (name == v.name) return v;
    Usage(("unknown view " + name).c_str());
}

/// The stage and the other scenes of this folder become templates named "sheets/<file>" ("sheets/lineup").
void RegisterSheetScenes() {
    for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_SHEETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string name = "sheets/" + entry.path().stem().string();
        engine::Template::Override(name, engine::Template::FromText(name, text.str()));
    }
}

/// The model's look alone: its template with the components of its root left out, for items whose catalogue data
/// the build doesn't know yet. Registered under a name of its own; returns that name.
std::string LookOnly(const std::string& path) {
    const std::string file = path + ".json";
    engine::Json j = engine::ParseJsonWithComments(engine::ReadAssetText(file), file);
    j["node"].erase("components");
    const std::string name = "sheets/look/" + path;
    engine::Template::Override(name, engine::Template::FromText(name, j.dump()));
    return name;
}

/// The model used with parameters of its own, registered as a template of its own; returns its name.
std::string UsedWith(const std::string& path, const engine::Json& with) {
    if (with.empty()) return path;
    engine::Json use;
    use["node"]["name"] = "Model";
    use["node"]["children"] = engine::Json::array({{{"use", path}, {"active", true}, {"with", with}}});
    const std::string name = "sheets/with/" + path;
    engine::Template::Override(name, engine::Template::FromText(name, use.dump()));
    return name;
}

/// Builds the model, or only its look when the build lacks a component type its root carries.
engine::Node* Build(engine::World& world, const std::string& path, engine::Node* parent) {
    try {
        return engine::Instantiate(world, path, parent);
    } catch (const engine::LoadError& e) {
        if (std::string(e.what()).find("unknown component type") == std::string::npos) throw;
        static bool told = false;
        if (!told) std::fprintf(stderr, "%s\n  (drawing its look only)\n", e.what());
        told = true;
        return engine::Instantiate(world, LookOnly(path), parent);
    }
}

/// Puts an item template on the model where its placement for `body` says, as the game attaches boards and
/// jetpacks: under the named bone, at the placement's local position, angles and scale.
void Attach(engine::World& world, engine::Node& model, const std::string& item, const std::string& body) {
    const std::string file = item + ".json";
    engine::Json j = engine::ParseJsonWithComments(engine::ReadAssetText(file), file);
    engine::Json placement;
    for (const auto& c : j["node"].value("components", engine::Json::array()))
        if (c.value("type", "") == "ItemAddHero")
            for (const auto& record : c["setupItem"])
                if (record.value("codeBody", "") == body && placement.is_null()) placement = record;
    if (placement.is_null()) Usage((item + " has no placement for body " + body).c_str());
    engine::Node* bone = model.FindDescendant(placement.value("nameBoneAdd", ""));
    engine::Node* copy = Build(world, item, bone ? bone : &model);
    auto vec = [&](const char* key, float fallback) {
        const engine::Json v = placement.value(key, engine::Json::array({fallback, fallback, fallback}));
        return engine::Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    };
    copy->SetLocalPosition(vec("localPoint", 0));
    copy->SetLocalEuler(vec("localAngle", 0));
    copy->SetLocalScale(vec("localScale", 1));
}

/// Where the run's camera follows the hero from: behind and above, looking down the track.
constexpr engine::Vec3 kChaseOffset(0, 5.8f, -8.5f);
constexpr float kChasePitch = 17;
constexpr float kChaseFov = 62;

/// Puts the camera on a circle around the model, far enough for `frameHeight` to fill the picture; the "chase"
/// view is the run's own camera instead, to judge the figure at the size the player sees it.
void PlaceCamera(engine::Node& camera, const View& view, const Options& o) {
    if (std::string(view.name) == "chase") {
        camera.Get<engine::Camera>()->fov = kChaseFov;
        camera.SetLocalPosition(kChaseOffset + engine::Vec3(0, o.lift, 0));
        camera.SetLocalEuler(engine::Vec3(kChasePitch, 0, 0));
        return;
    }
    const float fov = camera.Get<engine::Camera>()->fov;
    const float distance = o.frameHeight * 0.5f / std::tan(glm::radians(fov * 0.5f));
    const float yaw = glm::radians(view.yawDegrees), pitch = glm::radians(view.pitchDegrees);
    const engine::Vec3 target(0, o.lookY + o.lift, 0);
    const engine::Vec3 offset(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    camera.SetLocalPosition(target + offset * distance);
    // The camera looks along its +z: back toward the target.
    camera.SetLocalEuler(engine::Vec3(view.pitchDegrees, view.yawDegrees + 180, 0));
}

void PrintTriangles(const engine::Node& model) {
    std::vector<engine::MeshRenderer*> renderers;
    model.GetAllInTree(renderers);
    size_t total = 0;
    for (auto* r : renderers) {
        if (!r->GetMesh()) continue;
        const size_t triangles = r->GetMesh()->indices.size() / 3;
        total += triangles;
        std::printf("%6zu  %s\n", triangles, r->GetNode().Path().c_str());
    }
    std::printf("%6zu  in all\n", total);
}

void RunOneFrame(engine::World& world, engine::Renderer& renderer) { engine::RunFrameStages(world, {&renderer}); }

/// Shows the pose; false when the state is unknown.
bool Pose(engine::Node& model, const std::string& pose) {
    if (pose == "-") return true;
    const size_t at = pose.find('@');
    const std::string state = pose.substr(0, at);
    const float seconds = at == std::string::npos ? 0 : std::stof(pose.substr(at + 1));
    auto* animator = model.GetInTree<engine::Animator>();
    if (!animator || !animator->HasState(state)) return false;
    const auto& controller = *animator->Controller();
    const auto& clip = *controller.states[controller.FindState(state)].clip;
    animator->Play(state, seconds / clip.length);
    animator->Advance(0);
    return true;
}

std::string FileName(size_t index, const std::string& pose) {
    std::string safe = pose == "-" ? "rest" : pose;
    for (char& c : safe)
        if (c == '@' || c == '/') c = '_';
    return (index < 10 ? "0" : "") + std::to_string(index) + "_" + safe + ".png";
}

}  // namespace

int main(int argc, char** argv) try {
    const Options o = Parse(argc, argv);
    const View& view = FindView(o.view);
    quorvane::RegisterComponentTypes();
    engine::RegisterRenderComponents(engine::Registry::Instance());
    engine::RegisterAnimationComponents(engine::Registry::Instance());
    RegisterSheetScenes();
    std::filesystem::create_directories(o.out);

    engine::DisplayOptions displayOptions;
    displayOptions.size = {o.width, o.height};
    displayOptions.vsync = false;
    displayOptions.resizable = false;
    engine::Display display(displayOptions);
    int failures = 0;
    for (size_t i = 0; i < o.poses.size(); ++i) {
        engine::World world;
        engine::Renderer renderer(world);
        engine::Node* stage = engine::Instantiate(world, kStageName, nullptr);
        engine::Node* model = Build(world, UsedWith(o.model, o.with), stage);
        model->SetLocalPosition(engine::Vec3(0, o.lift, 0));
        model->SetActive(true);  // catalogue templates are kept switched off
        for (const std::string& item : o.attach) Attach(world, *model, item, o.body);
        if (o.count && i == 0) PrintTriangles(*model);
        PlaceCamera(*stage->Find("Camera"), view, o);
        RunOneFrame(world, renderer);
        // after the first frame, whose start-up hides the bags
        for (const std::string& name : o.show)
            if (engine::Node* n = model->FindDescendant(name)) n->SetActive(true);
        if (!Pose(*model, o.poses[i])) {
            std::fprintf(stderr, "%s: no state for pose %s\n", o.model.c_str(), o.poses[i].c_str());
            ++failures;
            continue;
        }
        for (const std::string& name : o.probes)
            if (engine::Node* n = model->FindDescendant(name)) {
                const engine::Mat4& m = n->WorldMatrix();
                const engine::Vec3 p(m[3]), up = glm::normalize(engine::Vec3(m[1])),
                                            ahead = glm::normalize(engine::Vec3(m[2]));
                std::printf("%s %s: at %.3f %.3f %.3f, up %.2f %.2f %.2f, ahead %.2f %.2f %.2f\n", o.poses[i].c_str(),
                            name.c_str(), p.x, p.y, p.z, up.x, up.y, up.z, ahead.x, ahead.y, ahead.z);
            }
        renderer.LateFrame(world);
        display.BeginScene();
        renderer.SetTargetSize(display.SceneSize());
        renderer.Draw(world);
        display.EndScene();
        const std::string file = (std::filesystem::path(o.out) / FileName(i, o.poses[i])).string();
        if (!display.Screenshot(file)) ++failures;
        display.Present();
        std::printf("%s  triangles %d, draws %d\n", file.c_str(), renderer.Stats().triangles,
                    renderer.Stats().drawCalls);
    }
    return failures ? 1 : 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
}
