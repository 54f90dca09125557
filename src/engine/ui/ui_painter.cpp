/*
 * Turns a flattened UiFrame into vertices, indices, batches and scissor boxes, in the frame's
 * drawing order. Paint walks the elements, and PaintElement sets the transform, alpha and scissor
 * that the widget painters read. Those describe their pieces as a Fill, which Rectangle and
 * Polygon write out in window pixels. Use selects the batch that receives the triangles, so it has
 * to run before the drawing it concerns. While `recordLocal` is set, Polygon also notes the
 * vertices that a mesh effect will recolour.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/dynamic_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/model_view.h"
#include "engine/ui/scratch_surface.h"
#include "engine/ui/slider.h"

namespace engine {

namespace {

/// Extra pixels around a shape's quad, so that its anti-aliased edge is not cut off.
constexpr float kEdgePixels = 1.5f;
/// A distance-field value of 128 is the outline; one raster pixel is 128 / spread steps of 255.
constexpr float kSdfEdge = 128.0f / 255.0f;
/// Outline plus softness may not reach past the distance field's range.
constexpr float kSdfReach = 0.46f;

using Fill = UiPainter::Fill;

// Converts a length in element units to a distance-field step. If an em were 48 raster pixels and
// the spread 8, 1 unit at font size 24 would be 2 raster pixels, or 2 * 0.502 / 8 = 0.125. A font
// size of zero or less gives 0 instead of a division by zero.
float SdfUnits(float units, float fontSize) {
    if (fontSize <= 0) return 0;
    return units / fontSize * GlyphAtlas::PixelsPerEm() * (128.0f / 255.0f) / GlyphAtlas::SpreadPixels();
}

Color WithAlpha(Color c, float a) { return Color(c.x, c.y, c.z, c.w * a); }

/// The polygon that shows `amount` of a rectangle for a fill mode (a fan from its first point for radial).
void FillPolygon(ImageFill fill, float amount, bool reversed, float start, Vec2 min, Vec2 max, std::vector<Vec2>& out) {
    // Left empty when there is nothing to show; Polygon draws nothing for such a list.
    out.clear();
    amount = std::clamp(amount, 0.0f, 1.0f);
    const Vec2 size = max - min;
    if (fill == ImageFill::Horizontal) {
        // With x from 0 to 100 and an amount of 0.25 this keeps 0 to 25, or 75 to 100 when
        // reversed.
        if (reversed)
            min.x = max.x - size.x * amount;
        else
            max.x = min.x + size.x * amount;
    } else if (fill == ImageFill::Vertical) {
        if (reversed)
            min.y = max.y - size.y * amount;
        else
            max.y = min.y + size.y * amount;
    }
    // A full radial fill is simply the rectangle, and ImageFill::None ignores the amount, even 0.
    if (fill != ImageFill::Radial || amount >= 1) {
        if (amount <= 0 && fill != ImageFill::None) return;
        // The minimum comes first and the maximum third; PaintImage reads them back as points[0]
        // and points[2].
        out = {min, {max.x, min.y}, max, {min.x, max.y}};
        return;
    }
    if (amount <= 0) return;
    const Vec2 centre = (min + max) * 0.5f, half = size * 0.5f;
    const float direction = reversed ? 1.0f : -1.0f;  // clockwise unless reversed
    const float sweep = amount * 360.0f;
    // Where a ray from the centre leaves the rectangle: the nearer of its crossings with the
    // vertical and the horizontal sides. With half sizes 50 and 20 at 45 degrees these lie at 70.7
    // and 28.3, so the point is (20, 20) from the centre. A ray parallel to a side gets a huge
    // distance for it and never picks it.
    auto boundary = [&](float degrees) {
        const float r = degrees * kPi / 180.0f;
        const Vec2 d(std::cos(r), std::sin(r));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    out.push_back(centre);
    out.push_back(boundary(start));
    // The rectangle's corners that the sweep passes, in sweep order, keep its edges straight.
    float cornerAt[4];
    int corners = 0;
    for (const Vec2 c : {max, Vec2(min.x, max.y), min, Vec2(max.x, min.y)}) {
        const float a = std::atan2(c.y - centre.y, c.x - centre.x) * 180.0f / kPi;
        // Degrees from the start to the corner, along the sweep. Clockwise from 90, a corner at 45
        // lies 45 along, and one at 135 gives -45 + 720 = 675, so 315. Adding 720 matters because
        // fmod keeps the sign of its argument.
        const float along = std::fmod(((a - start) * direction) + 720.0f, 360.0f);
        // A corner exactly at either end is left out, since the first and last boundary points
        // already cover it.
        if (along > 0 && along < sweep) cornerAt[corners++] = along;
    }
    // The corners were visited in a fixed order, but the fan needs them by rising angle from
    // wherever the sweep starts.
    for (int i = 1; i < corners; ++i)  // at most four: insertion order
        for (int k = i; k > 0 && cornerAt[k] < cornerAt[k - 1]; --k) std::swap(cornerAt[k], cornerAt[k - 1]);
    for (int i = 0; i < corners; ++i) out.push_back(boundary(start + direction * cornerAt[i]));
    out.push_back(boundary(start + direction * sweep));
}

// Moves each point outwards by `margin` on each axis where it is off the centre. With a margin of
// 2, (10, 0) from the centre becomes (12, 0), and the middle point of a radial fan stays put.
void Expand(std::vector<Vec2>& polygon, Vec2 centre, float margin) {
    for (Vec2& p : polygon) {
        const Vec2 d = p - centre;
        p += Vec2(d.x > 0 ? margin : (d.x < 0 ? -margin : 0), d.y > 0 ? margin : (d.y < 0 ? -margin : 0));
    }
}

}  // namespace

void UiPainter::Paint(const UiFrame& frame, const Theme& theme, const UiScreen& s, UiGeometry& geometry) {
    out = &geometry;
    screen = &s;
    const uint32_t glyphGeneration = glyphs.Generation(), spriteGeneration = sprites.Generation();
    geometry.Clear();
    // Clips become scissor boxes once.
    clipScissors.clear();
    for (const Vec4& clip : frame.clips) {
        const Vec2 a = s.canvasToPixels.Apply({clip.x, clip.y}), b = s.canvasToPixels.Apply({clip.z, clip.w});
        // Rounded outwards, so that pixels the clip only partly covers are still drawn.
        const Vec2 lo = glm::floor(glm::min(a, b)), hi = glm::ceil(glm::max(a, b));
        // Window pixels run down and scissor boxes up: in a window 600 high, a clip from y = 100
        // to 250 starts at 600 - 250 = 350 and is 150 high.
        geometry.scissors.push_back(
            Vec4(lo.x, s.pixels.y - hi.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)));
        // Maps an index into the frame's clips to one into the geometry's scissors; PaintElement
        // looks it up.
        clipScissors.push_back(static_cast<int>(geometry.scissors.size()) - 1);
    }
    for (const UiElement& e : frame.elements) PaintElement(e, frame, theme);

    // Side bars outside a canvas narrower than the window.
    toPixels = Affine2{};
    // PaintElement leaves the last element's alpha behind, so it is reset for the bars.
    alpha = 1;
    Use(-1, nullptr);
    Fill bar;
    bar.kind = UiPaint::Shape;
    bar.top = bar.bottom = theme.sideBars;
    const Vec4 v = s.viewport;
    // Painted last, so the bars cover whatever elements drew beyond the canvas. With a window 1000
    // wide and a viewport at x = 200, 600 wide, they span 0 to 200 and 800 to 1000. Less than half
    // a pixel is not worth a bar.
    if (v.x > 0.5f) {
        bar.rectMin = Vec2(0, 0);
        bar.rectMax = Vec2(v.x, s.pixels.y);
        Rectangle(toPixels, bar.rectMin, bar.rectMax, bar);
        bar.rectMin = Vec2(v.x + v.z, 0);
        bar.rectMax = s.pixels;
        Rectangle(toPixels, bar.rectMin, bar.rectMax, bar);
    }
    // A full atlas was emptied while painting: what was painted before points at lost glyphs. Once more.
    if (glyphs.Generation() != glyphGeneration || sprites.Generation() != spriteGeneration) {
        geometry.Clear();
        Paint(frame, theme, s, geometry);
    }
}

// Makes the last batch one with this scissor and external texture, so that Polygon can append to
// it. Consecutive pieces with the same state share a batch and thus a draw call.
void UiPainter::Use(int scissorIndex, const void* external) {
    auto& batches = out->batches;
    if (!batches.empty() && batches.back().scissor == scissorIndex && batches.back().external == external) return;
    // A batch that has no triangles yet is retargeted, so switching state without drawing leaves
    // no empty batches behind. Its firstIndex still holds, as no index was added since.
    if (!batches.empty() && batches.back().indexCount == 0) {
        batches.back().scissor = scissorIndex;
        batches.back().external = external;
        return;
    }
    UiBatch b;
    b.firstIndex = static_cast<uint32_t>(out->indices.size());
    b.scissor = scissorIndex;
    b.external = external;
    batches.push_back(b);
}

// Appends a polygon as a triangle fan to the last batch, so Use must have been called before.
// Colours and texture coordinates are spread over the fill's rectangle, not over the polygon:
// callers may pass a larger polygon to leave room for soft edges, or a smaller one to show only a
// part. Fewer than three points draw nothing.
void UiPainter::Polygon(const Affine2& px, std::span<const Vec2> polygon, const Fill& fill) {
    if (polygon.size() < 3) return;
    const float scale = px.UniformScale();
    // The floor keeps the division below finite for an empty rectangle.
    const Vec2 size = glm::max(fill.rectMax - fill.rectMin, Vec2(1e-6f));
    const Vec2 centre = (fill.rectMin + fill.rectMax) * 0.5f;
    const Vec2 halfPixels = size * 0.5f * scale;
    const bool shape = fill.kind == UiPaint::Shape || fill.kind == UiPaint::MaskedShape;
    const uint32_t extra = PackColor(WithAlpha(fill.extra, alpha));
    const auto first = static_cast<uint32_t>(out->vertices.size());
    for (const Vec2& p : polygon) {
        const Vec2 t = (p - fill.rectMin) / size;
        UiVertex v{};
        v.position = px.Apply(p);
        // The clamp holds the end colours in the margin outside the rectangle. The element's alpha
        // is folded into the colour here, so the painters need not apply it.
        v.color = PackColor(WithAlpha(glm::mix(fill.bottom, fill.top, std::clamp(t.y, 0.0f, 1.0f)), alpha));
        v.extra = extra;
        v.kind = static_cast<float>(fill.kind);
        if (shape) {
            v.uv = (p - centre) * scale;
            // The radius may not exceed the shorter half side. A 100 by 20 rectangle at scale 2
            // has half sizes 100 and 20 pixels, so a radius of 30 units, 60 pixels, is cut to 20
            // and the ends become half circles.
            v.shape = Vec4(halfPixels, std::min(fill.radius * scale, std::min(halfPixels.x, halfPixels.y)),
                           fill.softness * scale);
            v.border = fill.border * scale;
        } else {
            // `uv` holds left, top, right, bottom. Element y runs up while texture rows run down,
            // so the bottom edge (t.y = 0) takes uv.w.
            v.uv = Vec2(glm::mix(fill.uv.x, fill.uv.z, t.x), glm::mix(fill.uv.w, fill.uv.y, t.y));
            v.shape = Vec4(fill.outline, fill.softness, 0, 0);
        }
        if (fill.kind == UiPaint::MaskedShape || fill.kind == UiPaint::MaskedSprite) v.mask = t;
        out->vertices.push_back(v);
        // Positions in the element's own units, paired with vertex indices, so that PaintElement
        // can write the changed colours back to the right vertices.
        if (recordLocal) {
            localPositions.push_back(p);
            localIndices.push_back(static_cast<uint32_t>(out->vertices.size() - 1));
        }
    }
    // Four points give the triangles 0 1 2 and 0 2 3, six indices in all. Every point must be
    // visible from the first one, which is why a radial fill starts with its centre.
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        out->indices.push_back(first);
        out->indices.push_back(first + i);
        out->indices.push_back(first + i + 1);
    }
    out->batches.back().indexCount += static_cast<uint32_t>((polygon.size() - 2) * 3);
}

void UiPainter::Rectangle(const Affine2& px, Vec2 min, Vec2 max, const Fill& fill) {
    const Vec2 quad[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    Polygon(px, quad, fill);
}

void UiPainter::PaintElement(const UiElement& e, const UiFrame&, const Theme& theme) {
    // About one step of 8-bit alpha (1 / 255 = 0.0039): anything fainter would not show.
    if (e.alpha <= 0.004f) return;
    toPixels = screen->canvasToPixels * e.toCanvas;
    alpha = e.alpha;
    scissor = e.clip >= 0 ? clipScissors[e.clip] : -1;
    // Also guarantees that a batch exists before anything is appended.
    Use(scissor, nullptr);
    // The button's body comes first, so that the element's own image and label lie on top of it. A
    // Plain button has no body.
    if (e.button && e.button->style != ButtonStyle::Plain) PaintButton(e, theme);
    // A mesh effect sees the vertices of the element's image and label.
    recordLocal = e.effect != nullptr;
    localPositions.clear();
    localIndices.clear();
    if (e.image) PaintImage(e, theme);
    if (e.label) PaintLabel(e, theme);
    recordLocal = false;
    if (e.effect && !localIndices.empty()) {
        colors.clear();
        for (uint32_t i : localIndices) colors.push_back(out->vertices[i].color);
        // Only colours are copied back, one for each recorded vertex in recording order, so the
        // effect has to leave `colors` at its length.
        e.effect->ModifyMesh(localPositions, colors);
        for (size_t k = 0; k < localIndices.size(); ++k) out->vertices[localIndices[k]].color = colors[k];
    }
    if (e.slider) PaintSlider(e, theme);
    if (e.scratch) PaintScratch(e, theme);
    if (e.model) PaintModel(e);
}

// Draws a rounded shape in the given style, preceded by its soft shadow if it has one.
// `shapeAlpha` scales the shadow, the body and the outline alike.
void UiPainter::Shadowed(const Affine2& px, Vec2 min, Vec2 max, const ImageStyle& look, float shapeAlpha) {
    const float scale = std::max(px.UniformScale(), 1e-6f);
    if (look.shadowColor.w > 0 && look.shadowSize > 0) {
        const bool recording = recordLocal;
        recordLocal = false;  // shadows are not part of the mesh an effect sees
        Fill shadow;
        shadow.kind = UiPaint::Shape;
        shadow.rectMin = min + look.shadowOffset;
        shadow.rectMax = max + look.shadowOffset;
        shadow.top = shadow.bottom = WithAlpha(look.shadowColor, shapeAlpha);
        shadow.radius = look.radius + look.shadowSize * 0.5f;
        shadow.softness = look.shadowSize;
        // The quad has to hold the whole blur as well as the edge pixels, which are divided by the
        // scale to get units: a shadow size of 4 at scale 2 gives 6 + 0.75 = 6.75.
        const float m = look.shadowSize * 1.5f + kEdgePixels / scale;
        // Only the quad grows; the fill keeps the true rectangle, from which Polygon derives the
        // shape's size and centre.
        Rectangle(px, shadow.rectMin - m, shadow.rectMax + m, shadow);
        recordLocal = recording;
    }
    Fill body;
    body.kind = UiPaint::Shape;
    body.rectMin = min;
    body.rectMax = max;
    body.top = WithAlpha(look.color, shapeAlpha);
    body.bottom = WithAlpha(look.gradient ? look.colorBottom : look.color, shapeAlpha);
    body.radius = look.radius;
    body.border = look.outlineWidth;
    body.extra = WithAlpha(look.outlineColor, shapeAlpha);
    const float m = kEdgePixels / scale;
    Rectangle(px, min - m, max + m, body);
}

// Draws the first that applies: a dynamic picture, a plain shape when no sprite is named, or the
// sprite, either sliced or filled. The image's style supplies the colours in each case.
void UiPainter::PaintImage(const UiElement& e, const Theme& theme) {
    const Image& image = *e.image;
    const ImageStyle look = image.Look(theme);
    Vec2 min(0), max = e.size;
    const float scale = std::max(toPixels.UniformScale(), 1e-6f);

    if (const DynamicPicture* picture = image.ShownPicture()) {
        PaintPicture(e, *picture, look);
        return;
    }
    if (image.sprite.empty()) {
        const bool partial = image.fill != ImageFill::None && image.fillAmount < 1;
        if (!partial) {
            Shadowed(toPixels, min, max, look, 1);
            return;
        }
        FillPolygon(image.fill, image.fillAmount, image.fillReversed, image.fillStart, min, max, points);
        if (points.empty()) return;
        Fill body;
        body.kind = UiPaint::Shape;
        body.rectMin = min;
        body.rectMax = max;
        // A radial fill keeps the full rectangle, so rounding and gradient belong to the whole
        // shape and the fan uncovers a part of it. A 200 wide bar at 0.25 becomes a shape 50 wide.
        if (image.fill != ImageFill::Radial) {
            // A bar is the shape itself, shortened: its far end stays rounded.
            body.rectMin = points[0];
            body.rectMax = points[2];
        }
        // Has to follow the lines above, which take the exact corners from the same points.
        Expand(points, (body.rectMin + body.rectMax) * 0.5f, kEdgePixels / scale);
        body.top = look.color;
        body.bottom = look.gradient ? look.colorBottom : look.color;
        body.radius = look.radius;
        body.border = look.outlineWidth;
        body.extra = look.outlineColor;
        Polygon(toPixels, points, body);
        return;
    }

    const SpriteAtlas::Sprite sprite = sprites.Get(image.sprite, scale);
    if (sprite.w == 0) return;
    // The largest size of the sprite's proportions that fits, centred: a 50 by 50 sprite in a 200
    // by 100 element is scaled by min(4, 2) = 2 and starts at (50, 0).
    if (image.preserveAspect && sprite.units.x > 0 && sprite.units.y > 0) {
        const float fit = std::min(e.size.x / sprite.units.x, e.size.y / sprite.units.y);
        const Vec2 drawn = sprite.units * fit;
        min = (e.size - drawn) * 0.5f;
        max = min + drawn;
    }
    const float atlas = static_cast<float>(sprites.Size());
    Fill fill;
    fill.kind = UiPaint::Sprite;
    fill.top = look.color;
    fill.bottom = look.gradient ? look.colorBottom : look.color;
    fill.rectMin = min;
    fill.rectMax = max;
    fill.uv = Vec4(sprite.x, sprite.y, sprite.x + sprite.w, sprite.y + sprite.h) / atlas;

    // Slicing applies only to unfilled images; with a fill mode the sprite is drawn whole and cut
    // by the polygon below.
    if (image.sliced && image.fill == ImageFill::None) {
        // Nine slices: corners keep their size, edges stretch one way, the middle both.
        Vec4 b = image.border;  // left, bottom, right, top, sprite units
        const Vec2 size = max - min;
        // Borders that do not fit are shrunk together: 30 + 30 in a width of 40 are scaled by 2/3
        // to 20 each, which leaves no middle column.
        const float sx = b.x + b.z > size.x && b.x + b.z > 0 ? size.x / (b.x + b.z) : 1;
        const float sy = b.y + b.w > size.y && b.y + b.w > 0 ? size.y / (b.y + b.w) : 1;
        const float xs[] = {min.x, min.x + b.x * sx, max.x - b.z * sx, max.x};
        const float ys[] = {min.y, min.y + b.y * sy, max.y - b.w * sy, max.y};
        const Vec4 uv = fill.uv;
        // Atlas coordinates per sprite unit. The texture borders are not scaled by sx and sy, so
        // shrunken corners are squeezed, not cropped.
        const float du = (uv.z - uv.x) / std::max(sprite.units.x, 1e-6f);
        const float dv = (uv.w - uv.y) / std::max(sprite.units.y, 1e-6f);
        const float us[] = {uv.x, uv.x + b.x * du, uv.z - b.z * du, uv.z};
        const float vs[] = {uv.w, uv.w - b.y * dv, uv.y + b.w * dv, uv.y};  // bottom to top
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Skips rows and columns without extent, such as a zero border or a middle
                // squeezed away.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                Fill cell = fill;
                cell.rectMin = Vec2(xs[i], ys[j]);
                cell.rectMax = Vec2(xs[i + 1], ys[j + 1]);
                // Gradients run over the whole image, not per cell.
                const float t0 = (ys[j] - min.y) / std::max(max.y - min.y, 1e-6f);
                const float t1 = (ys[j + 1] - min.y) / std::max(max.y - min.y, 1e-6f);
                cell.bottom = glm::mix(fill.bottom, fill.top, t0);
                cell.top = glm::mix(fill.bottom, fill.top, t1);
                // `vs` runs from bottom to top, so the cell's top edge is at j + 1, and goes
                // second as Polygon expects.
                cell.uv = Vec4(us[i], vs[j + 1], us[i + 1], vs[j]);
                Rectangle(toPixels, cell.rectMin, cell.rectMax, cell);
            }
        }
        return;
    }
    // The fill keeps the whole image's rectangle and texture range, so a partial amount reveals
    // part of the sprite without squeezing it.
    FillPolygon(image.fill, image.fillAmount, image.fillReversed, image.fillStart, min, max, points);
    Polygon(toPixels, points, fill);
}

void UiPainter::PaintButton(const UiElement& e, const Theme& theme) {
    const Button& button = *e.button;
    const ButtonShape& shape = theme.buttonShape;
    // Both the button's own flag and that of the canvas groups above must allow input, the same
    // test PointerDown makes.
    const ButtonColors& colors =
        button.interactable && e.interactable ? theme.Button(button.style) : theme.DisabledButton();
    const float w = e.size.x, h = e.size.y;
    // The lip takes at most 30% of the height: a depth of 20 on a button 40 high becomes 12. The
    // sink is limited to the lip, so a pressed face never drops below the button's rim.
    const float lip = std::min(shape.lipDepth, h * 0.3f);
    const float sink = button.Pressed() ? std::min(shape.pressSink, lip) : 0;
    const float ow = shape.outlineWidth;
    const float radius = std::min(shape.radius, h * 0.5f);

    // A soft shadow on the ground, then the dark rim around lip and face, the lip, and the face on top.
    ImageStyle ground;
    // Holds only the shadow's values. The shadow is drawn by hand below, because Shadowed would
    // add a body too.
    ground.color = Color(0);
    ground.shadowColor = shape.shadowColor;
    ground.shadowSize = shape.shadowSize;
    ground.shadowOffset = Vec2(0, -shape.shadowSize * 0.5f);
    ground.radius = radius;
    if (ground.shadowColor.w > 0 && ground.shadowSize > 0) {
        Fill shadow;
        shadow.kind = UiPaint::Shape;
        shadow.rectMin = Vec2(2, 0) + ground.shadowOffset;
        shadow.rectMax = Vec2(w - 2, h - sink - lip) + ground.shadowOffset;
        shadow.top = shadow.bottom = ground.shadowColor;
        shadow.radius = radius + shape.shadowSize * 0.5f;
        shadow.softness = shape.shadowSize;
        const float m = shape.shadowSize * 1.5f + 2;
        Rectangle(toPixels, shadow.rectMin - m, shadow.rectMax + m, shadow);
    }
    ImageStyle rim;
    rim.color = colors.outline;
    rim.radius = radius;
    // The rim's top comes down with the face while its bottom stays. For h = 60, lip 10, sink 4
    // and outline 2, the rim spans 0 to 60 at rest and 0 to 56 when pressed.
    Shadowed(toPixels, Vec2(0, 0), Vec2(w, h - sink), rim, 1);
    ImageStyle lipLook;
    lipLook.color = colors.lip;
    // Less than the rim's radius by the outline width, so that the rim stays equally thick round
    // the corners.
    lipLook.radius = std::max(0.0f, radius - ow);
    Shadowed(toPixels, Vec2(ow, ow), Vec2(w - ow, h - sink - ow - lip * 0.5f), lipLook, 1);
    ImageStyle face;
    face.color = colors.face;
    face.colorBottom = colors.faceBottom;
    face.gradient = true;
    face.radius = std::max(0.0f, radius - ow);
    // With the numbers above the face spans 12 to 58 at rest and 8 to 54 when pressed: it moves
    // but keeps its height of 46.
    const Vec2 faceMin(ow, lip - sink + ow), faceMax(w - ow, h - sink - ow);
    Shadowed(toPixels, faceMin, faceMax, face, 1);
    if (shape.gloss > 0) {
        ImageStyle gloss;
        gloss.color = Color(1, 1, 1, shape.gloss);
        gloss.colorBottom = Color(1, 1, 1, 0.0f);
        gloss.gradient = true;
        // The gloss covers roughly the upper half of the face, white at its top and fading to
        // nothing below. The inset grows with the radius to keep it clear of the rounded corners.
        const float inset = std::max(3.0f, radius * 0.35f);
        gloss.radius = std::max(0.0f, face.radius - inset * 0.6f);
        const float top = faceMax.y - inset * 0.6f;
        const float bottom = faceMin.y + (faceMax.y - faceMin.y) * 0.45f;
        // On a very low face the inset leaves no room, and the gloss is dropped.
        if (top > bottom) Shadowed(toPixels, Vec2(faceMin.x + inset, bottom), Vec2(faceMax.x - inset, top), gloss, 1);
    }
}

void UiPainter::PaintSlider(const UiElement& e, const Theme& theme) {
    const SliderLook& look = theme.slider;
    const Slider& slider = *e.slider;
    const float knob = std::min(look.knobSize, e.size.y);
    // The knob's centre travels between these two, half a knob in from each end. SlideTo inverts
    // this mapping, so the two have to change together.
    const float left = knob * 0.5f, right = std::max(left, e.size.x - knob * 0.5f);
    const float mid = e.size.y * 0.5f, th = look.trackHeight * 0.5f;
    const float at = left + (right - left) * slider.Fraction();
    ImageStyle track;
    track.color = look.track;
    track.radius = th;
    // Reaches half the track's height past both ends, so that its round caps are centred on the
    // knob's end positions.
    Shadowed(toPixels, Vec2(left - th, mid - th), Vec2(right + th, mid + th), track, 1);
    ImageStyle fill;
    fill.color = look.fill;
    fill.colorBottom = look.fillBottom;
    fill.gradient = true;
    fill.radius = th - 2;
    // Inset by 2 units to leave a border of track showing. It ends under the knob's centre, where
    // the knob hides its end, and is left out at fraction 0.
    if (at > left) Shadowed(toPixels, Vec2(left - th + 2, mid - th + 2), Vec2(at, mid + th - 2), fill, 1);
    ImageStyle handle;
    handle.color = look.knob;
    handle.colorBottom = look.knob * Color(0.85f, 0.87f, 0.92f, 1);
    handle.gradient = true;
    handle.radius = knob * 0.5f;
    handle.outlineColor = look.knobOutline;
    handle.outlineWidth = 2;
    handle.shadowColor = Color(0, 0, 0, 0.35f);
    handle.shadowSize = 4;
    handle.shadowOffset = Vec2(0, -2);
    Shadowed(toPixels, Vec2(at - knob * 0.5f, mid - knob * 0.5f), Vec2(at + knob * 0.5f, mid + knob * 0.5f), handle, 1);
}

void UiPainter::PaintScratch(const UiElement& e, const Theme& theme) {
    const ScratchSurface& scratch = *e.scratch;
    // The masked kinds sample this surface's own texture, so the cover needs a batch naming it,
    // even when its sprite comes from the shared atlas.
    Use(scissor, &scratch);
    const float scale = std::max(toPixels.UniformScale(), 1e-6f);
    Fill fill;
    fill.rectMin = Vec2(0);
    fill.rectMax = e.size;
    if (!scratch.sprite.empty()) {
        const SpriteAtlas::Sprite sprite = sprites.Get(scratch.sprite, scale);
        if (sprite.w == 0) return;
        fill.kind = UiPaint::MaskedSprite;
        fill.top = fill.bottom = scratch.color;
        fill.uv =
            Vec4(sprite.x, sprite.y, sprite.x + sprite.w, sprite.y + sprite.h) / static_cast<float>(sprites.Size());
        Rectangle(toPixels, fill.rectMin, fill.rectMax, fill);
    } else {
        fill.kind = UiPaint::MaskedShape;
        fill.top = theme.scratch.cover * scratch.color;
        fill.bottom = theme.scratch.coverBottom * scratch.color;
        fill.extra = theme.scratch.speckle;
        fill.radius = theme.scratch.radius;
        const float m = kEdgePixels / scale;
        Rectangle(toPixels, fill.rectMin - m, fill.rectMax + m, fill);
    }
    Use(scissor, nullptr);
}

// Draws the picture tinted by the style's colour. With preserveAspect it is fitted and centred as
// a sprite is, but by its pixel size.
void UiPainter::PaintPicture(const UiElement& e, const DynamicPicture& picture, const ImageStyle& look) {
    Vec2 min(0), max = e.size;
    if (e.image->preserveAspect) {
        const Vec2 own(static_cast<float>(picture.Width()), static_cast<float>(picture.Height()));
        const Vec2 drawn = own * std::min(e.size.x / own.x, e.size.y / own.y);
        min = (e.size - drawn) * 0.5f;
        max = min + drawn;
    }
    Use(scissor, e.image);  // the renderer uploads the pixels into a texture of this image's
    Fill fill;
    fill.kind = UiPaint::External;
    fill.top = fill.bottom = look.color;
    fill.rectMin = min;
    fill.rectMax = max;
    fill.uv = Vec4(0, 0, 1, 1);  // rows run top to bottom, as uploaded
    Rectangle(toPixels, fill.rectMin, fill.rectMax, fill);
    // The element's label may follow and must not land in the picture's batch.
    Use(scissor, nullptr);
}

void UiPainter::PaintModel(const UiElement& e) {
    Use(scissor, e.model);
    Fill fill;
    fill.kind = UiPaint::External;
    fill.rectMin = Vec2(0);
    fill.rectMax = e.size;
    // Polygon gives the bottom edge uv.w, so it samples v = 0 here, where PaintPicture's bottom
    // edge samples v = 1.
    fill.uv = Vec4(0, 1, 1, 0);  // the target's rows run bottom to top
    Rectangle(toPixels, fill.rectMin, fill.rectMax, fill);
    Use(scissor, nullptr);
}

void UiPainter::PaintLabel(const UiElement& e, const Theme& theme) {
    Label& label = *e.label;
    const TextBlock& block = label.Arrange(e.size, theme);
    if (block.glyphs.empty()) return;
    const TextLook look = label.Look(theme);
    const float size = block.size;
    const float atlas = static_cast<float>(glyphs.Size());
    // Cut to what the distance field can represent, so very thick outlines stop growing.
    const float outline = std::min(SdfUnits(look.outlineWidth, size), kSdfReach);
    const Vec2 topLeft = label.BlockTopLeft();

    // Draws every glyph of the block once. Running it separately for shadow and text puts all
    // shadows beneath all letters, so no shadow falls on a neighbouring glyph.
    auto pass = [&](Vec2 offset, bool shadow) {
        Fill fill;
        fill.kind = UiPaint::Glyph;
        fill.outline = outline;
        // The softness gets what the outline leaves of the range: with an outline of 0.3, at most
        // 0.16.
        fill.softness = shadow ? std::min(SdfUnits(look.shadowSoftness, size), kSdfReach - outline) : 0;
        for (const TextLine& line : block.lines) {
            const Vec2 lineOrigin = topLeft + offset + Vec2(label.LineOffset(line), line.baseline);
            for (uint32_t i = line.first; i < line.first + line.count; ++i) {
                const LaidGlyph& g = block.glyphs[i];
                const GlyphAtlas::Glyph* found = glyphs.Get(g.face, g.glyph);
                // Glyphs without a picture draw nothing; the positions of the others do not depend
                // on them.
                if (!found || found->w == 0) continue;
                const GlyphAtlas::Glyph entry = *found;
                const Vec2 origin = lineOrigin + g.origin;
                // Glyph measures are fractions of the font size, with offset.y the top edge above
                // the origin. An offset of 0.7 and a height of 0.9 at size 20 span from 14 above
                // to 4 below.
                fill.rectMin = origin + Vec2(entry.offset.x, entry.offset.y - entry.size.y) * size;
                fill.rectMax = origin + Vec2(entry.offset.x + entry.size.x, entry.offset.y) * size;
                fill.uv = Vec4(entry.x, entry.y, entry.x + entry.w, entry.y + entry.h) / atlas;
                if (shadow) {
                    // The outline takes the shadow's colour as well, so letter and outline cast
                    // one silhouette.
                    fill.top = fill.bottom = fill.extra = look.shadowColor;
                } else {
                    Color c = look.color;
                    // Indices into the block's colours count from 1. Zero or one out of range
                    // means the label's own colour, whose alpha applies in either case.
                    if (g.colorIndex > 0 && g.colorIndex <= block.colors.size())
                        c = WithAlpha(block.colors[g.colorIndex - 1], look.color.w);
                    fill.top = fill.bottom = c;
                    fill.extra = look.outlineColor;
                }
                Rectangle(toPixels, fill.rectMin, fill.rectMax, fill);
            }
        }
    };
    if (look.shadowColor.w > 0) {
        const bool recording = recordLocal;
        // Keeps the shadow's glyphs from an effect, which then recolours just the text.
        recordLocal = false;
        pass(look.shadowOffset, true);
        recordLocal = recording;
    }
    pass(Vec2(0), false);
}

}  // namespace engine
