/*
 * Checks that progress, settings, dates and the resume position survive a trip through the
 * key-value store, and that stored text which cannot be used gives the default. A typical test
 * loads for one device, changes the static Modules fields, calls their Save functions, then
 * restarts and compares what the next load puts back. The store, the device key, the clock,
 * Modules and stateHooks are shared state, so the order counts: the device key and hooks are in
 * place before the save or load that uses them, and a restart separates writing from reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "state/saved_keys.h"
#include "state_fixture.h"

namespace quorvane::test {
namespace {

namespace key = savekey;

// Device identifiers differ in their first five characters, which make the cipher key.
constexpr const char* kDevice = "7f3c2e91-5d";
constexpr const char* kOtherDevice = "c04d8a5b-21";
// The position in this list is the language index that the hooks below work with: "EN" is 0, "RU"
// is 1 and "FR" is 2.
constexpr std::array<const char*, 11> kCodes = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};

class SavedGameTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // A stand-in for the text tables' language rule: every language supported.
        stateHooks.languageCode = [](int index) { return std::string(kCodes.at(static_cast<size_t>(index))); };
        // The system language wins only when the caller asks for it first and a test has set one;
        // the pick then carries true. Otherwise the stored code is looked up, and a code that is
        // not in the list gives index 0. The lambda reads systemLanguage through this, so a test
        // can change it between two restarts.
        stateHooks.pickLanguage = [this](bool systemFirst, const std::string& stored) -> std::optional<LanguagePick> {
            if (systemFirst && systemLanguage) return LanguagePick{*systemLanguage, true};
            const auto it = std::find(kCodes.begin(), kCodes.end(), stored);
            return LanguagePick{it == kCodes.end() ? 0 : static_cast<int>(it - kCodes.begin()), false};
        };
    }

    // Uses EXPECT because the fatal ASSERT macros need a function that returns void. A name that
    // cannot be read marks the test as failed, and the comparison in the caller still runs.
    std::string Field(const char* name) {
        std::string text;
        EXPECT_TRUE(GetModulesField(name, text)) << name;
        return text;
    }

    /// The program starts again on a device, with only what reached the disk.
    void RestartOn(const std::string& deviceId) {
        // The new store is filled from the committed values alone, so a Save function that forgets
        // to flush loses its value here. It has to be in use before LoadOn reads from it.
        store = std::make_shared<MemoryStore>(store->Committed());
        SaveLoadData::UseStore(store);
        RestartProgram();
        LoadOn(deviceId);
    }

    // Left empty, no system language is on offer and the stored code decides.
    std::optional<int> systemLanguage;
};

TEST_F(SavedGameTest, FreshInstallStartsFromTheDefaults) {
    LoadOn(kDevice);
    const struct {
        const char* field;
        const char* value;
    } expected[] = {
        {"totalScore", "100"},
        {"totalKey", "0"},
        {"totalSkis", "5"},
        {"totalHeadStart", "0"},
        {"totalCoin", "0"},
        {"codeSkisUse", "003"},
        {"listSkisUnlock", "003;018"},
        {"listHeroTrial", "xxx;002;003;004;007"},
        {"listIDLike", ""},
        {"gameGuide", "YES"},
        {"valueSensitivity", "92"},
        {"coinMaxInvite", "5000"},
        {"newMissions", "true"},
        {"newChallenge", "true"},
        {"bonusFirst", "0"},
        {"pointRunTerrain", "0"},
    };
    for (const auto& [field, value] : expected) EXPECT_EQ(Field(field), value) << field;
    EXPECT_TRUE(Modules::listIDLike.empty());
    // The first load writes as well as reads: today's date goes in as day;month;year without
    // leading zeros.
    EXPECT_EQ(SaveLoadData::LoadData(key::kOldDay, true), "5;1;2026");
    // The default asked for here is 0, so reading 1 shows that the load stored the data version.
    EXPECT_EQ(SaveLoadData::LoadPlainInt(key::kVersionCode, 0), 1);
}

// Values enter as text through SetModulesField, go to the store through their writers and are read
// back after a restart. The fields that the fresh install test also lists have other values here,
// so a writer or loader that does nothing is noticed.
TEST_F(SavedGameTest, EverySavedValueSurvivesARestart) {
    LoadOn(kDevice);
    const struct {
        const char* field;
        const char* value;
    } values[] = {
        {"totalScore", "123457"},
        {"totalCoin", "98765"},
        {"totalKey", "7"},
        {"totalSkis", "42"},
        {"totalHeadStart", "4"},
        {"totalScoreBooster", "9"},
        {"totalWheelSpin", "2"},
        {"buyDoubleCoins", "2"},
        {"buyStarterPack", "2"},
        {"codeHeroUse", "005"},
        {"codeSkisUse", "018"},
        {"codeJetpackUse", "008"},
        {"codeBoatUse", "002"},
        {"levelUpgradeRocket", "1"},
        {"levelUpgradePower", "2"},
        {"levelUpgradeMagnet", "3"},
        {"levelUpgradeXPoint", "4"},
        {"levelUpgradeCable", "5"},
        {"levelUpgradeJetBall", "6"},
        {"levelUpgradeSkis", "7"},
        {"levelUpgradeDouble", "10"},
        {"listHeroUnlock", "001;005"},
        {"listSkisUnlock", "003;018;007"},
        {"listJetpackUnlock", "001;008"},
        {"listBoatUnlock", "001;002"},
        {"listHeroTrial", "xxx;004"},
        {"listSkisTrial", "xxx"},
        {"listJetpackTrial", "xxx"},
        {"listBoatTrial", "xxx;003"},
        {"listIDLike", "17;99"},
        {"bonusFacebook", "Yes"},
        {"autoCheckLang", "0"},
        {"indexLanguage", "3"},
        {"volumeBackground", "0"},
        {"volumeAction", "0"},
        {"reducedEffect", "2"},
        {"valueSensitivity", "40"},
        {"countryEnemy", "0"},
        {"curvedWorld", "0"},
        {"clickRate", "1"},
        {"coinMaxInvite", "4700"},
        {"indexTypeTerrain", "2"},
        {"indexRunTerrain", "6"},
        {"pointRunTerrain", "-12.345"},
        {"pointHeroTerrain", "3.5"},
        {"listCodeTerrain", "T01;T07"},
        {"gameGuide", "NO"},
        {"dataMissionsUse", "1;3;20;0;500"},
        {"dataChallengeUse", "2;RUN;1;3,6"},
        {"dataMissionsOld", "1;2;10;1;2"},
        {"dataChallengeOld", "2;GO;0;1,2"},
        {"bonusFirst", "1"},
        {"bonusWin", "2"},
        {"totalWin", "3"},
    };
    // A field that cannot be set ends the test at once; otherwise the comparison after the restart
    // would put the blame on saving.
    for (const auto& [field, value] : values) ASSERT_TRUE(SetModulesField(field, value)) << field;
    // The braced list deduces a single function pointer type, so each writer must be a static
    // function with the same signature. One writer may cover several rows: SaveBonusWinFirst
    // stores bonusFirst, bonusWin and totalWin as one record. A new saved field needs a row above
    // and its writer here.
    for (auto writer : {&Modules::SaveScore,
                        &Modules::SaveCoin,
                        &Modules::SaveKey,
                        &Modules::SaveSkis,
                        &Modules::SaveHeadStart,
                        &Modules::SaveScoreBooster,
                        &Modules::SaveSpinWheel,
                        &Modules::SaveBuyDoubleCoin,
                        &Modules::SaveBuyStarterPack,
                        &Modules::SaveBodyHero,
                        &Modules::SaveSkisHero,
                        &Modules::SaveJetpackHero,
                        &Modules::SaveBoatHero,
                        &Modules::SaveLevelRocket,
                        &Modules::SaveLevelPower,
                        &Modules::SaveLevelMagnet,
                        &Modules::SaveLevelXPoint,
                        &Modules::SaveLevelCable,
                        &Modules::SaveLevelJetBall,
                        &Modules::SaveLevelSkis,
                        &Modules::SaveLevelDouble,
                        &Modules::SaveListHeroUnlock,
                        &Modules::SaveListSkisUnlock,
                        &Modules::SaveListJetpackUnlock,
                        &Modules::SaveListBoatUnlock,
                        &Modules::SaveListHeroTrial,
                        &Modules::SaveListSkisTrial,
                        &Modules::SaveListJetpackTrial,
                        &Modules::SaveListBoatTrial,
                        &Modules::SaveListIDLike,
                        &Modules::SaveBonusFacebook,
                        &Modules::SaveCheckLanguage,
                        &Modules::SaveSettingValue,
                        &Modules::SaveRateGame,
                        &Modules::SaveCheckInviteFB,
                        &Modules::SaveIndexTypeTerrain,
                        &Modules::SaveIndexRunTerrain,
                        &Modules::SavePointRunTerrain,
                        &Modules::SavePointHeroTerrain,
                        &Modules::SaveCodeRunTerrain,
                        &Modules::SaveGameGuide,
                        &Modules::SaveDataMissions,
                        &Modules::SaveDataChallenge,
                        &Modules::SaveDataMissionsOld,
                        &Modules::SaveDataChallengeOld,
                        &Modules::SaveBonusWinFirst})
        writer();
    // This value goes straight to its key as a plain integer, so it has no row in the table and is
    // compared on its own after the restart.
    SaveLoadData::SavePlainInt(key::kShowDownBoat, 1);

    RestartOn(kDevice);
    for (const auto& [field, value] : values) EXPECT_EQ(Field(field), value) << field;
    EXPECT_EQ(Field("showDownBoat"), "1");
    // The distance is stored as a whole number of thousandths: -12.345 becomes "-12345".
    EXPECT_EQ(store->GetString(key::kPointRunTerrain, ""), "-12345");

    // The same store carried to another device reads as a fresh install.
    RestartOn(kOtherDevice);
    // Each of these fields held something else before the restart, so the values below can only
    // come from the defaults.
    const struct {
        const char* field;
        const char* value;
    } fresh[] = {
        {"totalScore", "100"},         {"totalCoin", "0"},   {"totalKey", "0"},        {"codeSkisUse", "003"},
        {"listSkisUnlock", "003;018"}, {"gameGuide", "YES"}, {"pointRunTerrain", "0"}, {"dataMissionsUse", ""}};
    for (const auto& [field, value] : fresh) EXPECT_EQ(Field(field), value) << field;
}

// The text is written by SaveData under the same device key that later loads it, so it passes the
// device check and only the parsing decides the outcome.
TEST_F(SavedGameTest, SavedTextThatIsNotARecordOfItsKindGivesTheDefault) {
    // A full record "1;2;3" gives totalWin 3. With a part missing or one part not a number the
    // whole record is dropped, so bonusFirst is 0 although its own part, 1, could be read. A skis
    // count of -3 falls back to 5, but 99999999999 is cut to the largest 32-bit integer instead.
    // "1.5" fails as a distance because distances are stored as whole thousandths.
    const struct {
        const char* key;
        const char* stored;
        const char* field;
        const char* value;
    } cases[] = {
        {key::kBonusWinFirst, "1;2;3", "totalWin", "3"},
        {key::kBonusWinFirst, "1;2", "bonusFirst", "0"},
        {key::kBonusWinFirst, "1;x;3", "bonusFirst", "0"},
        {key::kCoin, "12ab", "totalCoin", "0"},
        {key::kSkis, "-3", "totalSkis", "5"},
        {key::kSkis, "99999999999", "totalSkis", "2147483647"},
        {key::kPointRunTerrain, "1.5", "pointRunTerrain", "0"},
        {key::kOldDay, "5;1", "newMissions", "true"},         // too short: the first of January 2000
        {key::kOldDay, "5;1;2026", "newMissions", "false"},   // today
        {key::kOldDay, "31;2;2025", "newMissions", "false"},  // no such day: reads as today
    };
    for (const auto& c : cases) {
        // Emptying the store keeps the date and the values written in the previous round from
        // deciding this one.
        store->DeleteAll();
        // The key must be set before SaveData, because LoadOn below checks the value against this
        // same device.
        SaveLoadData::SetDeviceKey(kDevice);
        SaveLoadData::SaveData(c.key, c.stored, true);
        RestartProgram();
        LoadOn(kDevice);
        EXPECT_EQ(Field(c.field), c.value) << c.key << " = " << c.stored;
    }
    // The day that was no date has been replaced by today, so tomorrow is a new day again.
    EXPECT_EQ(SaveLoadData::LoadData(key::kOldDay, true), "5;1;2026");
}

// The first load stores today's date, so a restart on the same day finds no new day and keeps the
// 1200 coins. A day later the dates differ: both flags come on, the coins return to 5000 and the
// stored date moves on to the new day.
TEST_F(SavedGameTest, ANewDayBringsNewMissionsAndInviteCoinsOnce) {
    LoadOn(kDevice);
    Modules::coinMaxInvite = 1200;
    Modules::SaveCheckInviteFB();
    RestartOn(kDevice);
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_EQ(Modules::coinMaxInvite, 1200);

    // The clock is advanced in seconds, so the conversion turns 24 hours into 86400.
    engine::Clock::Advance(std::chrono::duration<double>(std::chrono::hours(24)).count());
    RestartOn(kDevice);
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(SaveLoadData::LoadData(key::kOldDay, true), "6;1;2026");
}

TEST_F(SavedGameTest, ANewDataVersionDropsTheResumePositionButNotTheGroundHeight) {
    // Only the device key is set here. A LoadOn would already store the data version, and the
    // restart would then see no change of version and keep the position.
    SaveLoadData::SetDeviceKey(kDevice);
    Modules::indexRunTerrain = 6;
    Modules::pointRunTerrain = 40;
    Modules::pointHeroTerrain = 2.5f;
    Modules::listCodeTerrain = "T01;T02";
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    Modules::SaveCodeRunTerrain();
    RestartOn(kDevice);  // no version stored yet
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_EQ(Modules::pointHeroTerrain, 2.5f);
    // The drop reaches the store and is more than a reset of the fields: nothing is left under the
    // index key with "mh" added.
    EXPECT_FALSE(store->Has(key::kIndexRunTerrain + std::string("mh")));
    EXPECT_EQ(SaveLoadData::LoadPlainInt(key::kVersionCode, 0), 1);
}

TEST_F(SavedGameTest, ResumePositionIsSavedOnlyWhenAPieceCanBeResumedFrom) {
    LoadOn(kDevice);
    std::optional<RunPoint> point = RunPoint{1.0f, 4.0f, -12.345f, 0.5f, "A;B;C"};
    // The hook refers to the local variable, so assigning a new point below changes what the next
    // update receives.
    stateHooks.getPointRunTerrain = [&point] { return point; };
    Modules::UpdateIndexRunTerrain();
    // The index of -1 marks a point that cannot be resumed from. The other values differ from the
    // first point, so a partial save would show after the restart.
    point = RunPoint{2.0f, -1.0f, 99, 9, "X"};
    // Counted after the first save, so an equal count later means that the second update wrote
    // nothing to disk.
    const int flushes = store->FlushCount();
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(store->FlushCount(), flushes);

    RestartOn(kDevice);
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    // The type and index arrive as the floats 1.0 and 4.0 and come back as whole numbers.
    EXPECT_EQ(Modules::indexRunTerrain, 4);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -12.345f);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 0.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "A;B;C");
}

// The first load has no system language to pick, so the check is still open when French appears at
// the restart. That restart picks it, stores "FR" and sets autoCheckLang to 0, and the muted music
// saved before must come through unchanged.
TEST_F(SavedGameTest, ASupportedSystemLanguageWinsOnceAndKeepsTheOtherSettings) {
    LoadOn(kDevice);
    Modules::volumeBackground = 0;
    Modules::SaveSettingValue();
    // The name carries the language code, so "NoName-FR" shows that the name was taken for the
    // picked language and not for the one before it.
    stateHooks.noNameText = [](int index) { return std::string("NoName-") + kCodes.at(static_cast<size_t>(index)); };
    systemLanguage = 2;  // FR
    RestartOn(kDevice);
    EXPECT_EQ(Modules::indexLanguage, 2);
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::fbName, "NoName-FR");
    EXPECT_EQ(SaveLoadData::LoadData(key::kSetLanguage, true), "FR");

    // The automatic check is over: the stored choice holds even when the system language changes.
    systemLanguage = 1;
    RestartOn(kDevice);
    EXPECT_EQ(Modules::indexLanguage, 2);
}

TEST_F(SavedGameTest, FreeRewardStampsReadBackAndBrokenOnesReadAsNow) {
    // The comparison below is exact, which works because the test clock stands still until it is
    // advanced.
    const auto now = engine::Clock::Now();
    EXPECT_EQ(Modules::LoadOldDateTime(key::kFreeKeysStamp), now);  // nothing stamped yet

    Modules::SaveNewDateTime(key::kFreeKeysStamp);
    engine::Clock::Advance(3600);
    // The stamp gives the moment it was written, although the clock has since moved on by 3600
    // seconds.
    EXPECT_EQ(Modules::LoadOldDateTime(key::kFreeKeysStamp), *LocalTime(kToday));

    // A stamp is kept as separate plain integers under its key plus the part's name. No month, day
    // or hour can be 77, so one bad part makes the whole stamp read as now. Stamping again in each
    // round mends the part broken in the round before.
    for (const char* part : {"Month", "Day", "Hour"}) {
        Modules::SaveNewDateTime(key::kFreeSkisStamp);
        SaveLoadData::SavePlainInt(std::string(key::kFreeSkisStamp) + part, 77);
        EXPECT_EQ(Modules::LoadOldDateTime(key::kFreeSkisStamp), engine::Clock::Now()) << part;
    }
}

}  // namespace
}  // namespace quorvane::test
