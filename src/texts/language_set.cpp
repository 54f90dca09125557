/*
 * Maps between language codes, indices and file names, and picks the language at boot and again
 * when the save loads. Both choices go through IndexOfCode and IsOffered.
 */
#include "texts/language_set.h"

#include <algorithm>
#include <cctype>

namespace quorvane {

std::string LanguageFilePath(int index) {
    // An index outside 0 to 10 throws std::out_of_range here; a negative one becomes a huge
    // size_t.
    std::string code(kLanguageCodes.at(static_cast<std::size_t>(index)));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return "texts/" + code + ".json";
}

std::optional<int> IndexOfCode(std::string_view code) {
    const auto found = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code);
    if (found == kLanguageCodes.end()) return std::nullopt;
    return static_cast<int>(found - kLanguageCodes.begin());
}

bool IsOffered(int index, const std::vector<bool>& offered) {
    return index >= 0 && index < static_cast<int>(offered.size()) && offered[static_cast<std::size_t>(index)];
}

int ChooseBootLanguage(std::string_view storedCode, std::string_view systemCode, const std::vector<bool>& offered) {
    const std::string_view code = storedCode.empty() ? systemCode : storedCode;
    const auto index = IndexOfCode(code);
    if (index && IsOffered(*index, offered)) return *index;
    return kEnglish;
}

LoadedLanguage ChooseLoadLanguage(int autoCheckLang, std::string_view storedCode, std::string_view systemCode,
                                  int currentIndex, const std::vector<bool>& offered) {
    if (autoCheckLang == 1) {
        const auto system = IndexOfCode(systemCode);
        // The returned 0 ends the automatic check, so a load given that value goes straight to the
        // stored code.
        if (system && IsOffered(*system, offered)) return {*system, 0, true};
    }
    const std::string_view code = storedCode.empty() ? kDefaultLanguageCode : storedCode;
    const int stored = IndexOfCode(code).value_or(kEnglish);
    // With "FR" stored but not offered, a current index of 3 stays 3 and -1 ends as 0.
    // autoCheckLang is handed back unchanged.
    const int index = IsOffered(stored, offered) ? stored : currentIndex;
    return {std::max(index, kEnglish), autoCheckLang, false};
}

}  // namespace quorvane
