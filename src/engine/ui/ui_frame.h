#pragma once
/// Internal to the interface module: one frame's flattened view of every visible interface element, in drawing
/// order, rebuilt from the scene whenever it is needed (it holds raw pointers, valid only until the scene next
/// changes), and the geometry the painter makes from it.
#include <cstdint>
#include <vector>

#include "engine/ui/affine.h"

namespace engine {

class Node;
class Image;
class Label;
class Button;
class Slider;
class ScrollList;
class ScratchSurface;
class ModelView;
class MeshEffect;
class World;
class Theme;
struct ButtonShape;

struct UiElement {
    Node* node = nullptr;
    Affine2 toCanvas;  ///< The element's own units (origin bottom-left of its rect) to canvas units.
    Vec2 size{0};
    float alpha = 1;           ///< Product of the canvas groups above.
    int clip = -1;             ///< Index into UiFrame::clips, or -1.
    int ownerButton = -1;      ///< The nearest element at or above holding a Button, or -1.
    int ownerList = -1;        ///< The nearest element above holding a ScrollList, or -1.
    bool interactable = true;  ///< No canvas group above forbids it.
    bool blocks = true;        ///< No canvas group above lets the pointer through.
    Image* image = nullptr;
    Label* label = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    ScrollList* list = nullptr;
    ScratchSurface* scratch = nullptr;
    ModelView* model = nullptr;
    MeshEffect* effect = nullptr;  ///< Recolours the element's vertices after painting.
};

struct UiFrame {
    std::vector<UiElement> elements;
    std::vector<Vec4> clips;  ///< Canvas units: min x, min y, max x, max y.

    void Clear() {
        elements.clear();
        clips.clear();
    }
};

/// Flattens every active Canvas of the world into `frame`, sorted by canvas order, laying out Rects and lists.
/// The children of a drawn button are laid out in its face: above the lip, sunk while it is pressed.
void BuildUiFrame(World& world, Vec2 canvasSize, const ButtonShape& buttons, UiFrame& frame);

/// Index of the element a press at `point` (canvas units) lands on, or -1. A press on a plain image inside a
/// button goes to the button.
int HitTest(const UiFrame& frame, Vec2 point, float minTouch);
/// Whether `point` lies on the element (touch target included for buttons) and inside its clip.
bool HitsElement(const UiFrame& frame, const UiElement& e, Vec2 point, float minTouch);
/// The element's bounds in canvas units (min x, min y, max x, max y), cut by its clip.
Vec4 ElementBounds(const UiFrame& frame, const UiElement& e);

// --- geometry ----------------------------------------------------------------------------------------------------

/// What the fragment shader does with a vertex; the numbers are shared with the shader source.
enum class UiPaint : uint8_t { Sprite = 0, Glyph = 1, Shape = 2, External = 3, MaskedShape = 4, MaskedSprite = 5 };

struct UiVertex {
    Vec2 position;   ///< Window pixels, y down.
    Vec2 uv;         ///< Atlas coordinates, or pixels from the shape's centre.
    uint32_t color;  ///< sRGB RGBA8, straight alpha.
    uint32_t extra;  ///< Outline or border colour.
    Vec4 shape;      ///< Per kind: glyph (outline, softness); shape (half width, half height, radius, softness).
    Vec2 mask;       ///< Mask coordinates for the masked kinds.
    float kind;
    float border;  ///< Shape border width in pixels.
};

/// A run of triangles drawn with one call: same scissor, same external texture.
struct UiBatch {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int scissor = -1;                ///< Index into UiGeometry::scissors, or -1.
    const void* external = nullptr;  ///< A ModelView or ScratchSurface whose texture the batch samples.
};

struct UiGeometry {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    std::vector<Vec4> scissors;  ///< GL scissor boxes: x, y from the bottom-left, width, height, pixels.

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        scissors.clear();
    }
};

/// sRGB RGBA8 of a linear colour.
uint32_t PackColor(Color linear);

}  // namespace engine
