#include <gtest/gtest.h>

#include "engine/render/render_to_png.h"
#include "scene_files.h"

namespace {

// The showcase is the look of the game in one picture: it must stay within the frame budget of a phone-class
// software renderer.
TEST(Showcase, RendersWithinTheFrameBudget) {
    render_test::RegisterTestScenes();
    engine::RenderToPngOptions options;
    options.frames = 20;
    const auto stats =
        engine::RenderTemplateToPng("tests/render_showcase", render_test::OutputPath("render_showcase.png"), options);
    EXPECT_LE(stats.drawCalls, 150);
    EXPECT_LE(stats.triangles, 80000);
    EXPECT_GT(stats.instances, 100);
    std::cout << "draws " << stats.drawCalls << ", triangles " << stats.triangles << ", instances " << stats.instances
              << ", culled " << stats.culled << "\n";
}

TEST(Showcase, PropsRenderUpClose) {
    render_test::RegisterTestScenes();
    const auto stats =
        engine::RenderTemplateToPng("tests/render_props", render_test::OutputPath("render_props.png"), {});
    EXPECT_GT(stats.instances, 8);
}

}  // namespace
