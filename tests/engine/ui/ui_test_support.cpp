/*
 * Implements the helpers that the interface tests share: a world whose components and pages are
 * registered on first use, frames and pointer events stepped by hand, and an offscreen GL target.
 * A pointer helper converts its point to pixels, queues the event and runs a frame, so its effect
 * has been handled when it returns. GlCanvas draws into its own texture and turns the rows over on
 * reading, so that its pictures start at the top.
 */
#include "ui_test_support.h"
#include "engine/runtime/runtime.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/gl.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_components.h"

namespace engine::test {

namespace {

std::string ReadTestFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(QUORVANE_TEST_DIR) / relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The work sits in the initialiser of a static local, which runs on the first call only, so later
// worlds in the same process reuse the registrations.
void RegisterOnce() {
    static const bool done = [] {
        RegisterUiComponents(Registry::Instance());
        Registry::Instance().Register<DialogHandlers>("DialogHandlers");
        // The test pages' own parts, under the names their "use" entries give.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(QUORVANE_TEST_DIR) / "scenes")) {
            const std::string stem = entry.path().stem().string();
            // A file such as scenes/ui_dialog.json has the stem "ui_dialog" and is registered
            // under it, which is the name tests pass to Load. Files without the prefix are left
            // alone.
            if (stem.rfind("ui_", 0) != 0) continue;
            Template::Override(stem, Template::FromText(stem, ReadTestFile("scenes/" + stem + ".json")));
        }
        return true;
    }();
    (void)done;
}

}  // namespace

// The comma expression runs RegisterOnce before the interface is constructed. The interface takes
// world and input, so both must stay declared ahead of it in the struct.
UiWorld::UiWorld(int width, int height) : ui((RegisterOnce(), world), input) { ui.SetScreen(width, height); }

Node* UiWorld::Load(const std::string& name, const Json& with) {
    return Instantiate(world, *Template::Get(name), nullptr, with);
}

Node* UiWorld::LoadText(const std::string& text) {
    return Instantiate(world, *Template::FromText("inline", text), nullptr);
}

// Drawing comes after the stages so that it shows this frame's layout. EndFrame is last, so events
// queued before the call are still there for the stages to handle.
void UiWorld::Frame(bool draw) {
    RunFrameStages(world, {&ui});
    if (draw) ui.Draw(world);
    input.EndFrame();
}

void UiWorld::Press(Vec2 reference) {
    input.Pointer({PointerEvent::Kind::Down, ui.ReferenceToPixels(reference)});
    Frame();
}
void UiWorld::MoveTo(Vec2 reference) {
    input.Pointer({PointerEvent::Kind::Move, ui.ReferenceToPixels(reference)});
    Frame();
}
void UiWorld::Release(Vec2 reference) {
    input.Pointer({PointerEvent::Kind::Up, ui.ReferenceToPixels(reference)});
    Frame();
}
// Press and release fall in two separate frames, as the interface would see them from a real
// finger.
void UiWorld::Tap(Vec2 reference) {
    Press(reference);
    Release(reference);
}

struct GlCanvas::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    gl::Framebuffer framebuffer;
    gl::Texture color;
};

// Each early return leaves ready false and the remaining handles null, which the destructor copes
// with. Callers must check Ready before drawing.
GlCanvas::GlCanvas(int width, int height) : impl(std::make_unique<Impl>()), width(width), height(height) {
    // The last argument 0 keeps a video driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    // The attributes must be set before the window and context are created, as SDL applies them at
    // creation.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window only supplies a context; its 64 x 64 size does not matter, because drawing goes
    // to a texture of the requested size.
    impl->window = SDL_CreateWindow("ui test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!impl->window) return;
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) return;
    SDL_GL_MakeCurrent(impl->window, impl->context);
    impl->color = gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, impl->color.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    impl->framebuffer = gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, impl->framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, impl->color.Id(), 0);
    ready = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// The GL objects are released while the context still exists. Left to the destruction of Impl,
// they would be released only after this body had deleted the context.
GlCanvas::~GlCanvas() {
    impl->framebuffer.Reset();
    impl->color.Reset();
    if (impl->context) SDL_GL_DeleteContext(impl->context);
    if (impl->window) SDL_DestroyWindow(impl->window);
}

void GlCanvas::Begin(float r, float g, float b) {
    glBindFramebuffer(GL_FRAMEBUFFER, impl->framebuffer.Id());
    glViewport(0, 0, width, height);
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<uint8_t> GlCanvas::Read() const {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, impl->framebuffer.Id());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> out(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // OpenGL returns the bottom row first, so the rows are copied in reverse: with a height of 4,
    // output row 0 comes from row 3.
    for (int y = 0; y < height; ++y) std::copy_n(bottomUp.data() + (height - 1 - y) * row, row, out.data() + y * row);
    return out;
}

std::string GlCanvas::Save(const std::string& name) const {
    std::vector<uint8_t> pixels = Read();
    const char* dir = std::getenv("QUORVANE_SHOT_DIR");
    const std::string path = (std::filesystem::path(dir && *dir ? dir : ".") / name).string();
    // The surface borrows the pixel memory instead of copying it, so the vector has to outlive it.
    // ABGR8888 names a packed 32-bit value, which on a little-endian machine lies in memory as R,
    // G, B, A, the order Read gives.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface) {
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
    }
    return path;
}

}  // namespace engine::test
