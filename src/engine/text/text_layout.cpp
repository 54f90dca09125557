/*
 * Turns marked-up UTF-8 into positioned glyphs in two stages. SetText decodes the text, picks a
 * face per character, finds paragraphs and break points, and shapes each paragraph to record
 * widths in em. Layout, Measure and FitSize then divide the width limit by the font size and run
 * the same greedy breaker over those stored widths, so trying another size costs no shaping.
 * Layout alone shapes again, line by line, to place glyphs. The broken lines sit in a scratch list
 * shared by all three, so Break must run before anything reads it.
 */
#include "engine/text/text_layout.h"

#include <raqm.h>

#include <algorithm>

#include "engine/text/font_face.h"
#include "engine/text/unicode.h"

namespace engine {

namespace {

/// Shaping results are 26.6 fixed point at kRasterPixels per em.
constexpr float kEmPerShapingUnit = 1.0f / (64.0f * kRasterPixels);
/// Slack when comparing widths, so that a text measured to fit exactly is not broken by rounding.
constexpr float kFitSlack = 1e-3f;

// Half-open character range without its line feed; start == end is an empty paragraph, which still
// takes up a line.
struct Paragraph {
    uint32_t start = 0, end = 0;
    bool rightToLeft = false;
};

struct LineRange {
    uint32_t paragraph = 0, start = 0, end = 0;
};

// Digits, punctuation, spaces and marks return false, so in FindParagraphs they leave the
// direction to a later letter. Han and kana count as left to right.
bool IsStrongLeftToRight(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return c >= 0xC0 && !unicode::IsRightToLeft(c) && !unicode::IsPunctuation(c) && !unicode::IsSpace(c) &&
           !unicode::IsMark(c);
}

}  // namespace

struct TextLayout::Impl {
    StyledText styled;
    std::vector<uint8_t> faceIndex;
    // Not owned: it points at the chain SetText got from the font library, which must outlive its
    // use here.
    const FontChain* chain = nullptr;
    std::string language;
    // Indexed like `styled.chars`, as are `faceIndex` and `breakBefore`; a change to the character
    // count must rebuild them all.
    std::vector<float> advance;  ///< Em per character, from shaping the whole paragraph.
    std::vector<Paragraph> paragraphs;
    std::vector<uint8_t> breakBefore;
    float ascent = 0.8f;                   ///< Em.
    float lineHeight = 1.2f;               ///< Em, spacing included.
    // Refilled by const methods, so calls on one object must not overlap, and the content belongs
    // to the last Break only.
    mutable std::vector<LineRange> lines;  ///< Scratch for breaking.

    const FontFace* Face(size_t i) const {
        if (!chain || faceIndex[i] == FontLibrary::kNoFace) return nullptr;
        return chain->faces[faceIndex[i]];
    }

    // Earlier faces win. kNoFace doubles as the loop's limit, so a real index can never be
    // mistaken for "none".
    uint8_t FirstFace(char32_t c) const {
        for (size_t f = 0; f < chain->faces.size() && f < FontLibrary::kNoFace; ++f)
            if (chain->faces[f]->Has(c)) return static_cast<uint8_t>(f);
        return FontLibrary::kNoFace;
    }

    /// Characters no face can draw become the replacement mark, or '?' when even that is missing.
    void ReplaceMissing() {
        for (size_t i = 0; i < styled.chars.size(); ++i) {
            // Line feeds are never drawn and must survive, because FindParagraphs splits on them.
            if (faceIndex[i] != FontLibrary::kNoFace || styled.chars[i] == '\n') continue;
            for (char32_t stand : {unicode::kReplacement, U'?'}) {
                faceIndex[i] = FirstFace(stand);
                if (faceIndex[i] == FontLibrary::kNoFace) continue;
                styled.chars[i] = stand;
                break;
            }
        }
    }

    void FindParagraphs() {
        paragraphs.clear();
        const auto& text = styled.chars;
        uint32_t start = 0;
        // Runs one step past the end so the last paragraph is closed too: "a\n\nb" gives [0,1),
        // [2,2) and [3,4), and empty text gives a single [0,0).
        for (uint32_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != '\n') continue;
            Paragraph p{start, i, false};
            // The first strong letter decides the direction; with none found, it stays left to
            // right.
            for (uint32_t k = start; k < i; ++k) {
                if (unicode::IsRightToLeft(text[k])) {
                    p.rightToLeft = true;
                    break;
                }
                if (IsStrongLeftToRight(text[k])) break;
            }
            paragraphs.push_back(p);
            start = i + 1;
        }
    }

    void FindBreaks() {
        const auto& t = styled.chars;
        breakBefore.assign(t.size(), 0);
        for (size_t i = 1; i < t.size(); ++i) {
            const char32_t a = t[i - 1], b = t[i];
            // These vetoes beat any permission below. Refusing a break before a space puts it
            // after the last space of a run, where TrimEnd can drop the whole run.
            const bool never = a == '\n' || b == '\n' || unicode::IsMark(b) || unicode::IsSpace(b) ||
                               unicode::IsNoLineStart(b) || unicode::IsNoLineEnd(a);
            const bool breakable = unicode::IsSpace(a) || unicode::IsBreakAnywhere(a) || unicode::IsBreakAnywhere(b);
            // "well-known" may break after its hyphen, but in "at -5" the hyphen follows a space
            // and stays with its number.
            const bool afterHyphen = a == '-' && i >= 2 && !unicode::IsSpace(t[i - 2]);
            breakBefore[i] = !never && (breakable || afterHyphen);
        }
    }

    /// Shapes characters [start, end) as one run of lines' worth of text; calls `emit(glyph, face, penX)`.
    template <class Emit>
    void Shape(uint32_t start, uint32_t end, bool rightToLeft, Emit&& emit) const {
        if (!chain || end <= start) return;
        raqm_t* rq = raqm_create();
        if (!rq) return;
        const size_t length = end - start;
        raqm_set_text(rq, reinterpret_cast<const uint32_t*>(styled.chars.data() + start), length);
        raqm_set_par_direction(rq, rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        if (!language.empty()) raqm_set_language(rq, language.c_str(), 0, length);
        size_t run = start;
        // Groups neighbours that share a face: indices 0,0,1 give a run of two and a run of one.
        // The step at i == end flushes the last run.
        for (size_t i = start + 1; i <= end; ++i) {
            if (i < end && faceIndex[i] == faceIndex[run]) continue;
            const FontFace* face = Face(run);
            // Raqm needs a face for every character or layout fails, so characters without one
            // borrow the first face.
            if (!face) face = chain->faces.empty() ? nullptr : chain->faces[0];
            if (face) raqm_set_freetype_face_range(rq, face->face, run - start, i - run);
            run = i;
        }
        raqm_set_freetype_load_flags(rq, FT_LOAD_NO_HINTING);
        if (raqm_layout(rq)) {
            size_t count = 0;
            const raqm_glyph_t* glyphs = raqm_get_glyphs(rq, &count);
            float pen = 0;
            for (size_t g = 0; g < count; ++g) {
                // Raqm hands back only the FreeType handle, so the chain is searched for the
                // FontFace that holds it.
                const FontFace* face = nullptr;
                for (const FontFace* f : chain->faces)
                    if (f->face == glyphs[g].ftface) face = f;
                emit(glyphs[g], face, pen);
                pen += static_cast<float>(glyphs[g].x_advance) * kEmPerShapingUnit;
            }
        }
        raqm_destroy(rq);
    }

    void Measure() {
        advance.assign(styled.chars.size(), 0.0f);
        for (const auto& p : paragraphs)
            Shape(p.start, p.end, p.rightToLeft, [&](const raqm_glyph_t& g, const FontFace*, float) {
                // Clusters count from the start of the shaped range, hence the offset. A
                // ligature's whole advance lands on its cluster's first character and the others
                // keep 0.
                const size_t at = p.start + g.cluster;
                if (at < advance.size()) advance[at] += static_cast<float>(g.x_advance) * kEmPerShapingUnit;
            });
    }

    uint32_t TrimEnd(uint32_t start, uint32_t end) const {
        while (end > start && unicode::IsSpace(styled.chars[end - 1])) --end;
        return end;
    }

    float Width(const LineRange& line) const {
        float w = 0;
        for (uint32_t i = line.start; i < line.end; ++i) w += advance[i];
        return w;
    }

    /// Greedy breaking at `maxWidth` em (<= 0: no wrapping). Returns whether a word had to be split.
    bool Break(float maxWidth) const {
        lines.clear();
        bool brokeWord = false;
        for (uint32_t p = 0; p < paragraphs.size(); ++p) {
            const Paragraph& para = paragraphs[p];
            // An empty paragraph never enters the loop below, so its line has to be added here.
            if (maxWidth <= 0 || para.start == para.end) {
                lines.push_back({p, para.start, TrimEnd(para.start, para.end)});
                continue;
            }
            uint32_t s = para.start;
            while (s < para.end) {
                float width = 0;
                uint32_t lastBreak = s;
                uint32_t i = s;
                bool overflow = false;
                for (; i < para.end; ++i) {
                    if (i > s && breakBefore[i]) lastBreak = i;
                    const char32_t c = styled.chars[i];
                    // The first character is always taken, however wide, so every line makes
                    // progress. Spaces may hang past the limit because they are trimmed. With
                    // advances of 0.5 and a limit of 1.5, "ab cd" overflows at 'c' and breaks
                    // there, leaving "ab".
                    if (i > s && !unicode::IsSpace(c) && width + advance[i] > maxWidth + kFitSlack) {
                        overflow = true;
                        break;
                    }
                    width += advance[i];
                }
                if (!overflow) {
                    lines.push_back({p, s, TrimEnd(s, para.end)});
                    break;
                }
                uint32_t e = lastBreak;
                // No break point since the line began: split before the overflowing character,
                // stepping back so that a mark is not parted from its base.
                if (e == s) {
                    brokeWord = true;
                    e = i;
                    while (e > s + 1 && unicode::IsMark(styled.chars[e])) --e;
                }
                lines.push_back({p, s, TrimEnd(s, e)});
                s = e;
                while (s < para.end && unicode::IsSpace(styled.chars[s])) ++s;
            }
        }
        return brokeWord;
    }

    // Describes the lines of the latest Break, which must have used the width limit for this same
    // `size`.
    Vec2 Extent(float size) const {
        float width = 0;
        for (const auto& l : lines) width = std::max(width, Width(l));
        return Vec2(width * size, static_cast<float>(lines.size()) * lineHeight * size);
    }
};

TextLayout::TextLayout() : impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because unique_ptr needs that to delete it. A moved-from
// layout holds no Impl and must be assigned to before other use.
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

void TextLayout::SetText(std::string_view utf8, const TextStyle& style, const FontLibrary& fonts,
                         const ColorNames& names) {
    Impl& m = *impl;
    ParseStyledText(utf8, style.markup, names, m.styled);
    m.chain = &fonts.ChainFor(style.role, style.language, m.styled.chars);
    m.language = std::string(FontLibrary::ShapingLanguage(style.language));
    FontLibrary::ChooseFaces(m.styled.chars, *m.chain, m.faceIndex);
    if (!m.chain->faces.empty()) {
        // Must come before the breaks and measuring, which read the characters it substitutes.
        m.ReplaceMissing();
        const FontFace* primary = m.chain->faces[0];
        m.ascent = primary->ascender;
        // The descender is subtracted, so it counts as negative below the baseline: 0.9 and -0.3
        // at spacing 1 give 1.2 em.
        m.lineHeight = (primary->ascender - primary->descender) * style.lineSpacing;
    }
    m.FindParagraphs();
    m.FindBreaks();
    m.Measure();
}

void TextLayout::Layout(float size, float maxWidth, TextBlock& out) const {
    const Impl& m = *impl;
    out.glyphs.clear();
    out.lines.clear();
    out.colors = m.styled.colors;
    out.size = size;
    // Converts the limit to em: 300 units at size 20 is 15 em.
    out.brokeWord = m.Break(maxWidth > 0 && size > 0 ? maxWidth / size : 0);
    const float scale = size * kEmPerShapingUnit;
    const float lineHeight = m.lineHeight * size;
    float widest = 0;
    for (size_t k = 0; k < m.lines.size(); ++k) {
        const LineRange& range = m.lines[k];
        TextLine line;
        // With ascent 0.8, line height 1.2 and size 10, the baselines fall at -8, -20, -32.
        line.baseline = -(m.ascent * size + static_cast<float>(k) * lineHeight);
        line.first = static_cast<uint32_t>(out.glyphs.size());
        line.rightToLeft = m.paragraphs[range.paragraph].rightToLeft;
        float pen = 0;
        m.Shape(range.start, range.end, line.rightToLeft, [&](const raqm_glyph_t& g, const FontFace* face, float) {
            LaidGlyph laid;
            laid.face = face;
            laid.glyph = g.index;
            laid.origin = Vec2(pen + static_cast<float>(g.x_offset) * scale, static_cast<float>(g.y_offset) * scale);
            laid.character = range.start + g.cluster;
            laid.colorIndex = laid.character < m.styled.colorIndex.size() ? m.styled.colorIndex[laid.character] : 0;
            out.glyphs.push_back(laid);
            pen += static_cast<float>(g.x_advance) * scale;
        });
        line.count = static_cast<uint32_t>(out.glyphs.size()) - line.first;
        line.width = pen;
        widest = std::max(widest, pen);
        out.lines.push_back(line);
    }
    out.width = widest;
    out.height = static_cast<float>(m.lines.size()) * lineHeight;
}

float TextLayout::FitSize(float size, float minSize, Vec2 box, bool wrap) const {
    const Impl& m = *impl;
    // Works from stored widths only, and overwrites `lines` on each probe.
    auto fits = [&](float s) {
        const bool broke = m.Break(wrap ? box.x / s : 0);
        const Vec2 extent = m.Extent(s);
        return !broke && extent.x <= box.x + kFitSlack && extent.y <= box.y + kFitSlack;
    };
    if (size <= minSize || fits(size)) return size;
    if (!fits(minSize)) return minSize;
    float lo = minSize, hi = size;
    // `lo` always fits and `hi` never does. Twelve halvings shrink a range of 24 units to about
    // 0.006, and returning `lo` keeps the result on the fitting side.
    for (int i = 0; i < 12; ++i) {
        const float mid = 0.5f * (lo + hi);
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

Vec2 TextLayout::Measure(float size, float maxWidth) const {
    impl->Break(maxWidth > 0 && size > 0 ? maxWidth / size : 0);
    return impl->Extent(size);
}

const std::u32string& TextLayout::Characters() const { return impl->styled.chars; }

const FontFace* TextLayout::FaceOf(size_t character) const {
    return character < impl->faceIndex.size() ? impl->Face(character) : nullptr;
}

std::string TextLayout::FaceName(const FontFace* face) { return face ? face->name : std::string("(none)"); }

}  // namespace engine
