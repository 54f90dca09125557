// Every character a player can be shown has a glyph in the fonts of its language: Noto Sans for the Latin,
// Cyrillic and Vietnamese scripts, and for Arabic and the CJK languages their own Noto family with Noto Sans
// behind it (Noto Sans Arabic has no Latin letters, and item names stay in Latin letters everywhere).
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "text_test_support.h"

namespace quorvane {
namespace {

const std::vector<std::string> kLatin = {"Noto Sans"};
const std::vector<std::string> kFontChains[kLanguageCount] = {
    kLatin,
    kLatin,
    kLatin,
    kLatin,
    kLatin,
    kLatin,                             // EN RU FR DE ES PT
    {"Noto Sans Arabic", "Noto Sans"},  // SA
    {"Noto Sans CJK JP", "Noto Sans"},  // JP
    {"Noto Sans CJK KR", "Noto Sans"},  // KR
    {"Noto Sans CJK SC", "Noto Sans"},  // CN
    kLatin,                             // VN
};

struct FontFile {
    std::string path;
    int face = 0;  ///< The face within a collection (the CJK families share one file).
};

/// The installed file of a family, or nothing when fontconfig would substitute another family for it.
std::optional<FontFile> FindFamily(FcConfig* config, const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), &FcPatternDestroy);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    Pattern match(FcFontMatch(config, pattern.get(), &result), &FcPatternDestroy);
    if (!match) return std::nullopt;
    bool named = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
        named = named || family == reinterpret_cast<const char*>(name);
    FcChar8* file = nullptr;
    if (!named || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FontFile found{reinterpret_cast<const char*>(file)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.face);
    return found;
}

/// The code points of UTF-8 text; nothing when the text is not valid UTF-8.
std::optional<std::vector<char32_t>> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

class Fonts {
public:
    Fonts() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) library_.reset(library);
    }

    /// Whether some face of the chain has a glyph for the code point; fails the test for a missing family.
    bool HasGlyph(const std::vector<std::string>& chain, char32_t point) {
        for (const std::string& family : chain) {
            FT_Face face = Face(family);
            if (face && FT_Get_Char_Index(face, point) != 0) return true;
        }
        return false;
    }

private:
    struct FaceDone {
        void operator()(FT_Face face) const { FT_Done_Face(face); }
    };
    struct LibraryDone {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };
    struct ConfigDone {
        void operator()(FcConfig* config) const { FcConfigDestroy(config); }
    };

    FT_Face Face(const std::string& family) {
        auto known = faces_.find(family);
        if (known != faces_.end()) return known->second.get();
        FT_Face face = nullptr;
        const auto file = FindFamily(config_.get(), family);
        EXPECT_TRUE(file) << family << " is not installed";
        if (file && library_) {
            EXPECT_EQ(FT_New_Face(library_.get(), file->path.c_str(), file->face, &face), 0) << family;
        }
        return faces_.emplace(family, std::unique_ptr<FT_FaceRec_, FaceDone>(face)).first->second.get();
    }

    // The faces go before the library that made them.
    std::unique_ptr<FcConfig, ConfigDone> config_{FcInitLoadConfigAndFonts()};
    std::unique_ptr<FT_LibraryRec_, LibraryDone> library_;
    std::map<std::string, std::unique_ptr<FT_FaceRec_, FaceDone>> faces_;
};

TEST(Glyphs, EveryTextHasAGlyphInItsLanguagesFonts) {
    testing::BuildShippedTexts();
    Fonts fonts;
    std::map<int, std::set<std::string>> missing;
    testing::ForEachText([&](const std::string& place, int language, const std::string& text) {
        const auto points = CodePoints(text);
        if (!points) {
            ADD_FAILURE() << LanguageFilePath(language) << ": " << place << " is not valid UTF-8";
            return;
        }
        for (char32_t point : *points) {
            if (point == U'\n' || fonts.HasGlyph(kFontChains[language], point)) continue;
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
            missing[language].insert(std::string(code) + " in " + place);
        }
    });
    for (const auto& [language, where] : missing) {
        std::string list;
        for (const std::string& one : where) list += "\n  " + one;
        ADD_FAILURE() << LanguageFilePath(language) << " has characters its fonts can't show:" << list;
    }
}

}  // namespace
}  // namespace quorvane
