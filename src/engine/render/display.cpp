/*
 * Opens the window with its OpenGL ES context and carries each 3D picture from an offscreen
 * framebuffer to the window. BeginScene makes the targets when the wanted size has changed and
 * binds them; EndScene resolves the samples, stretches the result onto the window and leaves the
 * window bound for whatever draws next. Present then swaps the buffers, so Screenshot has to read
 * the window before that. The targets live in GL handles that must be released while the context
 * still exists.
 */
#include "engine/render/display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

namespace {

constexpr int kPhoneHalvingSide = 720;
constexpr int kIconPixels = 128;

/// Gives the window its icon; a missing or broken file leaves the system's default.
void SetIcon(SDL_Window* window, const std::string& file) {
    if (file.empty()) return;
    // The stream is opened here and handed to either loader, neither of which closes it, so the
    // single close below serves both branches and also a failed load.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) {
        Log("display: no icon at {}", file);
        return;
    }
    // The test is case-sensitive and needs a name before the extension. An SVG has no pixel size
    // of its own to rely on, so it is rasterised at a fixed size.
    const bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    SDL_Surface* icon = svg ? IMG_LoadSizedSVG_RW(source, kIconPixels, kIconPixels) : IMG_Load_RW(source, 0);
    SDL_RWclose(source);
    if (!icon) {
        Log("display: the icon {} can't be read: {}", file, IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_FreeSurface(icon);
}
constexpr float kSmallestScale = 0.25f;

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
    return text;
}

}  // namespace

Display::Display(const DisplayOptions& options) : samples(std::max(0, options.samples)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(OneLine("No display to open a window on (" + std::string(SDL_GetError()) + ")"));
    // These attributes have to be set before the window is created, because SDL chooses the
    // window's pixel format from them; later changes would not reach it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The window keeps a depth and stencil buffer of its own for the interface's 3D models and clipping.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    // A constructor that throws never gets its destructor run, so each failure path from here on
    // undoes by hand what was already made. The SDL error is copied first, since the cleanup calls
    // may replace it.
    if (!window) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError(OneLine("Can't open a window (" + why + ")"));
    }
    SetIcon(window, options.iconFile);
    context = SDL_GL_CreateContext(window);
    const char* version = context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    // The prefix is ten characters long, so version[10] is the major digit: "OpenGL ES 3.2" passes
    // with '3', while "OpenGL ES 2.0" and a desktop "4.6" string are refused. A null version
    // covers both a missing context and a failed query.
    if (!version || std::strncmp(version, "OpenGL ES ", 10) != 0 || version[10] < '3') {
        const std::string why = context ? std::string("found ") + (version ? version : "no version") : SDL_GetError();
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError(OneLine("This system has no OpenGL ES 3.0 driver (" + why + ")"));
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    Log("display: {} on {}, {}", version, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
        SDL_GetCurrentVideoDriver());
}

// Member destructors run only after this body, when the context is already deleted, hence the
// explicit resets. Reset leaves each handle at id 0, so those later destructors do nothing.
Display::~Display() {
    // GL objects go before the context that owns them.
    resolveColor.Reset();
    resolveFramebuffer.Reset();
    sceneDepth.Reset();
    sceneColor.Reset();
    sceneFramebuffer.Reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Display::SetWindowSize(glm::ivec2 size) { SDL_SetWindowSize(window, size.x, size.y); }

// Takes effect at the next BeginScene, which sees that SceneSize no longer matches the targets.
void Display::SetResolutionScale(float scale) { resolutionScale = std::clamp(scale, kSmallestScale, 1.0f); }

float Display::PhoneResolutionScale(glm::ivec2 windowPixels) {
    // Both sides must exceed the limit: 1080 x 2400 gives 0.5, but 720 x 1600 stays at 1.
    return windowPixels.x > kPhoneHalvingSide && windowPixels.y > kPhoneHalvingSide ? 0.5f : 1.0f;
}

glm::ivec2 Display::SceneSize() const {
    const glm::ivec2 window = WindowSize();
    // A 481 x 800 window at scale 0.25 gives 120 x 200. The lower bound of 1 keeps a tiny or empty
    // window from asking for zero-sized storage.
    return glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(window) * resolutionScale)));
}

bool Display::ShouldDraw() {
    // The one-frame request is cleared even when drawing is on. Ask once per frame: with drawing
    // off, a second call in the same frame returns false.
    const bool draw = drawing || drawOnce;
    drawOnce = false;
    return draw;
}

void Display::MakeTargets(glm::ivec2 size) {
    targetSize = size;
    // glTexStorage2D fixes a texture's size for good, so a new size needs a new texture; assigning
    // the handle frees the old one. The resolve texture comes first because without multisampling
    // the scene framebuffer draws straight into it.
    resolveColor = gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, resolveColor.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    resolveFramebuffer = gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor.Id(), 0);

    sceneFramebuffer = gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer.Id());
    if (samples > 0) {
        sceneColor = gl::MakeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, sceneColor.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor.Id());
    } else {
        sceneColor.Reset();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor.Id(), 0);
    }
    sceneDepth = gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth.Id());
    // A sample count of 0 gives ordinary single-sampled storage, so depth matches the colour
    // attachment in both cases, as a complete framebuffer requires.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth.Id());
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw DisplayError("The 3D picture's framebuffer can't be made at " + std::to_string(size.x) + "x" +
                           std::to_string(size.y));
}

void Display::BeginScene() {
    const glm::ivec2 size = SceneSize();
    if (size != targetSize || !sceneFramebuffer) MakeTargets(size);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

void Display::EndScene() {
    const glm::ivec2 window = WindowSize();
    // OpenGL ES 3.0 can't scale while resolving samples, so this blit keeps the size and the next
    // one stretches. With samples at 0 the picture is already in the resolve texture.
    if (samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer.Id());
        glBlitFramebuffer(0, 0, targetSize.x, targetSize.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The source is the size the targets were made at, not a fresh SceneSize, so a resize since
    // BeginScene only changes the stretch. Equal sizes copy pixel for pixel; others are smoothed.
    glBlitFramebuffer(0, 0, targetSize.x, targetSize.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                      targetSize == window ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
}

void Display::Present() { SDL_GL_SwapWindow(window); }

bool Display::Screenshot(const std::string& path) const {
    const glm::ivec2 size = WindowSize();
    const auto w = static_cast<size_t>(size.x), h = static_cast<size_t>(size.y);
    std::vector<uint8_t> pixels(w * h * 4), upright(w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom.
    for (size_t y = 0; y < h; ++y) std::memcpy(&upright[y * w * 4], &pixels[(h - 1 - y) * w * 4], w * 4);
    // The window's alpha is whatever drawing left there; forcing it to 255 keeps the PNG from
    // having see-through areas.
    for (size_t i = 3; i < upright.size(); i += 4) upright[i] = 255;
    // The surface borrows the pixels of `upright` without copying, so that vector must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(upright.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log("screenshot {}: {}", path, SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log("screenshot {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
