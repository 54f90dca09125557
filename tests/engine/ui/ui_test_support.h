#pragma once
/// Shared by the interface tests: a world with the interface registered, frames driven by hand, the test pages
/// from tests/scenes, and a hidden GL ES 3 context for the tests that draw.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine::test {

/// Counts the clicks of the test pages' buttons.
class DialogHandlers : public Component {
public:
    int play = 0, later = 0, close = 0, slid = 0;
    float lastValue = 0;

    static void Describe(Fields<DialogHandlers>& fields) {
        fields.Handler("ButtonPlayClick", &DialogHandlers::Play);
        fields.Handler("ButtonLaterClick", &DialogHandlers::Later);
        fields.Handler("ButtonCloseClick", &DialogHandlers::Close);
        fields.Handler("SliderChanged", &DialogHandlers::Slid);
    }
    void Play() { ++play; }
    void Later() { ++later; }
    void Close() { ++close; }
    void Slid(float v) {
        ++slid;
        lastValue = v;
    }
};

/// A world, its input and the interface over a window of the given pixel size.
struct UiWorld {
    World world;
    Input input;
    UiSystem ui;

    explicit UiWorld(int width = 480, int height = 800);
    /// Instantiates tests/scenes/<name>.json (its "ui_*" uses resolve to the same folder).
    Node* Load(const std::string& name, const Json& with = Json::object());
    /// Instantiates a template given as text.
    Node* LoadText(const std::string& text);
    /// One frame in the runtime's order; draws too when `draw` (a GL context must be current).
    void Frame(bool draw = false);
    /// Pointer events at reference points, each followed by a frame.
    void Press(Vec2 reference);
    void MoveTo(Vec2 reference);
    void Release(Vec2 reference);
    void Tap(Vec2 reference);
};

/// A hidden window with a GL ES 3.0 context and an RGBA framebuffer of its own to draw into.
class GlCanvas {
public:
    GlCanvas(int width, int height);
    ~GlCanvas();
    bool Ready() const { return ready; }
    /// Binds the framebuffer and clears it.
    void Begin(float r = 0, float g = 0, float b = 0);
    /// The pixels, RGBA, rows from the top.
    std::vector<uint8_t> Read() const;
    /// Saves the framebuffer as a PNG in QUORVANE_SHOT_DIR (default: the working folder); returns the path.
    std::string Save(const std::string& name) const;
    int Width() const { return width; }
    int Height() const { return height; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    int width, height;
    bool ready = false;
};

}  // namespace engine::test
