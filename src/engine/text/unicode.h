#pragma once
/// The few Unicode facts that text layout needs: UTF-8 decoding that never fails, and character classes for
/// font fallback and line breaking. Deliberately small tables, not the full database: they cover the scripts the
/// game ships (Latin, Cyrillic, Vietnamese, Arabic, Japanese, Korean, Chinese).
#include <string>
#include <string_view>

namespace engine::unicode {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Decodes UTF-8. Each malformed or truncated sequence becomes one U+FFFD; overlong forms and surrogates count
/// as malformed.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

/// Combining marks, joiners and variation selectors: they belong to the character before them.
bool IsMark(char32_t c);
bool IsSpace(char32_t c);
/// Punctuation and symbols that look the same in any font, so they may stay in the font of their neighbour.
bool IsPunctuation(char32_t c);
/// Scripts written without spaces, where a line may break between any two characters (Han, kana, CJK symbols).
bool IsBreakAnywhere(char32_t c);
/// Kinsoku: characters that must not start a line (closing brackets, full stops, small kana) ...
bool IsNoLineStart(char32_t c);
/// ... and those that must not end one (opening brackets).
bool IsNoLineEnd(char32_t c);
/// Letters of right-to-left scripts (Hebrew, Arabic and their presentation forms).
bool IsRightToLeft(char32_t c);
bool IsKana(char32_t c);
bool IsHangul(char32_t c);
bool IsHan(char32_t c);
/// Controls that are never drawn (everything below U+0020 but tab and line feed, DEL and the C1 range).
bool IsControl(char32_t c);

}  // namespace engine::unicode
