#pragma once
/// The interface: lays out every Canvas, routes the pointer to the element under it, and draws the whole
/// interface over the 3D picture in a few draw calls, at the window's full pixel density.
///
/// Space: the reference box is 480 units wide and fits the window's width; the canvas is as high as the window
/// makes it (tall windows get more height at the anchors), but never lower than 640 (3:4). A window wider than
/// 3:4 keeps the 480 × 640 canvas centred, with side bars. Reference points have their origin at the canvas's
/// bottom-left, y up; window pixels have theirs at the top-left, y down.
///
/// Frame: the runtime calls `ProcessInput` once the window's events are in `Input` and before the world's frame
/// stages, so a press taken by a button is marked before the game looks for swipes; then the System hooks, and
/// `Draw` after the 3D picture. Pointer positions and `SetScreen` use the same pixels: the drawable's.
/// Lives as long as the world it serves; publishes itself as the world's UiSystem service. Needs a current GL ES 3
/// context in `Draw`, and when it is destroyed after having drawn; everything else runs headless.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/runtime/system.h"

namespace engine {

class Button;
class Component;
class Input;
class ModelPainter;
class Node;
class Theme;
class World;

class UiSystem : public System {
public:
    static constexpr float kReferenceWidth = 480;
    static constexpr float kReferenceHeight = 800;
    /// The widest window shape that still gets the full width: 3:4.
    static constexpr float kWidestAspect = 3.0f / 4.0f;

    /// Loads the theme from assets/ui/theme.json.
    UiSystem(World& world, Input& input);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // --- the window ------------------------------------------------------------------------------------------------
    /// The drawable size in pixels (on a high-density screen, more than the window's size in points).
    void SetScreen(int widthPixels, int heightPixels);
    Vec2 ScreenPixels() const;
    /// The canvas in reference units: 480 × (640 … the window's height).
    Vec2 CanvasSize() const;
    float PixelsPerUnit() const;
    /// Where the canvas lies in the window: x, y (top-left, pixels), width, height. Outside it are the side bars.
    Vec4 Viewport() const;
    Vec2 ReferenceToPixels(Vec2 reference) const;
    Vec2 PixelsToReference(Vec2 pixels) const;

    // --- the frame -------------------------------------------------------------------------------------------------
    /// Routes this frame's pointer events: presses, drags, clicks. Marks the pointer taken when a press lands on
    /// the interface.
    void ProcessInput();
    /// Routes the frame's input before the game reads it.
    void BeginFrame(World& /*world*/) override { ProcessInput(); }
    void Animate(World& world, float dt, float realDt) override;
    /// Lays out and shapes text for drawing; also routes this frame's input when ProcessInput was not called.
    void LateFrame(World& world) override;
    void Draw(World& world) override;

    // --- for the driver and tests ------------------------------------------------------------------------------------
    /// A visible button by its click handler's name ("ButtonSaveMeClick"), node path or node name; an uncovered
    /// one when there are several. Null when none is visible.
    Button* FindButton(std::string_view nameOrPath);
    /// Whether something else would take a press at `reference` instead of the button.
    bool IsCoveredAt(const Button& button, Vec2 reference);
    /// Where to tap a button: the centre of its visible part, in reference units; false with a reason when it
    /// can't be tapped (missing, hidden or covered).
    bool TapPoint(std::string_view nameOrPath, Vec2& reference, std::string& whyNot);
    /// What a press at a reference point would land on (a button, slider, list, scratch surface or blocking
    /// image), or null.
    Component* TopmostAt(Vec2 reference);
    /// The bounds of a visible node's rectangle, reference units: x, y (bottom-left), width, height.
    std::optional<Vec4> BoundsOf(const Node& node);
    /// One line for each visible label and button, in drawing order:
    ///     label Canvas/Dialog/Title 60 520 360 48 "Quorvane"
    ///     button Canvas/Dialog/Ok 250 300 160 64 ButtonOkClick
    std::vector<std::string> ScreenListing();
    /// One line for each visible label that doesn't fit: its text is wider or taller than its rect at the size
    /// it is drawn (a word split across lines counts), shrinking to fit made it too small to read, a character
    /// has no font to draw it, or the drawn text reaches past the canvas's edge (labels inside a clipped list are
    /// exempt from that last check):
    ///     overflow Canvas/Dialog/Title 60 520 360 48 text 402x44 "Quorvane"
    std::vector<std::string> FitProblems();

    // --- look and hooks ----------------------------------------------------------------------------------------------
    const Theme& GetTheme() const;
    void SetTheme(const Theme& theme);
    /// The 3D renderer's hook for ModelViews; not owned, must outlive its use (null to remove).
    void SetModelPainter(ModelPainter* painter);

    struct DrawStats {
        int drawCalls = 0;
        int vertices = 0;
        int triangles = 0;
    };
    /// Figures of the last Draw.
    DrawStats LastDrawStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
