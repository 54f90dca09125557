/*
 * Keeps a coarse grid of cover bytes and wears it down along strokes. Fit sizes the grid and must
 * run with a non-empty size before Scratch has any effect. Scratch lays overlapping stamps, and
 * Stamp lowers cells while keeping the running sum that ErasedFraction reads. Reset refills the
 * grid and lets the reveal call happen again.
 */
#include "engine/ui/scratch_surface.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaskCells = 128;  ///< Cells along the longer side: fine enough for a soft brush edge.

}  // namespace

void ScratchSurface::Fit(Vec2 size) {
    if (size == fitted && !mask.empty()) return;
    fitted = size;
    const float longer = std::max({size.x, size.y, 1.0f});
    // A 200 by 100 surface gets 128 by 64 cells; at least one cell a side keeps Stamp from
    // dividing by zero.
    maskWidth = std::max(1, static_cast<int>(std::round(kMaskCells * size.x / longer)));
    maskHeight = std::max(1, static_cast<int>(std::round(kMaskCells * size.y / longer)));
    Reset();
}

void ScratchSurface::Reset() {
    mask.assign(static_cast<size_t>(maskWidth) * maskHeight, 255);
    covered = mask.size() * 255ull;
    revealed = false;
    ++maskVersion;
}

float ScratchSurface::ErasedFraction() const {
    if (mask.empty()) return 0;
    return 1.0f - static_cast<float>(covered) / static_cast<float>(mask.size() * 255ull);
}

void ScratchSurface::Scratch(Vec2 from, Vec2 to) {
    if (mask.empty() || fitted.x <= 0 || fitted.y <= 0) return;
    const float step = std::max(1.0f, brushRadius * 0.35f);
    const float length = glm::length(to - from);
    const int stamps = std::max(1, static_cast<int>(std::ceil(length / step)));
    // Stamps about a third of a radius apart leave no gaps: radius 22 and a 30-unit stroke give
    // four steps, so five stamps.
    for (int i = 0; i <= stamps; ++i) Stamp(from + (to - from) * (static_cast<float>(i) / stamps));
    ++maskVersion;
    if (!revealed && ErasedFraction() >= revealAt) {
        // Set before the call, so a handler that scratches again doesn't trigger a second one.
        revealed = true;
        onRevealed.Invoke();
    }
}

void ScratchSurface::Stamp(Vec2 at) {
    const float cellX = fitted.x / static_cast<float>(maskWidth);
    const float cellY = fitted.y / static_cast<float>(maskHeight);
    const float soft = std::max(cellX, cellY) * 1.5f;  // a soft rim of a cell or two
    const int x0 = std::max(0, static_cast<int>((at.x - brushRadius - soft) / cellX));
    const int x1 = std::min(maskWidth - 1, static_cast<int>((at.x + brushRadius + soft) / cellX));
    const int y0 = std::max(0, static_cast<int>((at.y - brushRadius - soft) / cellY));
    const int y1 = std::min(maskHeight - 1, static_cast<int>((at.y + brushRadius + soft) / cellY));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 centre((static_cast<float>(x) + 0.5f) * cellX, (static_cast<float>(y) + 0.5f) * cellY);
            const float d = glm::length(centre - at) - brushRadius;
            if (d > soft) continue;
            const float keep = std::clamp(d / soft, 0.0f, 1.0f);
            uint8_t& cell = mask[static_cast<size_t>(y) * maskWidth + x];
            // Taking the minimum means a cell never regains cover and `next` never exceeds it, so
            // the unsigned sum can't wrap: a fresh cell halfway across the rim goes from 255 to
            // 127.
            const auto next = static_cast<uint8_t>(std::min<float>(cell, keep * 255.0f));
            covered -= cell - next;
            cell = next;
        }
    }
}

}  // namespace engine
