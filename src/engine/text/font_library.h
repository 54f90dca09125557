#pragma once
/// The interface's fonts, found through fontconfig, and the fallback chains that pick a font per character.
///
/// Two roles: titles (a rounded heavy face) and body text. Each chain ends in Noto Sans Arabic and one face of
/// the Noto Sans CJK collection, chosen by the text's language (Japanese, Korean or simplified Chinese forms of
/// the same characters). A character is drawn from the first face in the chain that has it; marks, spaces and
/// punctuation stay in the face of the character before them when it has them, so that a word is shaped in one run.
///
/// One library serves the whole program (`Shared`); it owns the FreeType library and every face, and lives
/// until exit. Single-threaded.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;

enum class FontRole : uint8_t { Title, Body };
/// Which regional face of the CJK collection a text uses.
enum class CjkVariant : uint8_t { Japanese, Korean, SimplifiedChinese };

/// Faces in fallback order.
struct FontChain {
    std::vector<const FontFace*> faces;
};

class FontLibrary {
public:
    /// Marks a character that no face of the chain can draw.
    static constexpr uint8_t kNoFace = 255;

    static FontLibrary& Shared();
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const FontChain& Chain(FontRole role, CjkVariant cjk) const;
    /// The chain for a language code (the game's "jp", "kr", "cn" … or ISO "ja", "ko", "zh" …); without a
    /// known CJK language the text itself decides (kana: Japanese, Hangul: Korean, Han: Chinese).
    const FontChain& ChainFor(FontRole role, std::string_view language, std::u32string_view text) const;
    /// A BCP 47 tag for shaping ("ja", "ar", "zh-Hans"), or "" for an unknown code.
    static std::string_view ShapingLanguage(std::string_view language);

    /// For each character, the index in `chain` of the face that draws it, or kNoFace.
    static void ChooseFaces(std::u32string_view text, const FontChain& chain, std::vector<uint8_t>& out);

    /// Whether every visible character of a text (colour tags don't count) has a glyph in the body chain for
    /// that language; the text tables check each language with it.
    bool HasGlyphs(std::string_view utf8, std::string_view language, FontRole role = FontRole::Body) const;
    /// The characters `HasGlyphs` found no glyph for, for messages.
    std::u32string MissingCharacters(std::string_view utf8, std::string_view language,
                                     FontRole role = FontRole::Body) const;

    /// Every face that was found, for diagnostics ("Comfortaa Bold (…/Comfortaa-Bold.ttf)").
    std::vector<std::string> Describe() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
