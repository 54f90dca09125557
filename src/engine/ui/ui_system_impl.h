#pragma once
/// Internal to the interface module: the UiSystem's state, shared by its files (frame and drawing, input,
/// queries for the driver).
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/scratch_surface.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_system.h"

namespace engine {

struct UiSystem::Impl {
    Impl(World& world, Input& input) : world(world), input(input), painter(glyphs, sprites) {}

    World& world;
    Input& input;
    Theme theme;
    UiScreen screen;
    Vec2 canvasSize{kReferenceWidth, kReferenceHeight};
    UiFrame frame;
    GlyphAtlas glyphs;
    SpriteAtlas sprites;
    UiPainter painter;
    UiGeometry geometry;
    std::unique_ptr<UiRenderer> renderer;
    bool rendererFailed = false;
    ModelPainter* modelPainter = nullptr;
    DrawStats stats;
    bool inputRouted = false;            ///< ProcessInput ran since the last LateFrame.
    std::vector<Ref<ScrollList>> lists;  ///< Lists seen at the last rebuild, stepped in Animate.

    /// The press being followed, from pointer down to pointer up.
    struct Press {
        bool down = false;
        int id = 0;
        Vec2 start{0}, last{0};  ///< Canvas units.
        Ref<Button> button;
        Ref<Slider> slider;
        Ref<ScratchSurface> scratch;
        Ref<ScrollList> list;
        bool scrolling = false;
    } press;
    bool frameStale = false;

    void SetScreen(Vec2 pixels);
    void Rebuild();
    int ElementOf(const void* component) const;
    Vec2 PixelsToCanvas(Vec2 pixels) const;

    // input (ui_input.cpp)
    void ProcessInput();
    void PointerDown(Vec2 p, int id);
    void PointerMove(Vec2 p, int id);
    void PointerUp(Vec2 p, int id);
    void StartScroll(Vec2 p);
    float ListAxis(const ScrollList& list, Vec2 p) const;
    void SlideTo(Slider& slider, Vec2 p);
    void ScratchAlong(ScratchSurface& surface, Vec2 from, Vec2 to);
};

}  // namespace engine
