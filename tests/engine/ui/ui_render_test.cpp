#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/text/font_library.h"
#include "engine/ui/label.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

/// Pixels in a box (reference units) that are light: the interface's text is white or a pale tint, its panels
/// and buttons are not.
int BrightPixels(const std::vector<uint8_t>& rgba, int width, UiSystem& ui, Vec4 box) {
    const Vec2 a = ui.ReferenceToPixels({box.x, box.y + box.w}), b = ui.ReferenceToPixels({box.x + box.z, box.y});
    int count = 0;
    for (int y = std::max(0, static_cast<int>(a.y)); y < static_cast<int>(b.y); ++y) {
        for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(width, static_cast<int>(b.x)); ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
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
        GlCanvas canvas(shot.width, shot.height);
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
        ASSERT_GE(labels.size(), 18u);
        for (Label* label : labels) {
            EXPECT_TRUE(FontLibrary::Shared().HasGlyphs(label->text, label->language)) << label->text;
            const auto bounds = w.ui.BoundsOf(label->GetNode());
            ASSERT_TRUE(bounds) << label->GetNode().Path();
            EXPECT_GT(BrightPixels(pixels, shot.width, w.ui, *bounds), 20)
                << shot.file << ": nothing drawn for '" << label->text << "'";
        }
    }
}

}  // namespace
}  // namespace engine::test
