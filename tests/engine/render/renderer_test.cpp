/*
 * Renders small JSON scenes into a 64 by 64 window and checks both the renderer's counts and the
 * pixels that come out. Load turns a list of nodes into a template and instantiates it, Draw runs
 * one frame of the world and draws it, and Pixel reads the window back. The display is shared by
 * the whole suite and keeps its settings between tests, so SetUp puts back its size and scale; the
 * world and renderer are new for each test.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <glm/gtx/string_cast.hpp>

#include <memory>

#include "engine/render/display.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "scene_files.h"

namespace {

using engine::Json;

/// Small offscreen pictures of small scenes. One window for the whole suite; a fresh world per test.
class Rendering : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    static void SetUpTestSuite() {
        engine::DisplayOptions options;
        options.size = {kSize, kSize};
        options.vsync = false;
        display = std::make_unique<engine::Display>(options);
    }
    // Released here because a static would otherwise live until the program exits.
    static void TearDownTestSuite() { display.reset(); }

    void SetUp() override {
        engine::RegisterRenderComponents(engine::Registry::Instance());
        display->SetWindowSize({kSize, kSize});
        display->SetResolutionScale(1);
        renderer = std::make_unique<engine::Renderer>(world);
    }
    // The renderer was built on the world, so it goes first. Template overrides are registered
    // statically and would outlast the fixture, hence the reset to null.
    void TearDown() override {
        renderer.reset();
        engine::Template::Override("tests/scene", nullptr);
    }

    // Takes the nodes as comma-separated JSON objects without the enclosing brackets, which are
    // added here. Finishing a frame carries out removals that wait for the frame's end, so that a
    // test counts only what stays.
    engine::Node* Load(const std::string& nodes) {
        const std::string text = R"({"nodes": [)" + nodes + "]}";
        engine::Template::Override("tests/scene", engine::Template::FromText("tests/scene", text));
        engine::Node* node = engine::Instantiate(world, "tests/scene", nullptr);
        world.FinishFrame();
        return node;
    }

    // Runs the world's stages first so that the picture shows the current state, then draws
    // between BeginScene and EndScene. The target size is asked for on each call because it
    // follows the resolution scale: at 0.5 it is 32 by 32, not 64 by 64. Pixels are meant to be
    // read after this returns.
    engine::RenderStats Draw() {
        engine::RunFrameStages(world, {renderer.get()});
        display->BeginScene();
        renderer->SetTargetSize(display->SceneSize());
        renderer->Draw(world);
        display->EndScene();
        return renderer->Stats();
    }

    /// A window pixel, (0, 0) at the top left.
    static glm::ivec3 Pixel(int x, int y) {
        uint8_t rgba[4];
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // GL counts rows from the bottom, so the row is flipped: y = 0 reads row 63 and y = 63
        // reads row 0.
        glReadPixels(x, kSize - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }

    // Compares channel by channel: one channel more than the tolerance away is enough to fail.
    static bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 12) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(tolerance)));
    }

    static inline std::unique_ptr<engine::Display> display;
    engine::World world;
    std::unique_ptr<engine::Renderer> renderer;
};

// A camera at the origin looking along +z, and one plain sky colour everywhere (fog included), so that what is
// fogged out is indistinguishable from the sky.
constexpr const char* kCamera =
    R"({"name": "Camera", "components": [{"type": "Camera", "fov": 60, "far": 500, "main": true}]})";
constexpr const char* kPlainSky = R"({"name": "Air", "components": [{"type": "Environment",
    "skyTop": "#336699", "skyHorizon": "#336699", "skyBottom": "#336699", "fogColor": "#336699",
    "fogStart": 10, "fogEnd": 20, "rimStrength": 0}]})";
const glm::ivec3 kSky{0x33, 0x66, 0x99};

// The thirty coins run from x = -4 to 4.7 at z = 12, where a 60 degree view reaches about 6.9 to
// each side, so none is lost to culling. A and B carry tags because untagged children would be
// joined into a single mesh, which would change both counts.
TEST_F(Rendering, RepeatsOfOneMeshGoOutInOneInstancedCall) {
    Load(std::string(kCamera) + R"(, {"name": "Coins", "position": [-4, 0, 12], "children": [
        {"name": "Coin", "tag": "Coin", "shapes": [{"kind": "torus"}], "repeat": {"count": 30, "step": [0.3, 0, 0]}}]},
        {"name": "Odd", "position": [0, 2, 12], "children": [
        {"name": "A", "tag": "A", "shapes": [{"kind": "box"}]}, {"name": "B", "tag": "B", "shapes": [{"kind": "sphere"}]}]})");
    const engine::RenderStats stats = Draw();
    EXPECT_EQ(stats.instances, 32);
    EXPECT_EQ(stats.drawCalls, 3 + 1);  // the coins, the box, the sphere, the sky
}

TEST_F(Rendering, ACameraShowsOnlyTheLayersItLists) {
    Load(R"({"name": "Camera", "components": [{"type": "Camera", "layers": ["Night", "Default"]}]},
        {"name": "Models", "components": [{"type": "Camera", "layers": ["Models"], "clear": "depth", "depth": 1}]},
        {"name": "A", "position": [0, 0, 10], "tag": "A", "shapes": [{"kind": "box"}]},
        {"name": "B", "position": [1, 0, 10], "tag": "B", "layer": "Night", "shapes": [{"kind": "sphere"}]},
        {"name": "C", "position": [-1, 0, 10], "tag": "C", "layer": "Models", "shapes": [{"kind": "torus"}]})");
    EXPECT_EQ(Draw().instances, 3);  // A and B through the first camera, C through the second
    // Deactivating the node takes its camera out of the drawing, and C is in no other camera's
    // list.
    world.Find("Models")->SetActive(false);
    EXPECT_EQ(Draw().instances, 2);
}

// At z = 60 the view reaches about 34.6 to each side, so a box at x = -45 is outside until the
// bend moves it inwards. Culling therefore has to judge the bent position, not the node's own. The
// five boxes are each counted once, as drawn or as culled: 1 + 4 without the bend, 2 + 3 with it.
TEST_F(Rendering, CullingDropsWhatTheCameraCantSeeAndKeepsWhatTheBendBringsIn) {
    Load(std::string(kCamera) + R"(,
        {"name": "Ahead", "position": [0, 0, 10], "shapes": [{"kind": "box"}]},
        {"name": "Behind", "position": [0, 0, -10], "shapes": [{"kind": "box"}]},
        {"name": "Beside", "position": [10, 0, 1], "shapes": [{"kind": "box"}]},
        {"name": "Far", "position": [0, 0, 600], "shapes": [{"kind": "box"}]},
        {"name": "AroundTheBend", "position": [-45, 0, 60], "shapes": [{"kind": "box"}]},
        {"name": "Bend", "active": false, "components": [{"type": "WorldBend", "x": 0.005, "y": 0}]})");
    engine::RenderStats stats = Draw();
    EXPECT_EQ(stats.instances, 1);
    EXPECT_EQ(stats.culled, 4);

    world.Find("Bend")->SetActive(true);
    stats = Draw();
    EXPECT_EQ(stats.instances, 2);
    EXPECT_EQ(stats.culled, 3);
}

// Fog runs from 10 to 20. The near box ends at z = 5.5, before it begins, and the far box starts
// at z = 27, where it is complete.
TEST_F(Rendering, FogMeltsDistantThingsIntoTheSky) {
    Load(std::string(kCamera) + "," + kPlainSky + R"(,
        {"name": "Near", "position": [-1.5, 0, 5], "shapes": [{"kind": "box", "color": "#ff0000", "glow": 1}]},
        {"name": "Far", "position": [9, 0, 30], "shapes": [{"kind": "box", "size": [6, 6, 6], "color": "#ff0000",
         "glow": 1}]})");
    Draw();
    // Left of centre the near box, right of centre the far one.
    EXPECT_GT(Pixel(20, 32).x, 200);
    EXPECT_TRUE(Near(Pixel(52, 32), kSky)) << glm::to_string(Pixel(52, 32));

    world.Find("Air")->Get<engine::Environment>()->fog = false;
    Draw();
    // The same pixel turns red without fog, which proves that the far box was in view all along
    // and had not merely been culled.
    EXPECT_GT(Pixel(52, 32).x, 200);
}

TEST_F(Rendering, TheBendDropsTheFarGroundAwayAndSwitchesOff) {
    // Looking level over a long green ground: the horizon sits on the middle row. Bent down, the far ground
    // sinks below it and sky shows there; with the bend's node inactive the ground is back.
    Load(R"({"name": "Camera", "position": [0, 2, 0], "components": [{"type": "Camera", "fov": 60, "far": 500}]},
        {"name": "Ground", "shapes": [{"kind": "plane", "size": [200, 400], "divisions": [1, 80],
         "position": [0, 0, 200], "color": "#00ff00", "glow": 1}]},
        {"name": "Air", "components": [{"type": "Environment", "fog": false, "skyTop": "#336699",
         "skyHorizon": "#336699", "skyBottom": "#336699", "fogColor": "#336699"}]},
        {"name": "Bend", "components": [{"type": "WorldBend", "y": -0.004}]})");
    // Counts the ground's rows in the middle column. The sky's green is 0x66, or 102, well below
    // the threshold of 200, so only ground passes.
    auto groundRows = [] {
        int rows = 0;
        for (int y = 0; y < kSize; ++y) rows += Pixel(32, y).y > 200 ? 1 : 0;
        return rows;
    };
    Draw();
    const int bent = groundRows();
    world.Find("Bend")->SetActive(false);
    Draw();
    const int flat = groundRows();
    // Unbent ground fills the lower half, 32 rows; one row is allowed for rounding at the horizon.
    // The bend must then take away at least five.
    EXPECT_GE(flat, kSize / 2 - 1);
    EXPECT_LT(bent, flat - 4);
}

TEST_F(Rendering, CamerasDrawInDepthOrderIntoTheirViewportsAndShotsAreUpright) {
    // A blue camera under a red one that covers the bottom half of the window, at half resolution.
    Load(R"({"name": "Under", "components": [{"type": "Camera", "clear": "color", "clearColor": "#0000ff",
            "depth": 0}]},
        {"name": "Over", "components": [{"type": "Camera", "clear": "color", "clearColor": "#ff0000", "depth": 1,
            "viewport": [0, 0, 1, 0.5]}]})");
    // The scale makes the scene 32 by 32 while the window stays at 64, so the shot's width below
    // also shows that the picture is scaled back up.
    display->SetResolutionScale(0.5f);
    EXPECT_EQ(display->SceneSize(), glm::ivec2(kSize / 2));
    Draw();
    const std::string path = render_test::OutputPath("render_upright.png");
    ASSERT_TRUE(display->Screenshot(path));
    display->Present();

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // On a little-endian machine this format lies in memory as red, green, blue, alpha, the order
    // in which the lambda below reads its bytes. The conversion makes a new surface, so the loaded
    // one can be freed at once.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, kSize);
    auto at = [shot](int x, int y) {
        // Rows are stepped by pitch, not by width times four, because a surface may pad its rows.
        const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(5, 5), glm::ivec3(0, 0, 255));
    // The viewport's y counts from the bottom, so the red camera shows in row 59 of the shot and
    // the blue one in row 5. An upside-down shot would swap them.
    EXPECT_EQ(at(5, kSize - 5), glm::ivec3(255, 0, 0));
    SDL_FreeSurface(shot);
}

// The camera looks straight down from y = 6 and the hero has no shapes, so the centre pixel is
// always ground. The hero stands at 0.5, 3 and 5 against a fade height of 4: dark, paler, then no
// shadow at all.
TEST_F(Rendering, BlobShadowDarkensTheGroundUnderItsNodeAndFadesWithHeight) {
    Load(R"({"name": "Camera", "position": [0, 6, 0], "rotation": [90, 0, 0],
            "components": [{"type": "Camera", "fov": 60}]},
        {"name": "Ground", "shapes": [{"kind": "plane", "size": [20, 20], "color": "#ffffff", "glow": 1}]},
        {"name": "Air", "components": [{"type": "Environment", "fog": false}]},
        {"name": "Hero", "position": [0, 0.5, 0],
         "components": [{"type": "BlobShadow", "size": [2, 2], "opacity": 0.8, "fadeHeight": 4}]})");
    Draw();
    const int low = Pixel(32, 32).x;
    world.Find("Hero")->SetLocalPosition({0, 3, 0});
    Draw();
    const int high = Pixel(32, 32).x;
    world.Find("Hero")->SetLocalPosition({0, 5, 0});
    Draw();
    const int gone = Pixel(32, 32).x;
    EXPECT_LT(low, 150);
    EXPECT_GT(high, low + 40);
    EXPECT_GT(gone, 250);
    // This pixel lies about 3 units out from the centre on each axis, while the shadow reaches
    // only 1.
    EXPECT_GT(Pixel(4, 4).x, 250);  // the ground away from it stays white
}

TEST(DisplayOpening, WithoutADisplayTheErrorIsOneClearLine) {
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv, which may invalidate the pointer that getenv returned. The pointer
    // itself is still used at the end, only to tell an unset variable from a set one.
    const std::string previous = saved ? saved : "";
    // The environment belongs to the whole process, so the old state is put back after the
    // attempt.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        engine::Display display;
        ADD_FAILURE() << "opened";
    } catch (const engine::DisplayError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_NE(message.find("No display"), std::string::npos) << message;
    }
    if (saved)
        setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
