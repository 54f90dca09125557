/*
 * Checks layout, label shaping and one painting effect by loading small inline JSON pages into a
 * UiWorld and comparing what comes out with numbers worked by hand. A page is loaded, adjusted
 * through its nodes where a case needs it, and laid out by Frame; a change to a node or label
 * shows in the measured results after the next Frame. Bounds are Vec4s holding x, y, width and
 * height in reference units, with y growing upward from the canvas's bottom-left corner. The
 * painting test carries on from the laid-out world to vertices, without creating a GL context.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_painter.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

// Top and Bottom put anchors and pivot on the same edge, so their position is the gap to that
// edge: -10 hangs Top 10 units below the canvas's top. Middle relies on the default anchors and
// pivot, which centre it, and Margins gets its insets from the test.
constexpr const char* kAnchoredPage = R"({"node": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Top", "position": [0, -10, 0], "components": [
    {"type": "Rect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [100, 50]}]},
  {"name": "Bottom", "position": [0, 10, 0], "components": [
    {"type": "Rect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "size": [100, 50]}]},
  {"name": "Middle", "components": [{"type": "Rect", "size": [200, 100]}]},
  {"name": "Margins", "components": [{"type": "Rect"}]}
]}})";

// Allows 0.01 per component because the scale factors are not exact in floating point. The index
// in the message tells which part is off: 0 and 1 are the position, 2 the width, 3 the height.
void ExpectNear(Vec4 actual, Vec4 expected, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << what << " [" << i << "]";
}

TEST(UiLayout, TheCanvasFitsTheWindowsWidthAndTallWindowsGetHeightAtTheAnchors) {
    // The canvas is 480 units wide throughout and at least 640 high. At 900 x 2100 the scale is
    // 900 / 480 = 1.875, giving a height of 2100 / 1.875 = 1120. At 1600 x 900 that rule would
    // leave too little height, so the scale comes from 900 / 640 = 1.40625; the canvas then covers
    // 675 pixels of width and leaves a bar of 462.5 on each side.
    const struct {
        const char* shape;
        int width, height;
        float canvasHeight, pixelsPerUnit, barWidth;
    } cases[] = {
        {"9:21", 900, 2100, 1120, 1.875f, 0},
        {"3:5 at double density", 960, 1600, 800, 2, 0},
        {"3:4", 600, 800, 640, 1.25f, 0},
        {"16:9, side bars", 1600, 900, 640, 900.0f / 640, (1600 - 480 * 900.0f / 640) / 2},
    };
    for (const auto& c : cases) {
        UiWorld w(c.width, c.height);
        Node* page = w.LoadText(kAnchoredPage);
        // The arguments are the left, bottom, right and top margins, as the expected bounds below
        // show: x 10, y 20, width 480 - 10 - 30 = 440 and height h - 20 - 40.
        page->Find("Margins")->Get<Rect>()->Stretch(10, 20, 30, 40);
        w.Frame();
        EXPECT_EQ(w.ui.CanvasSize(), Vec2(480, c.canvasHeight)) << c.shape;
        EXPECT_NEAR(w.ui.PixelsPerUnit(), c.pixelsPerUnit, 1e-4f) << c.shape;
        // The viewport is in window pixels and leaves out both bars, so its width is the window's
        // less two bar widths.
        ExpectNear(w.ui.Viewport(), Vec4(c.barWidth, 0, c.width - 2 * c.barWidth, c.height), c.shape);

        const float h = c.canvasHeight;
        // Top's upper edge lies at h - 10 and the box is 50 high, so its lower edge, the y of its
        // bounds, is h - 60. Its x is 480 / 2 - 100 / 2 = 190.
        ExpectNear(*w.ui.BoundsOf(*page->Find("Top")), Vec4(190, h - 60, 100, 50), c.shape);
        ExpectNear(*w.ui.BoundsOf(*page->Find("Bottom")), Vec4(190, 10, 100, 50), c.shape);
        ExpectNear(*w.ui.BoundsOf(*page->Find("Middle")), Vec4(140, h / 2 - 50, 200, 100), c.shape);
        ExpectNear(*w.ui.BoundsOf(*page->Find("Margins")), Vec4(10, 20, 440, h - 60), c.shape);

        // The canvas's top-left corner is the viewport's; conversions are each other's inverse.
        const Vec2 corner = w.ui.ReferenceToPixels(Vec2(0, h));
        EXPECT_NEAR(corner.x, c.barWidth, 0.01f) << c.shape;
        EXPECT_NEAR(corner.y, 0, 0.01f) << c.shape;
        // The round trip runs through the scale, the bar offset and the vertical flip, so a
        // mistake in only one direction of the conversion shows here.
        const Vec2 back = w.ui.PixelsToReference(w.ui.ReferenceToPixels(Vec2(123, 456)));
        EXPECT_NEAR(back.x, 123, 1e-3f) << c.shape;
        EXPECT_NEAR(back.y, 456, 1e-3f) << c.shape;
    }
}

TEST(UiLayout, NodeScaleAndRotationApplyAboutThePivot) {
    UiWorld w;
    Node* page = w.LoadText(R"({"node": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Box", "components": [{"type": "Rect", "size": [100, 40], "pivot": [0, 0]}], "children": [
        {"name": "Child", "components": [{"type": "Rect", "anchorMin": [1, 1], "anchorMax": [1, 1], "size": [10, 10]}]}]}
    ]}})");
    // Box has its pivot at its bottom-left and default anchors, so on the 480 x 800 canvas it
    // hangs from (240, 400) and covers 100 x 40 before scaling.
    Node* box = page->Find("Box");
    box->SetLocalScale(Vec3(2, 0.5f, 1));  // a pop clip's overshoot
    w.Frame();
    // The pivot (bottom-left) stays at the anchors' point, the canvas's centre.
    ExpectNear(*w.ui.BoundsOf(*box), Vec4(240, 400, 200, 20), "scaled");
    // Child is centred on Box's top-right corner. Box's scale moves that corner to (240 + 200, 400
    // + 20) = (440, 420) and makes the child 20 x 5, so its bounds start at (430, 417.5).
    ExpectNear(*w.ui.BoundsOf(*page->Find("Box/Child")), Vec4(430, 417.5f, 20, 5), "child of scaled");
    // The scale is put back first, so that the next bounds show the rotation alone.
    box->SetLocalScale(Vec3(1));
    box->SetLocalEuler(Vec3(0, 0, 90));  // counter-clockwise a quarter turn
    w.Frame();
    // A quarter turn about the bottom-left pivot sends the 100-unit width upward and the 40-unit
    // height to the left, so the box covers x from 200 to 240 and y from 400 to 500.
    ExpectNear(*w.ui.BoundsOf(*box), Vec4(200, 400, 40, 100), "turned");
}

TEST(UiLayout, ABoxKeptInsideShrinksAndMovesToFitShortAndNarrowScreens) {
    // A 300 x 700 panel raised by 40, kept 20 inside: it fits a 9:21 screen as it is, and a 3:4 one shrunk.
    const struct {
        const char* shape;
        int width, height;
        Vec4 bounds;
    } cases[] = {
        {"9:21", 480, 1120, Vec4(90, 250, 300, 700)},
        {"3:4", 480, 640, Vec4(240 - 300 * 600.0f / 1400, 20, 600.0f * 300 / 700, 600)},
    };
    for (const auto& c : cases) {
        UiWorld w(c.width, c.height);
        Node* page = w.LoadText(R"({"node": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Panel", "position": [0, 40, 0], "components": [{"type": "Rect", "size": [300, 700], "keepInside": 20}],
           "children": [{"name": "Corner", "components": [
             {"type": "Rect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [10, 10]}]}]}
        ]}})");
        w.Frame();
        ExpectNear(*w.ui.BoundsOf(*page->Find("Panel")), c.bounds, c.shape);
        const Vec4 corner = *w.ui.BoundsOf(*page->Find("Panel/Corner"));
        // Corner sits in the panel's top-right corner, so their right edges coincide only if the
        // shrinking reaches the children too.
        EXPECT_NEAR(corner.x + corner.z, c.bounds.x + c.bounds.z, 0.01f) << c.shape << ": children shrink with it";
    }
}

TEST(UiLayout, TheFitReportNamesLabelsThatOverflowShrinkTooFarLackAFontLeaveTheScreenOrOverlap) {
    UiWorld w;
    // Each root child sets up one outcome. Off is centred at 240 - 220 = 20 and 200 wide, so it
    // starts at -80. Shop spans x 180 to 300 and Hero 280 to 400, which overlap by 20, while Note
    // and Apart are 50 apart and 40 high and so keep a gap of 10. Fits and the inactive Hidden
    // must stay out of the report, as must Caption lying on its own button and the root labels
    // stacked at the canvas's centre.
    w.LoadText(R"({"node": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Fits", "components": [{"type": "Rect", "size": [300, 40]},
        {"type": "Label", "text": "Tap to play", "size": 24, "wrap": false}]},
      {"name": "TooWide", "components": [{"type": "Rect", "size": [60, 40]},
        {"type": "Label", "text": "Tap to play", "size": 24, "wrap": false}]},
      {"name": "TooLong", "components": [{"type": "Rect", "size": [200, 30]},
        {"type": "Label", "text": "Tap to play and run along the quays", "size": 24}]},
      {"name": "Squeezed", "components": [{"type": "Rect", "size": [40, 30]},
        {"type": "Label", "text": "Tap to play", "size": 24, "wrap": false, "shrinkToFit": true, "minSize": 4}]},
      {"name": "NoFont", "components": [{"type": "Rect", "size": [300, 40]},
        {"type": "Label", "text": "\uE000\uE001", "size": 24}]},
      {"name": "Off", "position": [-220, 0, 0], "components": [{"type": "Rect", "size": [200, 40]},
        {"type": "Label", "text": "Tap to play", "size": 24, "wrap": false}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Rect", "size": [10, 10]},
        {"type": "Label", "text": "Tap to play", "size": 24, "wrap": false}]},
      {"name": "Menu", "components": [{"type": "Rect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}],
       "children": [
        {"name": "Shop", "position": [0, 300, 0], "components": [{"type": "Rect", "size": [120, 60]}, {"type": "Button"}],
         "children": [{"name": "Caption", "components": [{"type": "Rect", "size": [100, 30]},
           {"type": "Label", "text": "SHOP", "size": 20, "wrap": false}]}]},
        {"name": "Hero", "position": [100, 300, 0], "components": [{"type": "Rect", "size": [120, 60]}, {"type": "Button"}]},
        {"name": "Note", "position": [0, -300, 0], "components": [{"type": "Rect", "size": [300, 40]},
          {"type": "Label", "text": "Tap to play", "size": 24, "wrap": false}]},
        {"name": "Apart", "position": [0, -250, 0], "components": [{"type": "Rect", "size": [300, 40]},
          {"type": "Label", "text": "Tap to play", "size": 24, "wrap": false}]}]}
    ]}})");
    w.Frame();
    std::string report;
    for (const auto& line : w.ui.FitProblems()) {
        // rfind with position 0 looks only at the start of the line, so this is a prefix test.
        const bool pair = line.rfind("overlap", 0) == 0;  // two elements: keep both paths
        // Other lines are cut at their second space, which keeps the kind and the path and drops
        // the details after them, so the expected text does not depend on measured sizes. A line
        // without a second space is kept whole, because substr accepts npos as its length.
        report += (pair ? line : line.substr(0, line.find(' ', line.find(' ') + 1))) + "\n";
    }
    // The comparison covers the order of the lines as well as their content, and an additional
    // problem fails it just as a lacking one does.
    EXPECT_EQ(report,
              "overflow Canvas/TooWide\n"
              "overflow Canvas/TooLong\n"
              "tiny Canvas/Squeezed\n"
              "glyphs Canvas/NoFont\n"
              "offscreen Canvas/Off\n"
              "overlap button Canvas/Menu/Shop over button Canvas/Menu/Hero\n");
}

TEST(UiLayout, LabelsShapeAgainOnlyWhenTextOrFontChange) {
    UiWorld w;
    Node* page = w.LoadText(R"({"node": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Text", "components": [{"type": "Rect", "size": [300, 60]}, {"type": "Label", "text": "Run!"}]}]}})");
    auto* label = page->Find("Text")->Get<Label>();
    // Several frames without a change must leave the count at the one shaping that the first frame
    // needed.
    for (int i = 0; i < 5; ++i) w.Frame();
    EXPECT_EQ(label->ShapeCount(), 1);
    // Kept so that the size change can be told apart: the version must grow while the shape count
    // stays the same.
    const uint64_t laid = label->LayoutVersion();

    label->size = 40;  // a new size breaks lines again but reuses the shaping
    w.Frame();
    EXPECT_EQ(label->ShapeCount(), 1);
    EXPECT_GT(label->LayoutVersion(), laid);

    // The text change brings the count to 2 and the font change to 3. Each gets a frame of its
    // own, since two changes within one frame could be met by a single shaping; the last frame
    // shows that the count then rests.
    label->SetText("Run again!");
    w.Frame();
    label->font = FontRole::Title;
    w.Frame();
    w.Frame();
    EXPECT_EQ(label->ShapeCount(), 3);
}

TEST(UiLayout, ShrinkToFitKeepsALabelInsideItsBox) {
    UiWorld w;
    Node* page = w.LoadText(R"({"node": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Text", "components": [{"type": "Rect", "size": [160, 40]},
        {"type": "Label", "text": "Extraordinary button", "size": 30, "wrap": false, "shrinkToFit": true}]}]}})");
    auto* label = page->Find("Text")->Get<Label>();
    w.Frame();
    // The upper check proves that shrinking took place, the lower one that it stopped near the
    // largest size that fits.
    EXPECT_LT(label->DrawnSize(), 30);
    EXPECT_GT(label->DrawnSize(), 10) << "no smaller than needed";
    // Arrange is given the same 160 x 40 as the Rect, so the block describes the layout the frame
    // used. The 0.01 allowed on the width is for rounding.
    const TextBlock& block = label->Arrange(Vec2(160, 40), w.ui.GetTheme());
    EXPECT_EQ(block.lines.size(), 1u);
    EXPECT_LE(block.width, 160.01f);
    // The label keeps its requested size of 30 apart from the drawn size, so turning shrinking off
    // brings it back on the next frame.
    label->shrinkToFit = false;
    w.Frame();
    EXPECT_EQ(label->DrawnSize(), 30);
}

/// Paints everything above the element's middle red, as a gradient effect would.
class TopHalfRed : public Component, public MeshEffect {
public:
    // The middle is halfway between the highest and lowest corner of everything passed in, not of
    // each glyph, so two passes are needed: one for the extent and one for the colours. With no
    // positions neither loop runs, and with all corners at one height the strict comparison
    // recolours nothing.
    void ModifyMesh(std::span<const Vec2> positions, std::span<uint32_t> colors) override {
        float top = -1e9f, bottom = 1e9f;
        for (Vec2 p : positions) top = std::max(top, p.y), bottom = std::min(bottom, p.y);
        for (size_t i = 0; i < positions.size(); ++i)
            if (positions[i].y > (top + bottom) / 2) colors[i] = 0xFF0000FFu;
        seen = positions.size();
    }
    // Number of corners in the latest call, overwritten rather than added up, so the test can tell
    // which mesh was handed over.
    size_t seen = 0;
};

TEST(UiPainting, AMeshEffectRecoloursTheTextButNotItsShadow) {
    UiWorld w;
    Node* page = w.LoadText(R"({"node": {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Title", "components": [{"type": "Rect", "size": [300, 60]},
        {"type": "Label", "text": "Win", "style": "title", "size": 40}]}]}})");
    auto* effect = page->Find("Title")->Add<TopHalfRed>();
    // Lays the page out first, because the frame built below is taken from the world as it stands.
    w.Frame();

    UiFrame frame;
    BuildUiFrame(w.world, w.ui.CanvasSize(), w.ui.GetTheme().buttonShape, frame);
    GlyphAtlas glyphs;
    SpriteAtlas sprites;
    UiPainter painter(glyphs, sprites);
    UiScreen screen;
    // Turns the canvas's upward y into downward pixels at a scale of 1: a point at height 460
    // lands on row 800 - 460 = 340.
    screen.canvasToPixels = Affine2{{1, 0}, {0, -1}, {0, 800}};
    UiGeometry geometry;
    painter.Paint(frame, w.ui.GetTheme(), screen, geometry);

    EXPECT_EQ(effect->seen, 3u * 4u) << "three glyphs of four corners; the shadow pass is not handed over";
    int red = 0;
    for (const UiVertex& v : geometry.vertices) red += v.color == 0xFF0000FFu;
    // Each glyph is a quad with two corners above the text's middle, so three glyphs give 3 * 2 =
    // 6. Any red in the shadow's vertices would raise the count.
    EXPECT_EQ(red, 6) << "the top corners of each glyph";
    EXPECT_EQ(geometry.vertices.size(), 2u * 3u * 4u) << "shadow and text";
}

}  // namespace
}  // namespace engine::test
