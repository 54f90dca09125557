/*
 * Turns a locale into an English language name through a table, with Chinese told apart by its
 * later subtags. The desktop version goes through SDL's preferred locales in order, then the
 * environment variables, and stops at the first that names a language. That one settles the answer
 * even when the table lacks it: the result is then "Unknown", not the next preference.
 */
#include "engine/platform/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kUnknown = "Unknown";

/// ISO 639-1 codes (and two retired ones that systems still send) of the languages that have a name here.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},       {"et", "Estonian"},
    {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},       {"fr", "French"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hr", "SerboCroatian"}, {"sh", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"hu", "Hungarian"},     {"id", "Indonesian"},
    {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"no", "Norwegian"},     {"nl", "Dutch"},         {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},        {"sl", "Slovenian"},
    {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// Changes A to Z alone, so the result doesn't depend on the process's C locale as std::tolower
// would.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

// Compares whole codes, which must be lower case already: "fil" is unknown, not Finnish.
std::string_view NameOfCode(std::string_view code) {
    for (const auto& [known, name] : kLanguages)
        if (known == code) return name;
    return kUnknown;
}

/// The script ("Hant") or region ("TW") subtag decides which Chinese.
std::string_view ChineseOf(std::string_view subtags) {
    constexpr std::string_view kTraditional[] = {"hant", "tw", "hk", "mo"};
    constexpr std::string_view kSimplified[] = {"hans", "cn", "sg", "my"};
    // The first subtag found in either list decides, and others are skipped. "Hans_HK" gives
    // "hans" first, so it is simplified and "HK" is never read.
    while (!subtags.empty()) {
        const size_t split = subtags.find_first_of("_-");
        const std::string tag = Lower(subtags.substr(0, split));
        // After the last subtag there is no separator, and the empty view ends the loop.
        subtags = split == std::string_view::npos ? std::string_view() : subtags.substr(split + 1);
        if (std::find(std::begin(kTraditional), std::end(kTraditional), tag) != std::end(kTraditional))
            return "ChineseTraditional";
        if (std::find(std::begin(kSimplified), std::end(kSimplified), tag) != std::end(kSimplified))
            return "ChineseSimplified";
    }
    return "Chinese";
}

/// The "C" and "POSIX" locales say nothing about the player's language.
bool NamesALanguage(std::string_view locale) {
    // Cutting at "." and "@" too makes "C.UTF-8" count as "c". An empty value names no language
    // either.
    const std::string language = Lower(locale.substr(0, locale.find_first_of("_-.@")));
    return !language.empty() && language != "c" && language != "posix";
}

}  // namespace

std::string LanguageNameOfLocale(std::string_view locale) {
    // This must come before the split: in "ja.UTF-8" the first separator would otherwise be the
    // hyphen of the encoding, giving the code "ja.utf". "pt_BR.UTF-8" becomes "pt_BR", then "pt",
    // then "Portuguese".
    locale = locale.substr(0, locale.find_first_of(".@"));  // encoding and modifier
    const size_t split = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, split));
    const std::string_view rest = split == std::string_view::npos ? std::string_view() : locale.substr(split + 1);
    if (language == "zh") return std::string(ChineseOf(rest));
    return std::string(NameOfCode(language));
}

std::string DesktopSystemLanguage::Name() const {
    struct FreeLocales {
        void operator()(SDL_Locale* locales) const { SDL_free(locales); }
    };
    // SDL gives the list to the caller to free, or null when it has none; the loop below covers
    // null and stops at the entry without a language.
    const std::unique_ptr<SDL_Locale, FreeLocales> locales(SDL_GetPreferredLocales());
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        std::string tag = locale->language;
        // The country matters for Chinese: "zh" with "TW" becomes "zh_TW", which gives
        // "ChineseTraditional".
        if (locale->country) tag += std::string("_") + locale->country;
        if (NamesALanguage(tag)) return LanguageNameOfLocale(tag);
    }
    // In POSIX order of precedence; a variable that is unset, empty or "C" passes the choice to
    // the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && NamesALanguage(value)) return LanguageNameOfLocale(value);
    }
    return std::string(kUnknown);
}

}  // namespace engine
