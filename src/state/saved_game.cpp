/*
 * Moves the game's lasting state between the static fields of Modules and the verified store.
 * LoadDataSave fills the fields at start, largely by walking tables that tie a key to a field and
 * a fallback, and the Save functions write fields back under the same keys. The device key must be
 * set before the first read, because the copies are deciphered with it. Values that must agree are
 * written inside a SaveBatch. Hooks supply what other modules know, such as the device identifier,
 * the language choice and the place on the track.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/core/math.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/saved_formats.h"
#include "state/saved_keys.h"
#include "state/state_hooks.h"

namespace quorvane {
namespace {

namespace key = savekey;

constexpr const char* kGuidePending = "YES";
constexpr const char* kNullName = "Null";
/// Day, month and year of the last start before there was one; a missing or short record reads as this.
const std::vector<int> kFirstDayRecord = {1, 1, 2000};
/// The first game-over bonus, its win flag and win count before any was paid.
const std::vector<int> kNoBonusRecord = {0, 0, 0};
constexpr int kInviteCoinsPerDay = 5000;

// An empty result can mean a missing key, a copy that does not match, or a text that was saved
// empty. The three cannot be told apart here, so each gives the fallback.
std::string LoadText(const char* name, const std::string& fallback) {
    std::string text = SaveLoadData::LoadData(name, true);
    return text.empty() ? fallback : text;
}

/// A saved whole number; a read that is empty or not digits gives the fallback.
int LoadInt(const char* name, const std::string& fallback) {
    const std::string text = SaveLoadData::LoadData(name, true);
    // The fallback is parsed without a check, so it has to be plain digits itself. A saved "-3"
    // fails the digit check and gives the fallback, which means that negative numbers do not
    // survive a save and load.
    return Modules::IntParseFast(IsDigits(text) ? text : fallback);
}

// The copy written here is what the verified reads above compare with; a value stored without it
// would read as empty. Each call asks for its own flush unless a SaveBatch is open.
void SaveText(const char* name, const std::string& text) { SaveLoadData::SaveData(name, text, true); }
void SaveInt(const char* name, int value) { SaveText(name, std::to_string(value)); }

// Rounds halves to even and keeps the result inside int: 2.5 gives 2 and 3.5 gives 4, NaN gives 0,
// and larger values stop at the limit. The int maximum itself cannot serve as the limit, since as
// a float it becomes 2147483648, one too many.
int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLargest = 2147483520.0f;  // the largest float below 2^31
    return engine::RoundHalfEven(std::clamp(value, -kLargest, kLargest));
}

// One row of a load table. The field pointer aims at a static member of Modules, and the fallback
// is kept in its saved text form so that numbers, codes and lists can share this type. A null
// fallback is only handled by LoadTotals; the other loops turn it straight into a string, which
// must not be built from null.
template <class T>
struct SavedField {
    const char* name;
    T* field;
    const char* fallback;
};

// The size given for this table and those below must equal its number of rows. A larger size would
// add rows with null pointers, which the load loops would then follow.
const std::array<SavedField<int>, 8> kTotals = {{
    {key::kCoin, &Modules::totalCoin, "0"},
    {key::kKey, &Modules::totalKey, "0"},
    {key::kSkis, &Modules::totalSkis, "5"},
    {key::kHeadStart, &Modules::totalHeadStart, nullptr},  // its fallback depends on the hover-bike switch
    {key::kScoreBooster, &Modules::totalScoreBooster, "0"},
    {key::kSpinWheel, &Modules::totalWheelSpin, "0"},
    {key::kBuyDoubleCoin, &Modules::buyDoubleCoins, "1"},
    {key::kBuyStarterPack, &Modules::buyStarterPack, "1"},
}};

// Codes are loaded as text because their leading zeros matter: read as a number, "001" would
// become 1.
const std::array<SavedField<std::string>, 4> kEquipped = {{
    {key::kBodyHero, &Modules::codeHeroUse, "001"},
    {key::kSkisHero, &Modules::codeSkisUse, "003"},
    {key::kJetpackHero, &Modules::codeJetpackUse, "001"},
    {key::kBoatHero, &Modules::codeBoatUse, "001"},
}};

const std::array<SavedField<int>, 8> kLevels = {{
    {key::kLevelRocket, &Modules::levelUpgradeRocket, "0"},
    {key::kLevelPower, &Modules::levelUpgradePower, "0"},
    {key::kLevelMagnet, &Modules::levelUpgradeMagnet, "0"},
    {key::kLevelXPoint, &Modules::levelUpgradeXPoint, "0"},
    {key::kLevelCable, &Modules::levelUpgradeCable, "0"},
    {key::kLevelJetBall, &Modules::levelUpgradeJetBall, "0"},
    {key::kLevelSkis, &Modules::levelUpgradeSkis, "0"},
    {key::kLevelDouble, &Modules::levelUpgradeDouble, "0"},
}};

// Each fallback is a whole list in saved form and is split just like stored text, so "003;018"
// gives two entries and the empty text gives an empty list.
const std::array<SavedField<StringList>, 9> kLists = {{
    {key::kHeroUnlock, &Modules::listHeroUnlock, "001"},
    {key::kSkisUnlock, &Modules::listSkisUnlock, "003;018"},
    {key::kJetpackUnlock, &Modules::listJetpackUnlock, "001"},
    {key::kBoatUnlock, &Modules::listBoatUnlock, "001"},
    {key::kHeroTrial, &Modules::listHeroTrial, "xxx;002;003;004;007"},
    {key::kSkisTrial, &Modules::listSkisTrial, "xxx;007;008;011;015"},
    {key::kJetpackTrial, &Modules::listJetpackTrial, "xxx;008"},
    {key::kBoatTrial, &Modules::listBoatTrial, "xxx"},
    {key::kIDLike, &Modules::listIDLike, ""},
}};

/// Read back at start; "SaveSkyEffect" is saved with them but never read.
const std::array<SavedField<int>, 6> kSettings = {{
    {key::kSetVolumeBG, &Modules::volumeBackground, "1"},
    {key::kSetVolumeAT, &Modules::volumeAction, "1"},
    {key::kReducedEffect, &Modules::reducedEffect, "1"},
    {key::kSensitivity, &Modules::valueSensitivity, "92"},
    {key::kCountryEnemy, &Modules::countryEnemy, "1"},
    {key::kCurvedWorld, &Modules::curvedWorld, "1"},
}};

const std::array<SavedField<std::string>, 4> kDailyRecords = {{
    {key::kDataMissions, &Modules::dataMissionsUse, ""},
    {key::kDataChallenge, &Modules::dataChallengeUse, ""},
    {key::kDataMissionsOld, &Modules::dataMissionsOld, ""},
    {key::kDataChallengeOld, &Modules::dataChallengeOld, ""},
}};

/// The run-position keys a new version of the saved data drops ("SavePointHeroTerrain" stays).
constexpr std::array kDroppedOnNewVersion = {key::kIndexTypeTerrain, key::kIndexRunTerrain, key::kPointRunTerrain,
                                             key::kCodeRunTerrain};

void LoadTotals() {
    // The score is a float in memory but is saved as a whole number. Its fallback is the value the
    // field already holds, rounded, so a failed read keeps the score apart from its fraction.
    Modules::totalScore = static_cast<float>(LoadInt(key::kScore, std::to_string(RoundToInt(Modules::totalScore))));
    for (const auto& total : kTotals) {
        // A row without a fallback gets "3" when the hover-bike is allowed and "0" when it is not.
        const std::string fallback = total.fallback ? total.fallback : Modules::allowHoverbike ? "3" : "0";
        *total.field = LoadInt(total.name, fallback);
    }
}

/// The saved language choice: while the automatic check is on, a supported system language wins once and ends
/// the check; otherwise the stored language when it is supported. The text tables apply the rule.
void LoadLanguage() {
    Modules::autoCheckLang = LoadInt(key::kCheckLanguage, "1");
    const std::string stored = LoadText(key::kSetLanguage, "EN");
    // The hook receives both the state of the automatic check and the stored code. When it answers
    // with nothing, the index stays as it was, except that a negative one is raised to 0 below.
    const auto pick = CallHook(stateHooks.pickLanguage, Modules::autoCheckLang == 1, stored);
    if (pick) Modules::indexLanguage = pick->index;
    if (Modules::indexLanguage < 0) Modules::indexLanguage = 0;
    if (pick && pick->fromSystem) {
        // The flag is cleared first because SaveCheckLanguage writes the field as it stands. The
        // batch then stores the ended check together with the chosen language; if only the former
        // landed, the next start would fall back on an older stored language.
        Modules::autoCheckLang = 0;
        SaveBatch batch;
        Modules::SaveCheckLanguage();
        Modules::SaveSettingValue();
    }
    // This comes after the index is settled, because the replacement name is looked up by
    // language. An empty answer leaves the name as "Null".
    if (Modules::fbName == kNullName) {
        std::string noName = CallHook(stateHooks.noNameText, Modules::indexLanguage);
        if (!noName.empty()) Modules::fbName = std::move(noName);
    }
}

/// A new version of the saved data drops the resume position, so the next run starts at the track's start.
void CheckVersion() {
    // Any difference counts, a lower number included. A store without a version reads as 0, so it
    // also takes the path below unless the current code is 0.
    if (SaveLoadData::LoadPlainInt(key::kVersionCode, 0) == Modules::versionCode) return;
    // The new version and the removals must land together. If the version were stored alone, the
    // next start would return early above and keep the old position.
    SaveBatch batch;
    SaveLoadData::SavePlainInt(key::kVersionCode, Modules::versionCode);
    for (const char* name : kDroppedOnNewVersion) SaveLoadData::DeleteVar(name);
}

// Must run after CheckVersion, so that dropped keys are already gone. They then read as index 0,
// point 0 and an empty code text, while the hero point keeps its saved value.
void LoadRunPosition() {
    Modules::indexTypeTerrain = LoadInt(key::kIndexTypeTerrain, "0");
    Modules::indexRunTerrain = LoadInt(key::kIndexRunTerrain, "0");
    Modules::pointRunTerrain = ParsePoint(SaveLoadData::LoadData(key::kPointRunTerrain, true));
    Modules::pointHeroTerrain = ParsePoint(SaveLoadData::LoadData(key::kPointHeroTerrain, true));
    Modules::listCodeTerrain = SaveLoadData::LoadData(key::kCodeRunTerrain, true);
}

/// On the first start of a day new missions and challenges are fetched and the invite coins come back.
void CheckNewDay() {
    const DateParts today = LocalParts(engine::Clock::Now());
    // A missing, short or non-numeric record becomes 1 January 2000. That is a real date other
    // than today, so a first start is handled as a new day.
    const auto record =
        ParseIntRecord(SaveLoadData::LoadData(key::kOldDay, true), kFirstDayRecord.size()).value_or(kFirstDayRecord);
    // The record is stored day first: "5;3;2024" means 5 March 2024. The order must match the text
    // built on the next line.
    const DateParts lastDay{.year = record[2], .month = record[1], .day = record[0]};
    const std::string todayText = FormatIntRecord({today.day, today.month, today.year});
    // Digits alone do not make a date: "31;2;2024" parses as a record but is caught here. The time
    // of day is left at 0 and passes.
    if (!IsRealDate(lastDay)) {
        // A day that is no date reads as today; storing today keeps it from blocking every later new day.
        Modules::newMissions = Modules::newChallenge = false;
        SaveText(key::kOldDay, todayText);
        return;
    }
    // Only sameness is tested, not order, so a stored day later than today also counts as a new
    // day.
    if (lastDay.SameDay(today)) {
        Modules::newMissions = Modules::newChallenge = false;
        return;
    }
    Modules::newMissions = Modules::newChallenge = true;
    Modules::coinMaxInvite = kInviteCoinsPerDay;
    // The day and the refilled coins are saved together. If the day landed alone, a later start on
    // the same day would return above and keep the old coin count.
    SaveBatch batch;
    SaveText(key::kOldDay, todayText);
    Modules::SaveCheckInviteFB();
}

// The three numbers stand or fall together: a single bad field, as in "1;x;3", sets all of them to
// 0.
void LoadBonusRecord() {
    const auto record = ParseIntRecord(SaveLoadData::LoadData(key::kBonusWinFirst, true), kNoBonusRecord.size())
                            .value_or(kNoBonusRecord);
    Modules::bonusFirst = record[0];
    Modules::bonusWin = record[1];
    Modules::totalWin = record[2];
}

}  // namespace

// The order of the steps matters here. The key comes before any verified read, the settings before
// the language, and the version check before the run position.
void Modules::LoadDataSave() {
    // Read with another key, the copies would not match their values, and the saved progress would
    // show up as fallbacks.
    SaveLoadData::SetDeviceKey(CallHook(stateHooks.deviceIdentifier));
    LoadTotals();
    for (const auto& code : kEquipped) *code.field = LoadText(code.name, code.fallback);
    for (const auto& level : kLevels) *level.field = LoadInt(level.name, level.fallback);
    for (const auto& list : kLists) *list.field = SplitList(LoadText(list.name, list.fallback));
    bonusFacebook = LoadText(key::kBonusFacebook, "No");
    for (const auto& setting : kSettings) *setting.field = LoadInt(setting.name, setting.fallback);
    // The settings must be loaded by now, because LoadLanguage may call SaveSettingValue, which
    // writes all of them. Run earlier, it would replace the stored settings with whatever the
    // fields held at start.
    LoadLanguage();
    clickRate = LoadInt(key::kRateGame, "0");
    // With nothing saved yet, the player gets a full day's allowance, the same amount CheckNewDay
    // restores.
    coinMaxInvite = LoadInt(key::kCheckInviteFB, std::to_string(kInviteCoinsPerDay));
    CheckVersion();
    LoadRunPosition();
    gameGuide = LoadText(key::kGameGuide, kGuidePending);
    CheckNewDay();
    for (const auto& record : kDailyRecords) *record.field = LoadText(record.name, record.fallback);
    LoadBonusRecord();
    CallHook(stateHooks.taskLoadDataTask);
    // A plain integer: it has no copy, so a changed value is taken as it is.
    showDownBoat = SaveLoadData::LoadPlainInt(key::kShowDownBoat, 0);
}

// --- single-value writers ------------------------------------------------------------------------------------------

void Modules::SaveScore() { SaveInt(key::kScore, RoundToInt(totalScore)); }
// This writer and its neighbours store the field as it stands at the moment of the call, so the
// field has to be changed first. When several must agree, the caller opens a SaveBatch around
// them.
void Modules::SaveCoin() { SaveInt(key::kCoin, totalCoin); }
void Modules::SaveKey() { SaveInt(key::kKey, totalKey); }
void Modules::SaveSkis() { SaveInt(key::kSkis, totalSkis); }
void Modules::SaveHeadStart() { SaveInt(key::kHeadStart, totalHeadStart); }
void Modules::SaveScoreBooster() { SaveInt(key::kScoreBooster, totalScoreBooster); }
void Modules::SaveSpinWheel() { SaveInt(key::kSpinWheel, totalWheelSpin); }
void Modules::SaveBuyDoubleCoin() { SaveInt(key::kBuyDoubleCoin, buyDoubleCoins); }
void Modules::SaveBuyStarterPack() { SaveInt(key::kBuyStarterPack, buyStarterPack); }
void Modules::SaveBodyHero() { SaveText(key::kBodyHero, codeHeroUse); }
void Modules::SaveSkisHero() { SaveText(key::kSkisHero, codeSkisUse); }
void Modules::SaveJetpackHero() { SaveText(key::kJetpackHero, codeJetpackUse); }
void Modules::SaveBoatHero() { SaveText(key::kBoatHero, codeBoatUse); }
void Modules::SaveLevelRocket() { SaveInt(key::kLevelRocket, levelUpgradeRocket); }
void Modules::SaveLevelPower() { SaveInt(key::kLevelPower, levelUpgradePower); }
void Modules::SaveLevelMagnet() { SaveInt(key::kLevelMagnet, levelUpgradeMagnet); }
void Modules::SaveLevelXPoint() { SaveInt(key::kLevelXPoint, levelUpgradeXPoint); }
void Modules::SaveLevelCable() { SaveInt(key::kLevelCable, levelUpgradeCable); }
void Modules::SaveLevelJetBall() { SaveInt(key::kLevelJetBall, levelUpgradeJetBall); }
void Modules::SaveLevelSkis() { SaveInt(key::kLevelSkis, levelUpgradeSkis); }
void Modules::SaveLevelDouble() { SaveInt(key::kLevelDouble, levelUpgradeDouble); }
// Entries are joined without any escaping, so a code must not contain ";". A list that has become
// empty is saved as an empty text, which the next load replaces with the fallback from kLists.
void Modules::SaveListHeroUnlock() { SaveText(key::kHeroUnlock, JoinList(listHeroUnlock)); }
void Modules::SaveListSkisUnlock() { SaveText(key::kSkisUnlock, JoinList(listSkisUnlock)); }
void Modules::SaveListJetpackUnlock() { SaveText(key::kJetpackUnlock, JoinList(listJetpackUnlock)); }
void Modules::SaveListBoatUnlock() { SaveText(key::kBoatUnlock, JoinList(listBoatUnlock)); }
void Modules::SaveListHeroTrial() { SaveText(key::kHeroTrial, JoinList(listHeroTrial)); }
void Modules::SaveListSkisTrial() { SaveText(key::kSkisTrial, JoinList(listSkisTrial)); }
void Modules::SaveListJetpackTrial() { SaveText(key::kJetpackTrial, JoinList(listJetpackTrial)); }
void Modules::SaveListBoatTrial() { SaveText(key::kBoatTrial, JoinList(listBoatTrial)); }
void Modules::SaveListIDLike() { SaveText(key::kIDLike, JoinList(listIDLike)); }
void Modules::SaveBonusFacebook() { SaveText(key::kBonusFacebook, bonusFacebook); }
void Modules::SaveCheckLanguage() { SaveInt(key::kCheckLanguage, autoCheckLang); }
void Modules::SaveRateGame() { SaveInt(key::kRateGame, clickRate); }
void Modules::SaveCheckInviteFB() { SaveInt(key::kCheckInviteFB, coinMaxInvite); }
void Modules::SaveGameGuide() { SaveText(key::kGameGuide, gameGuide); }
void Modules::SaveDataMissions() { SaveText(key::kDataMissions, dataMissionsUse); }
void Modules::SaveDataChallenge() { SaveText(key::kDataChallenge, dataChallengeUse); }
void Modules::SaveDataMissionsOld() { SaveText(key::kDataMissionsOld, dataMissionsOld); }
void Modules::SaveDataChallengeOld() { SaveText(key::kDataChallengeOld, dataChallengeOld); }
// LoadBonusRecord picks these out by position, so the order here has to stay the same: flags of 1
// and 0 with 3 wins are saved as "1;0;3".
void Modules::SaveBonusWinFirst() { SaveText(key::kBonusWinFirst, FormatIntRecord({bonusFirst, bonusWin, totalWin})); }

void Modules::SaveSettingValue() {
    // Turns up to eight writes into one flush. When LoadLanguage calls this inside its own batch,
    // the flush waits for that outer one to close.
    SaveBatch batch;
    // Until the text tables register, the stored language is left as it is.
    if (const std::string code = CallHook(stateHooks.languageCode, indexLanguage); !code.empty())
        SaveText(key::kSetLanguage, code);
    SaveInt(key::kSetVolumeBG, volumeBackground);
    SaveInt(key::kSetVolumeAT, volumeAction);
    SaveInt(key::kReducedEffect, reducedEffect);
    SaveInt(key::kSkyEffect, skyEffect);
    SaveInt(key::kSensitivity, valueSensitivity);
    SaveInt(key::kCountryEnemy, countryEnemy);
    SaveInt(key::kCurvedWorld, curvedWorld);
}

// --- the track's resume position -----------------------------------------------------------------------------------

void Modules::SaveIndexTypeTerrain() { SaveInt(key::kIndexTypeTerrain, indexTypeTerrain); }
void Modules::SaveIndexRunTerrain() { SaveInt(key::kIndexRunTerrain, indexRunTerrain); }
// The point is saved in thousandths: 12.5 becomes "12500", and LoadRunPosition gets 12.5 back
// through ParsePoint.
void Modules::SavePointRunTerrain() { SaveText(key::kPointRunTerrain, FormatPoint(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { SaveText(key::kPointHeroTerrain, FormatPoint(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { SaveText(key::kCodeRunTerrain, listCodeTerrain); }

// Takes the current place from the track and saves it as the resume position. Both checks come
// before the first assignment, so a refused update leaves the fields and the store with the whole
// previous position.
void Modules::UpdateIndexRunTerrain() {
    const auto point = CallHook(stateHooks.getPointRunTerrain);
    if (!point) return;
    // Rounding comes before the sign test, so -0.4 counts as piece 0 while -1 is refused. A
    // negative index could not be saved usefully anyway, since LoadInt would read it back as 0.
    const int pieceIndex = RoundToInt(point->pieceIndex);
    if (pieceIndex < 0) return;  // no piece to resume from: the previous position stays
    indexTypeTerrain = RoundToInt(point->sceneIndex);
    indexRunTerrain = pieceIndex;
    pointRunTerrain = point->depth;
    pointHeroTerrain = point->heroHeight;
    listCodeTerrain = point->pieceCodes;
    // The five parts describe one place on the track, so they land together.
    SaveBatch batch;
    // These writers read the fields, so the assignments above have to be finished first.
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

// --- free-reward stamps --------------------------------------------------------------------------------------------

void Modules::SaveNewDateTime(const std::string& firstSave) {
    DateParts now = LocalParts(engine::Clock::Now());
    // The pointers lead into the local `now`, which must therefore outlive them and cannot be
    // const.
    const auto fields = now.Fields();
    // The order of Fields must match that of kDateParts, as one index walks both. With the prefix
    // "GetKey", index 0 writes the year under "GetKeyYear".
    for (size_t i = 0; i < fields.size(); ++i) SaveLoadData::Store().SetInt(firstSave + key::kDateParts[i], *fields[i]);
    // One flush commits the six parts, so a stamp is not left half old and half new.
    SaveLoadData::FlushStore();
}

engine::SystemTime Modules::LoadOldDateTime(const std::string& firstSave) {
    const engine::SystemTime now = engine::Clock::Now();
    // The stamp starts as the current time, and each part that is not stored keeps its current
    // value. With no stamp at all, the result is therefore now, cut to the whole second.
    DateParts stamp = LocalParts(now);
    const auto fields = stamp.Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = SaveLoadData::LoadPlainInt(firstSave + key::kDateParts[i], *fields[i]);
    // Stored parts that form no date, such as 31 February, also give the current time.
    return LocalTime(stamp).value_or(now);
}

}  // namespace quorvane
