/*
 * Keeps the interface's state from window size to draw call. SetScreen fixes the canvas size and
 * its mapping to pixels, and Rebuild turns the world into the flat element list that layout, input
 * and drawing read. In a frame, input is routed first, Animate then steps the lists found by the
 * last Rebuild, LateFrame rebuilds and measures text, and Draw rebuilds once more before painting.
 * The renderer is made on the first Draw, so the rest needs no GL context.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system_impl.h"

namespace engine {

UiSystem::UiSystem(World& world, Input& input) : impl(std::make_unique<Impl>(world, input)) {
    impl->theme = Theme::Load();
    impl->SetScreen(Vec2(kReferenceWidth, kReferenceHeight));
    world.SetService<UiSystem>(this);
}

// Another UiSystem may have taken over the service since; only its own entry is cleared.
UiSystem::~UiSystem() {
    if (impl->world.Service<UiSystem>() == this) impl->world.SetService<UiSystem>(nullptr);
}

// A 960 x 1920 window has aspect 0.5: scale 2, canvas 480 x 960, no bars. A 1600 x 1200 window is
// too wide: canvas 480 x 640, scale 1.875, picture 900 pixels wide, and 350 pixels of bar on
// either side. The clamp to 1 keeps a minimised window from dividing by zero.
void UiSystem::Impl::SetScreen(Vec2 pixels) {
    pixels = glm::max(pixels, Vec2(1));
    const float aspect = pixels.x / pixels.y;
    float scale = 0, offset = 0;
    if (aspect <= kWidestAspect) {
        scale = pixels.x / kReferenceWidth;
        canvasSize = Vec2(kReferenceWidth, pixels.y / scale);
    } else {
        canvasSize = Vec2(kReferenceWidth, kReferenceWidth / kWidestAspect);
        scale = pixels.y / canvasSize.y;
        offset = (pixels.x - kReferenceWidth * scale) * 0.5f;
    }
    screen.pixels = pixels;
    screen.pixelsPerUnit = scale;
    screen.viewport = Vec4(offset, 0, kReferenceWidth * scale, pixels.y);
    // The negative y scale flips the axis: canvas y 0 lands on the window's bottom row, pixels.y.
    screen.canvasToPixels = Affine2{{scale, 0}, {0, -scale}, {offset, pixels.y}};
}

Vec2 UiSystem::Impl::PixelsToCanvas(Vec2 pixels) const {
    Affine2 inverse;
    screen.canvasToPixels.Invert(inverse);
    return inverse.Apply(pixels);
}

void UiSystem::Impl::Rebuild() {
    BuildUiFrame(world, canvasSize, theme.buttonShape, frame);
    lists.clear();
    for (const UiElement& e : frame.elements)
        if (e.list) lists.emplace_back(e.list);
}

int UiSystem::Impl::ElementOf(const void* component) const {
    // Elements leave the roles they lack null, so a null search would match the first of them.
    if (!component) return -1;
    for (size_t i = 0; i < frame.elements.size(); ++i) {
        const UiElement& e = frame.elements[i];
        if (e.button == component || e.slider == component || e.scratch == component || e.list == component ||
            e.image == component || e.label == component || e.model == component)
            return static_cast<int>(i);
    }
    return -1;
}

void UiSystem::SetScreen(int widthPixels, int heightPixels) {
    impl->SetScreen(Vec2(static_cast<float>(widthPixels), static_cast<float>(heightPixels)));
}
Vec2 UiSystem::ScreenPixels() const { return impl->screen.pixels; }
Vec2 UiSystem::CanvasSize() const { return impl->canvasSize; }
float UiSystem::PixelsPerUnit() const { return impl->screen.pixelsPerUnit; }
Vec4 UiSystem::Viewport() const { return impl->screen.viewport; }
Vec2 UiSystem::ReferenceToPixels(Vec2 reference) const { return impl->screen.canvasToPixels.Apply(reference); }
Vec2 UiSystem::PixelsToReference(Vec2 pixels) const { return impl->PixelsToCanvas(pixels); }

void UiSystem::ProcessInput() { impl->ProcessInput(); }

void UiSystem::Animate(World&, float, float realDt) {
    for (auto& list : impl->lists)
        if (list && list->Active()) list->Step(realDt);
}

void UiSystem::LateFrame(World&) {
    if (!impl->inputRouted) impl->ProcessInput();
    impl->inputRouted = false;
    impl->Rebuild();
    // Shape and measure now, so that game code reading sizes next frame sees this frame's text.
    for (const UiElement& e : impl->frame.elements) {
        if (e.label) e.label->Arrange(e.size, impl->theme);
        if (e.scratch) e.scratch->Fit(e.size);
    }
}

void UiSystem::Draw(World&) {
    Impl& m = *impl;
    // A failed shader build is remembered, so it isn't tried again on each frame.
    if (m.rendererFailed) return;
    if (!m.renderer) {
        m.renderer = std::make_unique<UiRenderer>();
        if (!m.renderer->Ready()) {
            m.rendererFailed = true;
            m.renderer.reset();
            return;
        }
    }
    m.Rebuild();
    m.painter.Paint(m.frame, m.theme, m.screen, m.geometry);
    // Must come before Render, which samples the ModelView targets and scratch masks filled here.
    m.renderer->PrepareTextures(m.frame, m.screen, m.modelPainter);
    m.stats.drawCalls = m.renderer->Render(m.geometry, m.glyphs, m.sprites, m.screen);
    m.stats.vertices = static_cast<int>(m.geometry.vertices.size());
    m.stats.triangles = static_cast<int>(m.geometry.indices.size() / 3);
}

const Theme& UiSystem::GetTheme() const { return impl->theme; }
void UiSystem::SetTheme(const Theme& theme) { impl->theme = theme; }
void UiSystem::SetModelPainter(ModelPainter* painter) { impl->modelPainter = painter; }
UiSystem::DrawStats UiSystem::LastDrawStats() const { return impl->stats; }

}  // namespace engine
