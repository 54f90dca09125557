/*
 * Checks the table that lets scripts read and write Modules fields by name, as text. The cases go
 * through GetModulesField and SetModulesField for every supported kind of value, for refused input
 * and for a full round trip. The last one compares the table with the declarations in the state
 * headers, so a newly added field cannot be forgotten.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "state_fixture.h"

namespace quorvane::test {
namespace {

using ReflectionTest = StateTest;

// Fails the running test on an unknown name, so callers can compare the text without checking a
// result themselves.
std::string Get(const char* name) {
    std::string text;
    EXPECT_TRUE(GetModulesField(name, text)) << name;
    return text;
}

// Input may be looser than output: a bool accepts 0 and reads back as false, and a state accepts
// its number, 5, and reads back as its name, over.
TEST_F(ReflectionTest, FieldsReadAndWriteAsText) {
    const struct {
        const char* field;
        const char* set;
        const char* get;
    } cases[] = {
        {"totalCoin", "1500", "1500"},
        {"speedGame", "0.9", "0.9"},
        {"useMagnet", "true", "true"},
        {"useMagnet", "0", "false"},
        {"codeSkisUse", "007", "007"},
        {"statusGame", "play", "play"},
        {"statusGame", "5", "over"},
        {"listSkisUnlock", "003;018;007", "003;018;007"},
        {"fbHighScore", "1200;850.5", "1200;850.5"},
        {"KTCScenes", "540,960", "540,960"},
        {"colorFogNormal", "0.5,0.25,1,1", "0.5,0.25,1,1"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SetModulesField(c.field, c.set)) << c.field << " = " << c.set;
        EXPECT_EQ(Get(c.field), c.get) << c.field;
    }
    // The typed fields are checked as well, since matching text alone would not show that the real
    // variables changed.
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Modules::listSkisUnlock.size(), 3u);
}

// A value must fit as a whole: 12x is not cut to 12, one coordinate does not make a pair, and a
// single bad entry refuses the entire list.
TEST_F(ReflectionTest, RefusesUnknownNamesAndTextOfTheWrongKind) {
    std::string text;
    EXPECT_FALSE(GetModulesField("noSuchField", text));
    EXPECT_FALSE(SetModulesField("noSuchField", "1"));
    const struct {
        const char* field;
        const char* text;
    } wrong[] = {{"totalCoin", "12x"},      {"totalCoin", ""},   {"speedGame", "fast"}, {"useMagnet", "yes"},
                 {"statusGame", "running"}, {"statusGame", "8"}, {"KTCScenes", "540"},  {"fbHighScore", "1;x"}};
    for (const auto& [field, value] : wrong) {
        // Taken before the attempt, to prove that a refused write leaves no partly parsed value
        // behind.
        const std::string before = Get(field);
        EXPECT_FALSE(SetModulesField(field, value)) << field << " = " << value;
        EXPECT_EQ(Get(field), before) << field;
    }
}

// Two names reach one stored distance. Writing through distanceEnemy applies the boat rule, which
// keeps 2 when asked for 0; writing distanEnemy stores the 0 directly.
TEST_F(ReflectionTest, TheChaserDistanceGoesThroughItsBoatRule) {
    Modules::useBoat = true;
    Modules::distanEnemy = 2;
    EXPECT_TRUE(SetModulesField("distanceEnemy", "0"));
    EXPECT_EQ(Get("distanceEnemy"), "2");
    EXPECT_TRUE(SetModulesField("distanEnemy", "0"));  // the plain field itself is not guarded
    EXPECT_EQ(Get("distanceEnemy"), "0");
}

TEST_F(ReflectionTest, EveryFieldReadsBackWhatItWrites) {
    // Guards the loop below, which would pass without checking anything if the table were empty.
    ASSERT_GT(ModulesFieldNames().size(), 200u);
    for (const auto& name : ModulesFieldNames()) {
        std::string text, again;
        ASSERT_TRUE(GetModulesField(name, text)) << name;
        EXPECT_TRUE(SetModulesField(name, text)) << name << " = " << text;
        GetModulesField(name, again);
        EXPECT_EQ(again, text) << name;
    }
}

TEST(ReflectionTable, KnowsEveryPlainFieldOfTheHeaders) {
    // A field of a plain type declared in a modules_*.h header but missing from the table would be invisible to
    // the driver's scripts.
    const std::regex plainField(
        R"(static inline (int|float|bool|std::string|StringList|std::vector<float>|engine::Vec2|engine::Color|)"
        R"(StatusGame) (\w+))");
    const auto& names = ModulesFieldNames();
    const std::filesystem::path folder = std::filesystem::path(QUORVANE_TEST_DIR) / ".." / "src" / "state";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("modules_") || entry.path().extension() != ".h") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // Kept in a named string because the regex iterators point into it and must not outlive
        // it.
        const std::string source = text.str();
        // The second capture group is the field's name; seen counts the declarations across all
        // matching headers.
        for (std::sregex_iterator it(source.begin(), source.end(), plainField), end; it != end; ++it, ++seen)
            EXPECT_NE(std::find(names.begin(), names.end(), (*it)[2].str()), names.end()) << file << ": " << (*it)[2];
    }
    // The search above finds fields missing from the table; equal totals also catch table names
    // that no header declares.
    EXPECT_EQ(seen + 1, static_cast<int>(names.size()));  // and the chaser-distance property
}

}  // namespace
}  // namespace quorvane::test
