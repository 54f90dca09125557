/*
 * Draws whole test pages into an offscreen GL ES framebuffer and checks the pixels read back, the
 * number of draw calls and the memory allocations. The tests create a GlCanvas first and skip if
 * it is not ready, then load a page into a UiWorld of the same size. Frames without drawing settle
 * layout and input; Begin must come before the drawn frame, and Read after it. Reference boxes
 * from the interface are converted to pixels to find where in the picture to look.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine/scene/node.h"
#include "engine/text/font_library.h"
#include "engine/ui/label.h"
#include "engine/ui/model_view.h"
#include "engine/ui/scratch_surface.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

/// Pixels in a box (reference units) that are light: the interface's text is white or a pale tint, its panels
/// and buttons are not.
int BrightPixels(const std::vector<uint8_t>& rgba, int width, UiSystem& ui, Vec4 box) {
    // Reference y grows upward and pixel rows grow downward, so the box's top-left corner, at y +
    // height, gives the first row and its bottom-right corner the end. The rows in rgba must run
    // from the top, as GlCanvas::Read returns them.
    const Vec2 a = ui.ReferenceToPixels({box.x, box.y + box.w}), b = ui.ReferenceToPixels({box.x + box.z, box.y});
    int count = 0;
    for (int y = std::max(0, static_cast<int>(a.y)); y < static_cast<int>(b.y); ++y) {
        for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(width, static_cast<int>(b.x)); ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Testing the smallest channel requires all three to be light: a pale (200, 220, 255)
            // counts, while a strong yellow (255, 200, 0) does not because of its blue.
            if (std::min({p[0], p[1], p[2]}) > 140) ++count;
        }
    }
    return count;
}

struct Shot {
    const char* file;
    int width, height;
};

TEST(UiDrawing, TheDialogPageDrawsEveryScriptInAFewCalls) {
    const Shot shots[] = {
        {"ui_dialog.png", 960, 1600}, {"ui_dialog_9x21.png", 540, 1260}, {"ui_dialog_wide.png", 1280, 720}};
    for (const Shot& shot : shots) {
        // Declared before the world so that it is destroyed after it: the context still exists
        // while the interface is torn down.
        GlCanvas canvas(shot.width, shot.height);
        // GTEST_SKIP returns from the whole test, so the remaining shapes are not tried either.
        if (!canvas.Ready()) GTEST_SKIP() << "no GL ES 3 context here";
        UiWorld w(shot.width, shot.height);
        Node* page = w.Load("ui_dialog");
        w.Frame();
        canvas.Begin();
        w.Frame(true);
        const auto pixels = canvas.Read();
        std::printf("picture: %s\n", canvas.Save(shot.file).c_str());

        // One batch before the list, one inside its clip, one after it.
        EXPECT_LE(w.ui.LastDrawStats().drawCalls, 3) << shot.file;
        std::vector<Label*> labels;
        page->GetAllInTree<Label>(labels);
        // Keeps the loop below from passing on a page that loaded with few labels or none.
        ASSERT_GE(labels.size(), 18u);
        for (Label* label : labels) {
            EXPECT_TRUE(FontLibrary::Shared().HasGlyphs(label->text, label->language)) << label->text;
            const auto bounds = w.ui.BoundsOf(label->GetNode());
            // An assertion rather than an expectation, since the bounds are dereferenced in the
            // next check.
            ASSERT_TRUE(bounds) << label->GetNode().Path();
            EXPECT_GT(BrightPixels(pixels, shot.width, w.ui, *bounds), 20)
                << shot.file << ": nothing drawn for '" << label->text << "'";
        }
    }
}

TEST(UiDrawing, AnUnchangedPageAllocatesNothingPerFrame) {
    if (!CountingAllocations()) GTEST_SKIP() << "the sanitizer owns the allocator";
    GlCanvas canvas(480, 800);
    if (!canvas.Ready()) GTEST_SKIP() << "no GL ES 3 context here";
    UiWorld w(480, 800);
    w.Load("ui_dialog");
    canvas.Begin();
    for (int i = 0; i < 3; ++i) w.Frame(true);  // shaping, atlases and buffers settle
    // Taken after the warm-up frames, so only the ten frames below count towards the difference.
    const long before = AllocationCount();
    for (int i = 0; i < 10; ++i) {
        // These are the interface's own steps, called directly in frame order, so the count leaves
        // out RunFrameStages and the input's EndFrame. The time step is 1/60 s, and no input
        // arrives in between.
        w.ui.ProcessInput();
        w.ui.Animate(w.world, 1 / 60.0f, 1 / 60.0f);
        w.ui.LateFrame(w.world);
        w.ui.Draw(w.world);
    }
    EXPECT_EQ(AllocationCount() - before, 0);
}

/// Stands in for the 3D renderer: fills the target teal with a yellow square in the middle.
class SquarePainter : public ModelPainter {
public:
    // Calls so far, by which the test checks that one drawn frame paints the model once.
    int painted = 0;
    void PaintModel(Node&, const ModelShot& shot) override {
        ++painted;
        glClearColor(0.1f, 0.6f, 0.6f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // glClear ignores the viewport but obeys the scissor box, so the box is what limits the
        // second clear. For a 200 x 100 shot it starts at (50, 25) and covers 100 x 50.
        glEnable(GL_SCISSOR_TEST);
        glScissor(shot.width / 4, shot.height / 4, shot.width / 2, shot.height / 2);
        glClearColor(1, 0.9f, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Left on, the scissor test would cut off whatever is drawn next.
        glDisable(GL_SCISSOR_TEST);
    }
};

TEST(UiDrawing, EveryWidgetDrawsFromTheTheme) {
    constexpr int kWidth = 960, kHeight = 1600;
    GlCanvas canvas(kWidth, kHeight);
    if (!canvas.Ready()) GTEST_SKIP() << "no GL ES 3 context here";
    UiWorld w(kWidth, kHeight);
    SquarePainter painter;
    w.ui.SetModelPainter(&painter);
    Node* page = w.Load("ui_widgets");
    // Gives the nodes their bounds, which the pointer positions below are worked out from.
    w.Frame();
    // Scratch a stroke across the card.
    const Vec4 card = *w.ui.BoundsOf(*page->Find("Panel/Prize/Cover"));
    // The stroke runs from 20 units inside the left edge to 60% of the width. Each of the three
    // calls runs a frame of its own, so the cover sees the press, the move and the release one
    // after another.
    w.Press(Vec2(card.x + 20, card.y + card.w * 0.5f));
    w.MoveTo(Vec2(card.x + card.z * 0.6f, card.y + card.w * 0.4f));
    w.Release(Vec2(card.x + card.z * 0.6f, card.y + card.w * 0.4f));
    EXPECT_GT(page->Find("Panel/Prize/Cover")->Get<ScratchSurface>()->ErasedFraction(), 0.1f);
    // Hold the blue button down, to see it sunk into its lip.
    const Vec4 info = *w.ui.BoundsOf(*page->Find("Panel/Info"));
    // There is no release, so the button is still held in the frame drawn below.
    w.Press(Vec2(info.x + info.z / 2, info.y + info.w / 2));

    canvas.Begin();
    w.Frame(true);
    const auto pixels = canvas.Read();
    std::printf("picture: %s\n", canvas.Save("ui_widgets.png").c_str());
    EXPECT_EQ(painter.painted, 1);
    // Batches: before the scratch cover, the cover with its mask, between, the model view, after.
    EXPECT_LE(w.ui.LastDrawStats().drawCalls, 5);

    const Vec4 view = *w.ui.BoundsOf(*page->Find("Panel/Model/View"));
    const Vec2 centre = w.ui.ReferenceToPixels(Vec2(view.x + view.z / 2, view.y + view.w / 2));
    // Rows come first, with 4 bytes per pixel. The yellow square fills the middle half of the view
    // in both directions, so the view's centre lies well inside it. Yellow is about (255, 230, 0)
    // and passes all three checks, while the teal around it, about (26, 153, 153), fails each of
    // them.
    const uint8_t* p = &pixels[(static_cast<size_t>(centre.y) * kWidth + static_cast<size_t>(centre.x)) * 4];
    EXPECT_GT(p[0], 200);
    EXPECT_GT(p[1], 180);
    EXPECT_LT(p[2], 60) << "the painter's yellow square shows in the model view";
}

}  // namespace
}  // namespace engine::test
