#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/language_set.h"

namespace quorvane {
namespace {

// The system-language lookup gives these codes: English "US" and unknown languages "Null" are outside the set,
// Catalan gives "ES" and every Chinese variant "CN".
const std::vector<bool> kAllOffered(kLanguageCount, true);

TEST(LanguageSet, CodesAreFoundByExactMatchAndNameTheirFiles) {
    EXPECT_EQ(IndexOfCode("EN"), 0);
    EXPECT_EQ(IndexOfCode("JP"), 7);
    EXPECT_EQ(IndexOfCode("VN"), 10);
    EXPECT_EQ(IndexOfCode("US"), std::nullopt);
    EXPECT_EQ(IndexOfCode("jp"), std::nullopt);
    EXPECT_EQ(IndexOfCode(""), std::nullopt);
    EXPECT_EQ(LanguageFilePath(6), "texts/sa.json");
}

TEST(LanguageChoice, BootPagePrefersTheStoredCodeOverTheSystem) {
    const struct {
        const char* stored;
        const char* system;
        int index;
    } cases[] = {
        {"", "JP", 7},     // first start on a Japanese system
        {"", "ES", 4},     // Catalan system
        {"", "CN", 9},     // Chinese Traditional system
        {"", "US", 0},     // English system
        {"", "Null", 0},   // a language the lookup doesn't know
        {"VN", "RU", 10},  // picked Vietnamese, then switched the system to Russian
        {"XX", "US", 0},   // a stored code outside the set
        {"XX", "JP", 0},   // ... is not replaced by the system's
    };
    for (const auto& [stored, system, index] : cases)
        EXPECT_EQ(ChooseBootLanguage(stored, system, kAllOffered), index) << stored << "/" << system;
}

TEST(LanguageChoice, LoadTakesAnOfferedSystemLanguageOnceThenTheStoredCode) {
    const struct {
        const char* what;
        int autoCheck;
        const char* stored;
        const char* system;
        int current;
        LoadedLanguage expected;
    } cases[] = {
        {"first start on a Japanese system", 1, "EN", "JP", 0, {7, 0, true}},
        {"then French picked, system still Japanese", 0, "FR", "JP", 7, {2, 0, false}},
        {"Catalan system", 1, "EN", "ES", 0, {4, 0, true}},
        {"English system, nothing stored: check again next time", 1, "", "US", 0, {0, 1, false}},
        {"English system, Vietnamese picked", 1, "VN", "US", 0, {10, 1, false}},
        {"Vietnamese picked, system now Russian", 1, "VN", "RU", 0, {1, 0, true}},
        {"stored code outside the set", 1, "XX", "US", 3, {0, 1, false}},
        {"unknown system language", 1, "DE", "Null", 0, {3, 1, false}},
    };
    for (const auto& [what, autoCheck, stored, system, current, expected] : cases) {
        const LoadedLanguage chosen = ChooseLoadLanguage(autoCheck, stored, system, current, kAllOffered);
        EXPECT_EQ(chosen.index, expected.index) << what;
        EXPECT_EQ(chosen.autoCheckLang, expected.autoCheckLang) << what;
        EXPECT_EQ(chosen.fromSystem, expected.fromSystem) << what;
    }
}

TEST(LanguageChoice, ALanguageNotOfferedIsNeverChosen) {
    std::vector<bool> offered = kAllOffered;
    offered[4] = false;
    EXPECT_EQ(ChooseBootLanguage("", "ES", offered), 0);
    // The system's language is passed over; the stored one, not offered either, keeps the current index.
    const LoadedLanguage kept = ChooseLoadLanguage(1, "ES", "ES", 2, offered);
    EXPECT_EQ(kept.index, 2);
    EXPECT_EQ(kept.autoCheckLang, 1);
    EXPECT_FALSE(kept.fromSystem);
    EXPECT_EQ(ChooseLoadLanguage(0, "ES", "US", -1, offered).index, 0);
}

}  // namespace
}  // namespace quorvane
