/*
 * Drives the interface as a player would: each test builds its own UiWorld, loads a page of nodes
 * from JSON, runs a frame and then sends presses, moves and releases. Results are read from the
 * widgets and from the DialogHandlers on the page root, whose counters add up over the whole test.
 * After a change to the node tree the tests run Frame before they look anything up or tap, so that
 * bounds and visibility are current. The driver calls FindButton, TapPoint and ScreenListing are
 * tested on the same pages.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scratch_surface.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "ui_test_support.h"

namespace engine::test {
namespace {

// Rects without a position are centred on this point, so their edges follow from it: a 200 x 80
// button covers x 140 to 340 and y 360 to 440. Y grows upward.
constexpr Vec2 kCentre(240, 400);

/// A button in the middle of the screen and a panel that can cover it.
constexpr const char* kCoveredPage = R"({"node": {"name": "Canvas",
  "components": [{"type": "Canvas"}, {"type": "DialogHandlers"}], "children": [
  {"name": "Under", "components": [{"type": "Rect", "size": [200, 80]},
    {"type": "Button", "onClick": {"target": "", "handler": "ButtonPlayClick"}}]},
  {"name": "Panel", "components": [{"type": "Rect", "size": [300, 300]}, {"type": "Image", "style": "panel"}]}
]}})";

TEST(UiInput, APressOnACoveredButtonGoesToThePanelOnTop) {
    UiWorld w;
    Node* page = w.LoadText(kCoveredPage);
    auto* handlers = page->Get<DialogHandlers>();
    w.Frame();
    // Panel comes after Under among the children, so it lies on top, and its 300 x 300 area covers
    // the whole button.
    EXPECT_EQ(w.ui.TopmostAt(kCentre), page->Find("Panel")->Get<Image>());
    w.Press(kCentre);
    EXPECT_TRUE(w.input.PointerTaken()) << "the panel took the press: no swipe starts under a dialog";
    w.Release(kCentre);
    EXPECT_EQ(handlers->play, 0);
    Vec2 point;
    std::string why;
    // A failed TapPoint explains itself through why, here by naming the path of the node that is
    // in the way.
    EXPECT_FALSE(w.ui.TapPoint("ButtonPlayClick", point, why));
    EXPECT_NE(why.find("covered by 'Canvas/Panel'"), std::string::npos) << why;

    page->Find("Panel")->SetActive(false);
    w.Frame();
    ASSERT_TRUE(w.ui.TapPoint("ButtonPlayClick", point, why)) << why;
    w.Tap(point);
    EXPECT_EQ(handlers->play, 1);

    // A press where there is no interface is left to the game.
    w.Press(Vec2(20, 20));
    EXPECT_FALSE(w.input.PointerTaken());
    w.Release(Vec2(20, 20));
}

TEST(UiInput, AHiddenButtonCannotBeFoundForTapping) {
    const struct {
        const char* how;
        void (*hide)(Node& button);
    } cases[] = {
        {"inactive", [](Node& b) { b.SetActive(false); }},
        {"its parent inactive", [](Node& b) { b.Parent()->SetActive(false); }},
        {"faded out",
         [](Node& b) {
             // SetAnimated reads its values through a pointer with a count, so even a single float
             // needs a variable. The alpha is set on the parent group, which shows that fading a
             // group hides the buttons below it.
             const float zero = 0;
             b.Parent()->Get<CanvasGroup>()->SetAnimated("alpha", &zero, 1);
         }},
        {"off the screen", [](Node& b) { b.SetLocalPosition(Vec3(600, 0, 0)); }},
        {"scrolled out of its list", [](Node& b) { b.SetLocalPosition(Vec3(0, -300, 0)); }},
        {"button disabled", [](Node& b) { b.Get<Button>()->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        UiWorld w;
        Node* page = w.LoadText(R"({"node": {"name": "Canvas",
          "components": [{"type": "Canvas"}, {"type": "DialogHandlers"}], "children": [
          {"name": "Group", "components": [{"type": "Rect", "size": [300, 200]}, {"type": "CanvasGroup"}], "children": [
            {"name": "Ok", "components": [{"type": "Rect", "size": [120, 60]},
              {"type": "Button", "onClick": {"target": "", "handler": "ButtonPlayClick"}}]}]}]}})");
        (void)page;
        w.Frame();
        // The button has to be found first, by handler name, by full path and by node name.
        // Otherwise the null expected after hiding would prove nothing.
        ASSERT_NE(w.ui.FindButton("ButtonPlayClick"), nullptr) << c.how;
        EXPECT_NE(w.ui.FindButton("Canvas/Group/Ok"), nullptr) << c.how;
        EXPECT_NE(w.ui.FindButton("Ok"), nullptr) << c.how;
        if (std::string(c.how) == "scrolled out of its list") {
            // Turn the group into a clipping list and push the button past its end.
            page->Find("Group")->Add<ScrollList>();
            for (int i = 0; i < 6; ++i) {
                Node* filler = w.world.CreateNode("Filler", page->Find("Group"));
                // Each filler is moved to child index 0, ahead of Ok. Six of them, 60 high, take
                // up 360 units, so Ok starts below the 200-high view of the group and is clipped
                // away.
                filler->Add<Rect>()->size = Vec2(0, 60);
                filler->SetParent(page->Find("Group"), false, 0);
            }
        } else {
            c.hide(*page->Find("Group/Ok"));
        }
        w.Frame();
        EXPECT_EQ(w.ui.FindButton("ButtonPlayClick"), nullptr) << c.how;
        Vec2 point;
        std::string why;
        EXPECT_FALSE(w.ui.TapPoint("ButtonPlayClick", point, why)) << c.how;
    }
}

TEST(UiInput, AClickIsAPressAndAReleaseInside) {
    UiWorld w;
    Node* page = w.LoadText(kCoveredPage);
    page->Find("Panel")->SetActive(false);
    auto* handlers = page->Get<DialogHandlers>();
    auto* button = page->Find("Under")->Get<Button>();
    w.Frame();

    w.Press(kCentre);
    EXPECT_TRUE(button->Pressed());
    // The button reaches 40 units above its centre, so 200 is well outside. The release out there
    // must not count as a click, although the press began on the button.
    w.MoveTo(kCentre + Vec2(0, 200));
    EXPECT_FALSE(button->Pressed()) << "slid off: drawn raised again";
    w.Release(kCentre + Vec2(0, 200));
    EXPECT_EQ(handlers->play, 0);

    // The touch target is at least 44 units even where the drawn button is smaller.
    page->Find("Under")->Get<Rect>()->size = Vec2(200, 20);
    w.Frame();
    // The drawn button now reaches only 10 units from its centre, but a 44-unit target reaches 22.
    // A tap at 20 therefore hits and the one at 24 misses, which leaves the count at 1.
    w.Tap(kCentre + Vec2(0, 20));
    EXPECT_EQ(handlers->play, 1);
    w.Tap(kCentre + Vec2(0, 24));
    EXPECT_EQ(handlers->play, 1);

    button->interactable = false;
    w.Tap(kCentre);
    EXPECT_EQ(handlers->play, 1);
}

// Builds a 400-high list whose rows are 100 high and each hold a button. Without spacing or
// padding, n rows are exactly 100 * n long. All rows report to the same handler on the returned
// page, so its play count shows a click on any row.
Node* LoadList(UiWorld& w, int rows) {
    Node* page = w.LoadText(R"({"node": {"name": "Canvas",
      "components": [{"type": "Canvas"}, {"type": "DialogHandlers"}], "children": [
      {"name": "List", "components": [{"type": "Rect", "size": [300, 400]}, {"type": "Image"},
        {"type": "ScrollList", "spacing": 0, "padding": [0, 0, 0, 0]}]}]}})");
    Node* list = page->Find("List");
    for (int i = 0; i < rows; ++i) {
        Node* row = w.world.CreateNode("Row" + std::to_string(i), list);
        row->Add<Rect>()->size = Vec2(0, 100);
        auto* b = row->Add<Button>();
        b->onClick.target = page;
        b->onClick.handler = "ButtonPlayClick";
    }
    return page;
}

TEST(UiInput, DraggingAListScrollsItInsteadOfClickingAButton) {
    UiWorld w;
    Node* page = LoadList(w, 10);
    auto* list = page->Find("List")->Get<ScrollList>();
    w.Frame();
    // Ten rows of 100 make 1000, and the 400-high view leaves 600 to scroll.
    EXPECT_FLOAT_EQ(list->ContentLength(), 1000);
    EXPECT_FLOAT_EQ(list->MaxOffset(), 600);

    // Fling upward: the content follows, then glides on after the finger lifts.
    w.Press(kCentre);
    // The drag goes in six steps of 25, 150 in all, so that the list sees a moving finger and has
    // a speed to glide on with.
    for (int i = 1; i <= 6; ++i) w.MoveTo(kCentre + Vec2(0, 25.0f * i));
    w.Release(kCentre + Vec2(0, 150));
    // The press landed on a row's button, and scrolling must take that press away from it.
    EXPECT_EQ(page->Get<DialogHandlers>()->play, 0);
    const float released = list->Offset();
    // The content has moved at least as far as the finger, so no distance is lost before the drag
    // is recognised as one.
    EXPECT_GE(released, 150);
    for (int i = 0; i < 120; ++i) w.Frame();
    EXPECT_GT(list->Offset(), released + 20) << "inertia";
    EXPECT_LE(list->Offset(), list->MaxOffset() + 0.01f) << "back inside after any overshoot";

    // The rows moved with the content.
    const int row = static_cast<int>(list->Offset() / 100) + 1;
    const Vec4 bounds = *w.ui.BoundsOf(*page->Find("List/Row" + std::to_string(row)));
    EXPECT_NEAR(bounds.y + bounds.w, 600 + list->Offset() - 100.0f * row, 0.01f);

    // Pulled past the top, it springs back.
    list->SetOffset(0);
    w.Frame();
    w.Press(kCentre);
    w.MoveTo(kCentre - Vec2(0, 60));
    w.MoveTo(kCentre - Vec2(0, 120));
    EXPECT_LT(list->Offset(), 0);
    EXPECT_GT(list->Offset(), -120) << "a pull past the end stretches less than the finger moves";
    w.Release(kCentre - Vec2(0, 120));
    for (int i = 0; i < 60; ++i) w.Frame();
    EXPECT_NEAR(list->Offset(), 0, 0.05f);

    // A still tap on a row is a click.
    w.Tap(kCentre);
    EXPECT_EQ(page->Get<DialogHandlers>()->play, 1);
}

TEST(UiInput, TheSliderFollowsThePointer) {
    UiWorld w;
    Node* page = w.LoadText(R"({"node": {"name": "Canvas",
      "components": [{"type": "Canvas"}, {"type": "DialogHandlers"}], "children": [
      {"name": "Volume", "components": [{"type": "Rect", "size": [234, 40]},
        {"type": "Slider", "value": 0.5, "onChanged": {"target": "", "handler": "SliderChanged"}}]}]}})");
    auto* slider = page->Find("Volume")->Get<Slider>();
    auto* handlers = page->Get<DialogHandlers>();
    w.Frame();
    w.Press(Vec2(130, 400));  // left of the knob's travel
    EXPECT_FLOAT_EQ(slider->value, 0);
    // The slider is centred on x 240 and covers 123 to 357, so the middle of its travel gives 0.5.
    w.MoveTo(Vec2(240, 400));
    EXPECT_NEAR(slider->value, 0.5f, 1e-4f);
    // This is beyond the right edge. The slider keeps following the pointer it was pressed with,
    // and the value is clamped to 1.
    w.MoveTo(Vec2(400, 400));
    w.Release(Vec2(400, 400));
    EXPECT_FLOAT_EQ(slider->value, 1);
    // The value changed from 0.5 to 0, to 0.5 and to 1. The release at the same place adds no
    // fourth call.
    EXPECT_EQ(handlers->slid, 3);
    EXPECT_FLOAT_EQ(handlers->lastValue, 1);
}

TEST(UiInput, ScratchingErasesAlongThePathAndRevealsOnce) {
    UiWorld w;
    Node* page = w.LoadText(R"({"node": {"name": "Canvas",
      "components": [{"type": "Canvas"}, {"type": "DialogHandlers"}], "children": [
      {"name": "Card", "components": [{"type": "Rect", "size": [200, 100]},
        {"type": "ScratchSurface", "brushRadius": 15, "revealAt": 0.6,
         "onRevealed": {"target": "", "handler": "ButtonCloseClick"}}]}]}})");
    auto* card = page->Find("Card")->Get<ScratchSurface>();
    w.Frame();
    EXPECT_FLOAT_EQ(card->ErasedFraction(), 0);
    // The card covers x 140 to 340 and y 350 to 450. A stroke 30 high over nearly its full width
    // erases about 0.3 of it, well short of the 0.6 needed to reveal.
    w.Press(Vec2(150, 400));
    w.MoveTo(Vec2(330, 400));
    w.Release(Vec2(330, 400));
    const float stroke = card->ErasedFraction();
    EXPECT_GT(stroke, 0.2f);  // a 30-high stripe across most of a 100-high card
    EXPECT_LT(stroke, 0.4f);
    EXPECT_FALSE(card->Revealed());

    // Seven strokes, 15 apart with a brush 30 high, overlap and cover the card from edge to edge.
    // The 0.6 mark is passed after the first few, so the later ones check that the handler is not
    // called again.
    for (float y = 355; y <= 445; y += 15) {
        w.Press(Vec2(140, y));
        w.MoveTo(Vec2(340, y));
        w.Release(Vec2(340, y));
    }
    EXPECT_GT(card->ErasedFraction(), 0.9f);
    EXPECT_TRUE(card->Revealed());
    EXPECT_EQ(page->Get<DialogHandlers>()->close, 1);
}

TEST(UiInput, TheDriverFindsAndTapsTheDialogsButtons) {
    UiWorld w;
    Node* page = w.Load("ui_dialog");
    w.Frame();
    const auto lines = w.ui.ScreenListing();
    auto listed = [&](const std::string& start) {
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(listed("label Canvas/Dialog/Ribbon/Title ")) << "title";
    EXPECT_TRUE(listed("button Canvas/Dialog/Play ")) << "play";
    for (const auto& l : lines) {
        if (l.rfind("label Canvas/Dialog/Ribbon/Title ", 0) == 0) {
            EXPECT_NE(l.find("\"Quorvane\""), std::string::npos) << l;
        }
    }

    Vec2 point;
    std::string why;
    // The same driver call accepts a handler name here and the tail of a node path below.
    ASSERT_TRUE(w.ui.TapPoint("ButtonPlayClick", point, why)) << why;
    w.Tap(point);
    ASSERT_TRUE(w.ui.TapPoint("Dialog/Close", point, why)) << why;
    w.Tap(point);
    EXPECT_EQ(page->Get<DialogHandlers>()->play, 1);
    EXPECT_EQ(page->Get<DialogHandlers>()->close, 1);

    page->Find("Dialog")->SetActive(false);
    w.Frame();
    // Switching off the Dialog node must remove everything beneath it from the listing, since the
    // path of each child contains that name.
    for (const auto& l : w.ui.ScreenListing()) EXPECT_EQ(l.find("Dialog"), std::string::npos) << l;
}

}  // namespace
}  // namespace engine::test
