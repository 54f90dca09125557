/*
 * Decodes and encodes UTF-8 and sorts code points into the classes that font choice and line
 * breaking ask about. Larger classes are sorted range tables searched by one binary search, while
 * small ones are plain comparisons. The functions keep no state, and a code point may belong to
 * several classes at once, so callers decide which class takes precedence.
 */
#include "engine/text/unicode.h"

#include <algorithm>
#include <iterator>

namespace engine::unicode {

namespace {

// Both ends are inclusive; a single code point is written with first == last.
struct Range {
    char32_t first, last;
};

// Finds the last range starting at or before `c`, then checks its end. For U+05C0 in kMarks that
// is {05BF, 05BF}, so the answer is false. Only one range is tested, so tables must be free of
// overlaps as well as sorted.
template <size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
    // Tables are sorted by first code point.
    auto it = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                               [](char32_t v, const Range& r) { return v < r.first; });
    // `c` lies before the first range, and stepping back would leave the table.
    if (it == std::begin(ranges)) return false;
    --it;
    return c <= it->last;
}

// Includes U+200C and U+200D, the zero-width joiners, so that a line break never falls just before
// one.
constexpr Range kMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},   {0x05C4, 0x05C5},
    {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC},   {0x06DF, 0x06E4},
    {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x08D3, 0x08FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   {0x200C, 0x200D},
    {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
};

// Hangul syllables are absent on purpose of the line rules: Korean text breaks at its spaces.
constexpr Range kBreakAnywhere[] = {
    {0x2E80, 0x2FFF},    // CJK radicals, Kangxi, description characters
    {0x3000, 0x303F},    // CJK symbols and punctuation
    {0x3040, 0x309F},    // Hiragana
    {0x30A0, 0x30FF},    // Katakana
    {0x3100, 0x312F},    // Bopomofo
    {0x31C0, 0x31FF},    // strokes, Katakana phonetic extensions
    {0x3200, 0x33FF},    // enclosed and compatibility forms
    {0x3400, 0x4DBF},    // Han extension A
    {0x4E00, 0x9FFF},    // Han
    {0xF900, 0xFAFF},    // Han compatibility
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF01, 0xFF60},    // full-width forms
    {0xFFE0, 0xFFE6},    // full-width signs
    {0x20000, 0x3FFFF},  // Han supplementary planes
};

// Closing punctuation, full stops, iteration marks, small kana and the prolonged sound mark.
constexpr Range kNoLineStart[] = {
    {0x0021, 0x0021}, {0x0029, 0x0029}, {0x002C, 0x002C}, {0x002E, 0x002E}, {0x003A, 0x003B}, {0x003F, 0x003F},
    {0x005D, 0x005D}, {0x007D, 0x007D}, {0x00BB, 0x00BB}, {0x2019, 0x2019}, {0x201D, 0x201D}, {0x2026, 0x2026},
    {0x203A, 0x203A}, {0x3001, 0x3002}, {0x3005, 0x3005}, {0x3009, 0x3009}, {0x300B, 0x300B}, {0x300D, 0x300D},
    {0x300F, 0x300F}, {0x3011, 0x3011}, {0x3015, 0x3015}, {0x3017, 0x3017}, {0x3019, 0x3019}, {0x301B, 0x301B},
    {0x301E, 0x301F}, {0x3041, 0x3041}, {0x3043, 0x3043}, {0x3045, 0x3045}, {0x3047, 0x3047}, {0x3049, 0x3049},
    {0x3063, 0x3063}, {0x3083, 0x3083}, {0x3085, 0x3085}, {0x3087, 0x3087}, {0x308E, 0x308E}, {0x3095, 0x3096},
    {0x309D, 0x309E}, {0x30A1, 0x30A1}, {0x30A3, 0x30A3}, {0x30A5, 0x30A5}, {0x30A7, 0x30A7}, {0x30A9, 0x30A9},
    {0x30C3, 0x30C3}, {0x30E3, 0x30E3}, {0x30E5, 0x30E5}, {0x30E7, 0x30E7}, {0x30EE, 0x30EE}, {0x30F5, 0x30F6},
    {0x30FB, 0x30FE}, {0x31F0, 0x31FF}, {0xFF01, 0xFF01}, {0xFF09, 0xFF09}, {0xFF0C, 0xFF0C}, {0xFF0E, 0xFF0E},
    {0xFF1A, 0xFF1B}, {0xFF1F, 0xFF1F}, {0xFF3D, 0xFF3D}, {0xFF5D, 0xFF5D}, {0xFF60, 0xFF61}, {0xFF63, 0xFF64},
};

// Opening brackets and quotes. FindBreaks tests this against the character before a possible
// break, and kNoLineStart against the one after it.
constexpr Range kNoLineEnd[] = {
    {0x0028, 0x0028}, {0x005B, 0x005B}, {0x007B, 0x007B}, {0x00AB, 0x00AB}, {0x2018, 0x2018}, {0x201C, 0x201C},
    {0x2039, 0x2039}, {0x3008, 0x3008}, {0x300A, 0x300A}, {0x300C, 0x300C}, {0x300E, 0x300E}, {0x3010, 0x3010},
    {0x3014, 0x3014}, {0x3016, 0x3016}, {0x3018, 0x3018}, {0x301A, 0x301A}, {0x301D, 0x301D}, {0xFF08, 0xFF08},
    {0xFF3B, 0xFF3B}, {0xFF5B, 0xFF5B}, {0xFF5F, 0xFF5F}, {0xFF62, 0xFF62},
};

// Whole blocks, so marks inside them match as well; a caller that cares must also ask IsMark.
constexpr Range kRightToLeft[] = {
    {0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};

// ASCII digits fall in the gap between U+002F and U+003A and are not punctuation here.
constexpr Range kPunctuation[] = {
    {0x0021, 0x002F}, {0x003A, 0x0040}, {0x005B, 0x0060}, {0x007B, 0x007E}, {0x00A1, 0x00BF}, {0x00D7, 0x00D7},
    {0x00F7, 0x00F7}, {0x060C, 0x060C}, {0x061B, 0x061F}, {0x066A, 0x066D}, {0x06D4, 0x06D4}, {0x2010, 0x205E},
    {0x3001, 0x3003}, {0x3008, 0x3011}, {0x3014, 0x301F}, {0x30FB, 0x30FB}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20},
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each character uses at least one byte, so the byte count is an upper limit and the string
    // never regrows.
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        int length = 0;
        char32_t c = 0;
        // The smallest value that needs this many bytes; anything below it is an overlong form.
        char32_t minimum = 0;
        if ((b0 & 0xE0) == 0xC0) {
            length = 2, c = b0 & 0x1F, minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            length = 3, c = b0 & 0x0F, minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            length = 4, c = b0 & 0x07, minimum = 0x10000;
        } else {
            out.push_back(kReplacement);  // a stray continuation byte or an invalid lead byte
            ++i;
            continue;
        }
        int taken = 1;
        // Stops at the first byte that is not a continuation. In E2 82 41 it takes two bytes,
        // emits one U+FFFD, and 41 is then decoded as 'A' instead of being swallowed.
        while (taken < length && i + taken < n && (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == length;
        // The upper bound is needed because a four-byte lead can encode values beyond U+10FFFF. C0
        // 80 is complete but yields 0, below 0x80, and is rejected.
        const bool valid = complete && c >= minimum && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        out.push_back(valid ? c : kReplacement);
        // `taken` is at least 1, so the loop always advances, even on a lead byte at the very end.
        i += taken;
    }
    return out;
}

// The reverse of DecodeUtf8. Values that UTF-8 can't carry are written as U+FFFD, so the output
// always decodes again. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsMark(char32_t c) { return InRanges(kMarks, c); }
// Line feed is not a space here, so code that splits or trims text has to treat it separately.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A); }
bool IsPunctuation(char32_t c) { return InRanges(kPunctuation, c); }
bool IsBreakAnywhere(char32_t c) { return InRanges(kBreakAnywhere, c); }
bool IsNoLineStart(char32_t c) { return InRanges(kNoLineStart, c); }
bool IsNoLineEnd(char32_t c) { return InRanges(kNoLineEnd, c); }
bool IsRightToLeft(char32_t c) { return InRanges(kRightToLeft, c); }
bool IsKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
// Syllables, then conjoining jamo, then compatibility jamo.
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
// Narrower than IsBreakAnywhere: radicals, CJK punctuation and the compatibility ideographs at
// U+F900 are left out.
bool IsHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x3FFFF);
}
bool IsControl(char32_t c) { return (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c < 0xA0); }

}  // namespace engine::unicode
