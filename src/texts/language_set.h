#pragma once
/// The game's 11 languages and the rules that pick one. A language's position in this set is its index
/// everywhere: in every text entry, in every per-language list and in `indexLanguage`.
///
/// The codes are country-style ("SA" is Arabic, "JP" Japanese, "CN" Simplified Chinese). They are compared with
/// the code that the system-language lookup gives (English gives "US", which is not in the set, so English is
/// never picked from the system), and the code of the chosen language is what the save keeps. The rules here
/// are pure: the caller passes the stored values, the system's code and the offered languages.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

inline constexpr int kLanguageCount = 11;
inline constexpr int kEnglish = 0;

/// Codes in language order.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                                                "SA", "JP", "KR", "CN", "VN"};

/// Each language's name in its own words, for the language list.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "English", "Русский", "Français", "Deutsche", "Español",   "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};

/// The code a stored language falls back to when nothing is stored.
inline constexpr std::string_view kDefaultLanguageCode = "EN";

/// The asset holding a language's texts: "texts/jp.json" for index 7.
std::string LanguageFilePath(int index);

/// The first position of a code in the set ("FR" gives 2), or nothing for a code outside it.
std::optional<int> IndexOfCode(std::string_view code);

/// Whether language `index` is in the set and offered to the player.
bool IsOffered(int index, const std::vector<bool>& offered);

/// The boot page's language, before the save is loaded: the stored code when there is one, else the system's.
/// A code outside the set, or a language not offered, gives English.
int ChooseBootLanguage(std::string_view storedCode, std::string_view systemCode, const std::vector<bool>& offered);

/// What the load of the save decides about the language.
struct LoadedLanguage {
    int index = kEnglish;     ///< The new `indexLanguage`.
    int autoCheckLang = 1;    ///< The new `autoCheckLang`: 0 once the system language has been taken.
    bool fromSystem = false;  ///< Taken from the system: store "SaveCheckLanguage" and the settings now.
};

/// The language chosen while the save loads. While `autoCheckLang` is 1 an offered system language wins, once;
/// otherwise the stored code decides (empty counts as "EN", a code outside the set as English), and a stored
/// language that is not offered leaves `currentIndex` as it is. A negative index becomes English.
LoadedLanguage ChooseLoadLanguage(int autoCheckLang, std::string_view storedCode, std::string_view systemCode,
                                  int currentIndex, const std::vector<bool>& offered);

}  // namespace quorvane
