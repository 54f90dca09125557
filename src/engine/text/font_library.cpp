/*
 * Asks fontconfig for a fixed list of fonts when the library is built, opens each accepted file
 * with FreeType, and arranges the faces into one chain per role and CJK variant. The chains do not
 * change after that: text calls pick one by language or by the characters themselves, then walk it
 * to give each character a face index. A font that cannot be found or opened is left out, so a
 * chain may be shorter than its table, or empty.
 */
#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include "engine/core/log.h"
#include "engine/text/font_face.h"
// after font_face.h, which brings in FreeType's configuration
#include FT_MODULE_H
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace engine {

namespace {

/// A fontconfig pattern and the family it must really resolve to (fontconfig always answers with something).
struct FontWanted {
    const char* pattern;
    const char* family;
};

constexpr FontWanted kTitleFonts[] = {
    {"Comfortaa:bold", "Comfortaa"},
    {"Roboto:black", "Roboto"},
    {"Noto Sans:bold", "Noto Sans"},
    {"Noto Sans Arabic:bold", "Noto Sans Arabic"},
};
constexpr FontWanted kBodyFonts[] = {
    {"Noto Sans", "Noto Sans"},
    {"Noto Sans Arabic", "Noto Sans Arabic"},
};
// Indexed by CjkVariant; the collection holds all three as faces 0, 1 and 2 of one file.
constexpr FontWanted kTitleCjk[] = {
    {"Noto Sans CJK JP:bold", "Noto Sans CJK JP"},
    {"Noto Sans CJK KR:bold", "Noto Sans CJK KR"},
    {"Noto Sans CJK SC:bold", "Noto Sans CJK SC"},
};
constexpr FontWanted kBodyCjk[] = {
    {"Noto Sans CJK JP", "Noto Sans CJK JP"},
    {"Noto Sans CJK KR", "Noto Sans CJK KR"},
    {"Noto Sans CJK SC", "Noto Sans CJK SC"},
};

// These two must equal the number of enumerators in FontRole and CjkVariant, whose values are used
// unchecked as indices into the chains.
constexpr int kRoles = 2;
constexpr int kCjkVariants = 3;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Compares only the part before the first '-' or '_', in lower case, so "JA-jp" and "ja_JP" both
// match "ja". The names passed in must be lower case.
bool IsLanguage(std::string_view code, std::initializer_list<const char*> names) {
    const std::string lower = Lower(code.substr(0, code.find_first_of("-_")));
    for (const char* n : names)
        if (lower == n) return true;
    return false;
}

}  // namespace

struct FontLibrary::Impl {
    FT_Library library = nullptr;
    FcConfig* config = nullptr;
    // Held by pointer so that the raw FontFace pointers in the chains survive when this vector
    // grows.
    std::vector<std::unique_ptr<FontFace>> faces;
    std::array<std::array<FontChain, kCjkVariants>, kRoles> chains;

    Impl() {
        if (FT_Init_FreeType(&library) != 0) {
            Log("text: FreeType could not start; no text will be drawn");
            library = nullptr;
            return;
        }
        // Has to be set before glyphs are rendered. "sdf" renders from outlines and "bsdf" from
        // bitmaps; both get the value that the atlas reports as its spread.
        FT_Int spread = kSdfSpread;
        FT_Property_Set(library, "sdf", "spread", &spread);
        FT_Property_Set(library, "bsdf", "spread", &spread);
        config = FcInitLoadConfigAndFonts();
        BuildChains(FontRole::Title, kTitleFonts, kTitleCjk);
        BuildChains(FontRole::Body, kBodyFonts, kBodyCjk);
    }

    ~Impl() {
        // Faces are closed before the library, because FT_Done_FreeType also frees faces still
        // open and would leave these pointers dangling.
        for (auto& f : faces) FT_Done_Face(f->face);
        faces.clear();
        if (config) FcConfigDestroy(config);
        if (library) FT_Done_FreeType(library);
    }

    // The common faces are loaded once and copied into every variant, with the CJK face appended
    // last. A missing font moves the later ones down: if only Roboto is absent, Noto Sans is index
    // 1 of the title chain instead of 2. A face index therefore means something only together with
    // its chain.
    template <size_t N>
    void BuildChains(FontRole role, const FontWanted (&common)[N], const FontWanted (&cjk)[kCjkVariants]) {
        std::vector<const FontFace*> base;
        for (const auto& wanted : common)
            if (const FontFace* f = Load(wanted)) base.push_back(f);
        for (int v = 0; v < kCjkVariants; ++v) {
            FontChain& chain = chains[static_cast<int>(role)][v];
            chain.faces = base;
            if (const FontFace* f = Load(cjk[v])) chain.faces.push_back(f);
        }
    }

    // Returns null when fontconfig offers only a substitute or FreeType cannot open the file. Only
    // the family is compared, so a request for bold accepts another weight of the same family.
    const FontFace* Load(const FontWanted& wanted) {
        if (!config) return nullptr;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.pattern));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) return Missing(wanted);
        bool familyMatches = false;
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &family) == FcResultMatch; ++n)
            if (Lower(reinterpret_cast<const char*>(family)) == Lower(wanted.family)) familyMatches = true;
        FcChar8* file = nullptr;
        int index = 0;
        const bool hasFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The string belongs to the match pattern, so the path is copied before the pattern is
        // destroyed.
        const std::string path = hasFile ? reinterpret_cast<const char*>(file) : "";
        FcPatternDestroy(match);
        if (!familyMatches || path.empty()) return Missing(wanted);
        // Two requests can resolve to the same file and index. Sharing the face gives both one id,
        // and so one set of atlas glyphs.
        for (auto& f : faces)
            if (f->file == path && f->index == index) return f.get();
        auto face = std::make_unique<FontFace>();
        if (FT_New_Face(library, path.c_str(), index, &face->face) != 0) return Missing(wanted);
        FT_Set_Pixel_Sizes(face->face, 0, kRasterPixels);
        face->file = path;
        face->index = index;
        face->name = std::string(face->face->family_name ? face->face->family_name : wanted.family) + " " +
                     (face->face->style_name ? face->face->style_name : "");
        face->id = static_cast<uint16_t>(faces.size() + 1);
        // Turns font units into fractions of an em: 1900 units in a 2000-unit em give 0.95. The
        // 1000 avoids a division by zero when the face reports no em size.
        const float em = static_cast<float>(face->face->units_per_EM ? face->face->units_per_EM : 1000);
        face->ascender = static_cast<float>(face->face->ascender) / em;
        face->descender = static_cast<float>(face->face->descender) / em;
        faces.push_back(std::move(face));
        return faces.back().get();
    }

    const FontFace* Missing(const FontWanted& wanted) {
        Log("text: font '{}' is not installed; its characters fall back to the next font", wanted.pattern);
        return nullptr;
    }
};

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : impl(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

const FontChain& FontLibrary::Chain(FontRole role, CjkVariant cjk) const {
    return impl->chains[static_cast<int>(role)][static_cast<int>(cjk)];
}

const FontChain& FontLibrary::ChainFor(FontRole role, std::string_view language, std::u32string_view text) const {
    if (IsLanguage(language, {"ja", "jp"})) return Chain(role, CjkVariant::Japanese);
    if (IsLanguage(language, {"ko", "kr"})) return Chain(role, CjkVariant::Korean);
    if (IsLanguage(language, {"zh", "cn"})) return Chain(role, CjkVariant::SimplifiedChinese);
    // Han characters alone do not settle the language, so they are only remembered while the scan
    // goes on: Han followed by kana gives Japanese. Text with none of the three scripts gets the
    // Japanese chain.
    bool han = false;
    for (char32_t c : text) {
        if (unicode::IsKana(c)) return Chain(role, CjkVariant::Japanese);
        if (unicode::IsHangul(c)) return Chain(role, CjkVariant::Korean);
        han = han || unicode::IsHan(c);
    }
    return Chain(role, han ? CjkVariant::SimplifiedChinese : CjkVariant::Japanese);
}

std::string_view FontLibrary::ShapingLanguage(std::string_view language) {
    struct Tag {
        std::initializer_list<const char*> codes;
        const char* tag;
    };
    static const Tag kTags[] = {
        {{"en"}, "en"},       {{"ru"}, "ru"},
        {{"fr"}, "fr"},       {{"de"}, "de"},
        {{"es"}, "es"},       {{"pt"}, "pt"},
        {{"ar", "sa"}, "ar"}, {{"ja", "jp"}, "ja"},
        {{"ko", "kr"}, "ko"}, {{"zh", "cn"}, "zh-Hans"},
        {{"vi", "vn"}, "vi"},
    };
    for (const auto& t : kTags)
        if (IsLanguage(language, t.codes)) return t.tag;
    return "";
}

void FontLibrary::ChooseFaces(std::u32string_view text, const FontChain& chain, std::vector<uint8_t>& out) {
    out.assign(text.size(), kNoFace);
    uint8_t previous = kNoFace;
    // Indices are stored in a byte and 255 means no face, so only the first 255 faces can be
    // chosen.
    const size_t count = std::min<size_t>(chain.faces.size(), kNoFace);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // A space after an Arabic word stays in the Arabic face if that face has one, even though
        // an earlier font has it too. At the start of the text, or when the previous face lacks
        // the character, the chain is searched from the front and the face found becomes the new
        // previous one.
        const bool follows = unicode::IsMark(c) || unicode::IsSpace(c) || unicode::IsPunctuation(c);
        if (follows && previous != kNoFace && chain.faces[previous]->Has(c)) {
            out[i] = previous;
            continue;
        }
        for (size_t f = 0; f < count; ++f) {
            if (!chain.faces[f]->Has(c)) continue;
            out[i] = static_cast<uint8_t>(f);
            previous = out[i];
            break;
        }
    }
}

std::u32string FontLibrary::MissingCharacters(std::string_view utf8, std::string_view language, FontRole role) const {
    StyledText styled;
    ParseStyledText(utf8, true, nullptr, styled);
    const FontChain& chain = ChainFor(role, language, styled.chars);
    std::vector<uint8_t> choice;
    ChooseFaces(styled.chars, chain, choice);
    std::u32string missing;
    for (size_t i = 0; i < styled.chars.size(); ++i) {
        const char32_t c = styled.chars[i];
        // Zero-width joiners and variation selectors draw nothing themselves, so a font without
        // them leaves no visible gap.
        const bool invisible = c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
        if (c == '\n' || unicode::IsSpace(c) || invisible) continue;
        // The replacement character counts as missing even if a face can draw it. Repeats are
        // kept, so a character missing twice is listed twice.
        if (choice[i] == kNoFace || c == unicode::kReplacement) missing.push_back(c);
    }
    return missing;
}

bool FontLibrary::HasGlyphs(std::string_view utf8, std::string_view language, FontRole role) const {
    return MissingCharacters(utf8, language, role).empty();
}

std::vector<std::string> FontLibrary::Describe() const {
    std::vector<std::string> out;
    for (auto& f : impl->faces) out.push_back(f->name + " (" + f->file + " #" + std::to_string(f->index) + ")");
    return out;
}

}  // namespace engine
