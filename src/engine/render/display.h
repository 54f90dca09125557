#pragma once
/// The window and its OpenGL ES 3.0 context. The 3D picture is drawn into the display's own framebuffer (RGBA8
/// with depth, 4x multisampled, resolved) at a resolution scale that can be lowered; it is then stretched onto
/// the window, and the interface draws over it at the window's full resolution. A frame:
///
///     display.BeginScene();            // binds the 3D framebuffer, sized for the current window
///     renderer.SetTargetSize(display.SceneSize());
///     renderer.Draw(world);
///     display.EndScene();              // resolves and scales the picture onto the window
///     ... the interface draws into the window ...
///     display.Screenshot("shot.png");  // optional: the window as it is now
///     display.Present();
///
/// Ownership: one per process, made before anything that holds GL objects and destroyed after all of them.
/// Works without a screen under SDL_VIDEODRIVER=offscreen (how tests and the headless driver run).
#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

#include "engine/render/gl.h"

struct SDL_Window;

namespace engine {

/// No display, or no OpenGL ES 3.0. The message is one line fit to show the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title = "Quorvane";
    glm::ivec2 size{480, 800};  ///< Window size in screen units.
    bool resizable = true;
    int samples = 4;  ///< Multisampling of the 3D picture; 0 turns it off.
    bool vsync = true;
    std::string iconFile;  ///< The window's icon, a PNG or SVG file; empty or unreadable: the system's default.
};

class Display {
public:
    explicit Display(const DisplayOptions& options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Window* Window() const { return window; }
    /// The window's size in pixels, read afresh (it follows resizes).
    glm::ivec2 WindowSize() const;
    void SetWindowSize(glm::ivec2 size);

    /// Share of the window's resolution the 3D picture is drawn at (0.25..1).
    void SetResolutionScale(float scale);
    float ResolutionScale() const { return resolutionScale; }
    /// What a phone uses: half resolution when both sides of the window exceed 720 pixels.
    static float PhoneResolutionScale(glm::ivec2 windowPixels);
    /// The 3D picture's size in pixels for the current window and scale.
    glm::ivec2 SceneSize() const;

    void BeginScene();
    void EndScene();
    void Present();
    /// Writes the window's current picture to a PNG, upright. Call it after drawing and before Present.
    /// Returns false (and logs why) when the file can't be written.
    bool Screenshot(const std::string& path) const;

    /// Headless runs draw only some frames: the frame loop asks `ShouldDraw` before drawing.
    void SetDrawing(bool on) { drawing = on; }
    bool Drawing() const { return drawing; }
    /// Draws the next frame even while drawing is off (a screenshot's frame).
    void DrawNextFrame() { drawOnce = true; }
    /// Whether this frame is to be drawn; consumes a DrawNextFrame.
    bool ShouldDraw();

private:
    void MakeTargets(glm::ivec2 size);

    SDL_Window* window = nullptr;
    void* context = nullptr;  ///< The SDL_GLContext.
    int samples = 4;
    float resolutionScale = 1;
    bool drawing = true;
    bool drawOnce = false;

    glm::ivec2 targetSize{0};
    gl::Framebuffer sceneFramebuffer;  ///< Multisampled, drawn into.
    gl::Renderbuffer sceneColor;
    gl::Renderbuffer sceneDepth;
    gl::Framebuffer resolveFramebuffer;  ///< Single-sampled, blitted to the window.
    gl::Texture resolveColor;
};

}  // namespace engine
