/*
 * Checks text handling from font choice to glyph storage: fallback faces, Arabic shaping, line
 * breaking, colour markup, size fitting and the glyph atlas. A typical test gives a TextLayout its
 * string with SetText, calls Layout with a size and a width, then reads the lines and glyphs of
 * the TextBlock. A width of 0 means no wrapping. Glyphs point back to the text by character index,
 * and that is how the tests tie a drawn glyph or line to the source string. The markup tests call
 * ParseStyledText directly, and the atlas test feeds laid-out glyphs to GlyphAtlas.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/glyph_atlas.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Gives the tests code points to compare, since the layout indexes characters and not UTF-8 bytes.
std::u32string U32(std::string_view utf8) { return unicode::DecodeUtf8(utf8); }

/// The characters of each laid-out line, in logical order.
std::vector<std::u32string> LineTexts(const TextLayout& layout, const TextBlock& block) {
    std::vector<std::u32string> out;
    for (const auto& line : block.lines) {
        // Glyphs of a right-to-left line need not come in character order, so the line's range is
        // taken from the smallest and largest index. Glyphs for characters 4, 3, 2 give first 2
        // and last 4, hence substr(2, 3).
        uint32_t first = UINT32_MAX, last = 0;
        for (uint32_t g = line.first; g < line.first + line.count; ++g) {
            first = std::min(first, block.glyphs[g].character);
            last = std::max(last, block.glyphs[g].character);
        }
        // An empty line leaves first at UINT32_MAX, and substr would throw for that position, so
        // it is turned into an empty string here.
        out.push_back(line.count ? layout.Characters().substr(first, last - first + 1) : std::u32string());
    }
    return out;
}

TEST(TextFallback, EachCharacterComesFromTheFirstFontThatHasIt) {
    TextLayout layout;
    layout.SetText("Run مرحبا 走り", {});
    const auto& chars = layout.Characters();
    const struct {
        char32_t c;
        const char* family;
    } cases[] = {{U'R', "Noto Sans Regular"}, {U'م', "Noto Sans Arabic Regular"}, {U'走', "Noto Sans CJK JP Regular"}};
    for (const auto& [c, family] : cases) {
        const size_t at = chars.find(c);
        ASSERT_NE(at, std::u32string::npos);
        EXPECT_EQ(TextLayout::FaceName(layout.FaceOf(at)), family) << static_cast<uint32_t>(c);
    }
    // The space between two Arabic words stays in the Arabic face, so the run is shaped as one.
    TextLayout arabic;
    arabic.SetText("مرحبا بالعداء", {});
    // The word before the space has five letters, at indices 0 to 4, so index 5 is the space
    // itself.
    EXPECT_EQ(TextLayout::FaceName(arabic.FaceOf(5)), "Noto Sans Arabic Regular");
}

TEST(TextFallback, TheLanguagePicksTheRegionalCjkFace) {
    const struct {
        const char* language;
        const char* family;
    } cases[] = {{"jp", "Noto Sans CJK JP Regular"},
                 {"kr", "Noto Sans CJK KR Regular"},
                 {"cn", "Noto Sans CJK SC Regular"},
                 {"zh", "Noto Sans CJK SC Regular"},
                 {"", "Noto Sans CJK SC Regular"}};  // Han alone, no kana: Chinese
    for (const auto& [language, family] : cases) {
        TextLayout layout;
        layout.SetText("继续", {FontRole::Body, language});
        EXPECT_EQ(TextLayout::FaceName(layout.FaceOf(0)), family) << language;
    }
    TextLayout title;
    title.SetText("Quorvane", {FontRole::Title});
    EXPECT_EQ(TextLayout::FaceName(title.FaceOf(0)), "Comfortaa Bold");
}

TEST(TextFallback, HasGlyphsFindsMissingCharacters) {
    const FontLibrary& fonts = FontLibrary::Shared();
    EXPECT_TRUE(fonts.HasGlyphs("Chạy tiếp nào! <color=green>Привет</color>", "vn"));
    EXPECT_TRUE(fonts.HasGlyphs("مرحبا بالعداء 走り続けよう 계속 달려요 继续奔跑吧", "en"));
    EXPECT_FALSE(fonts.HasGlyphs("Ok \xF0\x9F\x9B\xB8", "en"));  // a flying saucer emoji: no such glyph
    // The literal is split because a hex escape takes every hex digit that follows it: written in
    // one piece, the b would become part of \xff. The invalid byte decodes to the replacement
    // character, and that single character is what gets reported missing.
    EXPECT_EQ(fonts.MissingCharacters("a\xff"
                                      "b",
                                      "en"),
              std::u32string(1, unicode::kReplacement));
}

TEST(TextShaping, ArabicJoinsAndRunsRightToLeft) {
    const std::string word = "مرحبا";
    TextLayout joined;
    joined.SetText(word, {FontRole::Body, "sa"});
    TextBlock block;
    joined.Layout(32, 0, block);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_TRUE(block.lines[0].rightToLeft);
    // Five letters give five glyphs, so no pair has merged into a ligature and the lookup by
    // character index below can find each letter.
    ASSERT_EQ(block.glyphs.size(), 5u);

    // The first letter of the word is drawn rightmost.
    auto byCharacter = [&](uint32_t c) {
        return *std::find_if(block.glyphs.begin(), block.glyphs.end(),
                             [c](const LaidGlyph& g) { return g.character == c; });
    };
    EXPECT_GT(byCharacter(0).origin.x, byCharacter(4).origin.x);

    // Joined letters use contextual forms: not the glyphs a letter gets standing alone.
    const auto chars = U32(word);
    int differing = 0;
    for (uint32_t i = 0; i < chars.size(); ++i) {
        std::string alone;
        unicode::AppendUtf8(alone, chars[i]);
        TextLayout isolated;
        isolated.SetText(alone, {FontRole::Body, "sa"});
        TextBlock single;
        isolated.Layout(32, 0, single);
        ASSERT_EQ(single.glyphs.size(), 1u);
        // The same letter is compared by glyph id, once shaped within the word and once laid out
        // alone. A different id shows that shaping chose a joined form.
        if (single.glyphs[0].glyph != byCharacter(i).glyph) ++differing;
    }
    EXPECT_GE(differing, 3);  // م ر ح ب take initial, final, medial forms; the last ا may stay isolated
}

TEST(TextBreaking, CjkWrapsBetweenCharactersButNeverBeforeClosingPunctuation) {
    TextLayout layout;
    layout.SetText("走り続けよう。走り続けよう、みんな。", {FontRole::Body, "jp"});
    // At size 20 a full-width character takes about 20 units, so a width of 60 holds three.
    // Filling lines greedily would give 走り続, then けよう, and leave 。 to start the third line, which
    // is the break that has to be avoided. The other widths move the break points along the text.
    for (float width : {60.f, 70.f, 80.f, 100.f, 120.f, 150.f}) {
        TextBlock block;
        layout.Layout(20, width, block);
        EXPECT_GT(block.lines.size(), 1u) << width;
        EXPECT_FALSE(block.brokeWord) << width;
        for (const auto& text : LineTexts(layout, block)) {
            ASSERT_FALSE(text.empty());
            EXPECT_FALSE(unicode::IsNoLineStart(text.front())) << width;
        }
        // The small margin allows for float rounding when advances are added up.
        for (const auto& line : block.lines) EXPECT_LE(line.width, width + 0.01f) << width;
    }
}

TEST(TextBreaking, LatinAndKoreanWrapOnlyAtSpaces) {
    const struct {
        const char* text;
        const char* language;
    } cases[] = {{"keep running along the harbour", "en"}, {"계속 달려요 항구를 따라", "kr"}};
    for (const auto& [text, language] : cases) {
        TextLayout layout;
        layout.SetText(text, {FontRole::Body, language});
        TextBlock block;
        layout.Layout(20, 90, block);
        EXPECT_GT(block.lines.size(), 1u) << text;
        std::u32string joined;
        // Puts one space back between lines. The result matches the source only if each break fell
        // on a space and that space was left out of both neighbouring lines.
        for (const auto& line : LineTexts(layout, block)) joined += (joined.empty() ? U"" : U" ") + line;
        EXPECT_EQ(joined, U32(text)) << "every break replaced exactly one space";
    }
}

TEST(TextBreaking, LineFeedsStartNewLines) {
    TextLayout layout;
    layout.SetText("one\ntwo\n\nfour", {});
    TextBlock block;
    layout.Layout(20, 0, block);
    ASSERT_EQ(block.lines.size(), 4u);
    // The two line feeds in a row produce a line that exists but holds no glyphs.
    EXPECT_EQ(block.lines[2].count, 0u);
    // Y grows upward, so a later line has a smaller baseline.
    EXPECT_LT(block.lines[1].baseline, block.lines[0].baseline);
}

TEST(TextMarkup, ColourSpansByNameAndHexNest) {
    StyledText styled;
    ParseStyledText("a<color=green>b<color=#00F4FFFF>c</color>d</color>e<color=nope>f", true, nullptr, styled);
    // Known tags vanish from the characters, while a tag with an unknown colour name stays as
    // plain text.
    EXPECT_EQ(styled.chars, U"abcde<color=nope>f");
    // Index 0 is the text's base colour and index n stands for colors[n - 1]. For a, b, c, d, e
    // this gives 0, 1, 2, 1, 0: each closing tag returns to the colour that was in force before
    // its opening tag.
    const std::vector<uint16_t> expected = {0, 1, 2, 1, 0};
    EXPECT_EQ(std::vector<uint16_t>(styled.colorIndex.begin(), styled.colorIndex.begin() + 5), expected);
    ASSERT_EQ(styled.colors.size(), 2u);
    Color green;
    ASSERT_TRUE(BuiltInColorName("green", green));
    EXPECT_EQ(styled.colors[0], green);
    EXPECT_FLOAT_EQ(styled.colors[1].x, 0);
    EXPECT_FLOAT_EQ(styled.colors[1].z, 1);
    EXPECT_FLOAT_EQ(styled.colors[1].w, 1);

    // Names from the theme come first.
    const ColorNames theme = [](std::string_view name, Color& out) {
        if (name != "green") return false;
        out = Color(0, 0.5f, 0, 1);
        return true;
    };
    // The theme callback compares with lower-case "green", so the name GREEN has to be lowered
    // before the lookup. The reused StyledText must also start afresh, or entry 0 would still hold
    // the colour from the first parse.
    ParseStyledText("<color=GREEN>x", true, theme, styled);
    EXPECT_EQ(styled.colors.at(0), Color(0, 0.5f, 0, 1));
}

TEST(TextMarkup, LiteralModeKeepsTagsAndSurvivesInvalidUtf8) {
    // Three kinds of bad UTF-8: a byte that can't occur, a lead byte followed by "(" and a
    // three-byte sequence cut short by the line feed. Each becomes one replacement character, and
    // the valid byte after it is kept.
    const std::string name = "<color=red>Bob\xff\xc3(\xe2\x82\n";
    StyledText styled;
    ParseStyledText(name, false, nullptr, styled);
    const std::u32string expected = U"<color=red>Bob\uFFFD\uFFFD(\uFFFD\n";
    EXPECT_EQ(styled.chars, expected);
    EXPECT_TRUE(styled.colors.empty());

    TextLayout layout;
    layout.SetText(name, {FontRole::Body, "", false});
    TextBlock block;
    layout.Layout(24, 200, block);
    // Without the tag only 7 drawable characters would remain, so at least 16 glyphs shows that
    // the tag was laid out as text.
    EXPECT_GE(block.glyphs.size(), 16u);
    for (const auto& g : block.glyphs) EXPECT_NE(g.face, nullptr);
}

TEST(TextFit, ShrinksUntilTheTextFitsTheBox) {
    TextLayout layout;
    layout.SetText("A rather long message that will not fit at its size", {});
    const Vec2 box(200, 60);
    // The arguments are the largest size, the smallest size, the box and whether lines may wrap. A
    // result strictly between 8 and 30 means neither limit decided it.
    const float size = layout.FitSize(30, 8, box, true);
    EXPECT_LT(size, 30);
    EXPECT_GT(size, 8);
    const Vec2 extent = layout.Measure(size, box.x);
    EXPECT_LE(extent.x, box.x + 0.01f);
    EXPECT_LE(extent.y, box.y + 0.01f);
    // Wrapping keeps the width within the box, so a size that is too large shows up as too much
    // height.
    EXPECT_GT(layout.Measure(size * 1.05f, box.x).y, box.y) << "the largest size that fits, not just any";

    // One line, no wrapping: shrinks to the width; a short text keeps its size.
    const float single = layout.FitSize(30, 4, Vec2(150, 100), false);
    EXPECT_LE(layout.Measure(single, 0).x, 150.01f);
    TextLayout shortText;
    shortText.SetText("Go", {});
    EXPECT_EQ(shortText.FitSize(30, 8, box, true), 30);
}

TEST(GlyphAtlas, GrowsThenEvictsEverythingWhenFull) {
    TextLayout layout;
    // The string has 21 characters, of which 続 occurs twice, so 20 different ones ask for room.
    layout.SetText("走り続けよう継続奔跑吧계속달려요龍鳳麟亀鶴", {FontRole::Body, "jp"});
    TextBlock block;
    layout.Layout(20, 0, block);
    // Starts at 128 pixels a side and may grow to 256. Cells of 64 pixels would give 4 x 4 = 16
    // places, fewer than the 20 glyphs need.
    GlyphAtlas atlas(128, 256);
    uint32_t placed = 0;
    // The later rounds ask again for glyphs that may have been evicted, so they must be placed
    // anew. Each entry is read before the next Get, which may evict it.
    for (int round = 0; round < 3; ++round) {
        for (const auto& g : block.glyphs) {
            const GlyphAtlas::Glyph* entry = atlas.Get(g.face, g.glyph);
            ASSERT_NE(entry, nullptr);
            EXPECT_GT(entry->w, 0);
            EXPECT_LE(entry->x + entry->w, atlas.Size());
            EXPECT_LE(entry->y + entry->h, atlas.Size());
            ++placed;
        }
    }
    EXPECT_EQ(atlas.Size(), 256);
    EXPECT_GT(atlas.Generation(), 0u) << "twenty CJK glyphs of 64 pixels can't all fit in 256 x 256";
    EXPECT_EQ(placed, 3 * block.glyphs.size());
    // Cached: asking again rasterises nothing new.
    const size_t cached = atlas.GlyphCount();
    // This glyph was the last one requested, so no eviction can have come after it.
    atlas.Get(block.glyphs.back().face, block.glyphs.back().glyph);
    EXPECT_EQ(atlas.GlyphCount(), cached);
}

}  // namespace
}  // namespace engine
