#pragma once
/// A cover over a prize that the finger scratches away: dragging erases a round brush's worth of it along the
/// path, and the erased fraction is reported. Once that passes `revealAt`, `onRevealed` is called once.
/// The cover is drawn from the theme (a foil gradient with a speckle) or from `sprite`, tinted by `color`.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class ScratchSurface : public Component {
public:
    std::string sprite;
    Color color{1};
    float brushRadius = 22;  ///< Reference units.
    float revealAt = 0.6f;
    bool interactable = true;
    Binding onRevealed;

    static void Describe(Fields<ScratchSurface>& fields) {
        fields.Value("sprite", &ScratchSurface::sprite);
        fields.Value("color", &ScratchSurface::color);
        fields.Value("brushRadius", &ScratchSurface::brushRadius);
        fields.Value("revealAt", &ScratchSurface::revealAt);
        fields.Value("interactable", &ScratchSurface::interactable);
        fields.Value("onRevealed", &ScratchSurface::onRevealed);
    }

    /// The share of the cover scratched off, 0..1.
    float ErasedFraction() const;
    bool Revealed() const { return revealed; }
    /// Covers it all again.
    void Reset();
    /// Erases along a stroke from `from` to `to`, in the surface's own units (origin bottom-left, y up).
    void Scratch(Vec2 from, Vec2 to);

    /// The mask, one byte a cell (255 covered, 0 scratched), `MaskWidth` × `MaskHeight`, rows bottom to top.
    const std::vector<uint8_t>& Mask() const { return mask; }
    int MaskWidth() const { return maskWidth; }
    int MaskHeight() const { return maskHeight; }
    /// Increases whenever the mask changes, so the renderer uploads it only then.
    uint64_t MaskVersion() const { return maskVersion; }
    /// Sizes the mask for the laid-out size (the UiSystem calls it); keeps what was scratched when unchanged.
    void Fit(Vec2 size);

private:
    void Stamp(Vec2 at);

    std::vector<uint8_t> mask;
    int maskWidth = 0;
    int maskHeight = 0;
    Vec2 fitted{0};
    uint64_t covered = 0;  ///< Sum of the mask's bytes.
    uint64_t maskVersion = 0;
    bool revealed = false;
};

}  // namespace engine
