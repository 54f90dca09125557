#pragma once
/// Every key of the saved game, in one place. Verified keys (value plus enciphered copy) first, then the plain
/// ones. Formats: an int as decimal text; a list as its entries joined by ";"; a point of the resume position as
/// value x 1000 rounded, with a leading "-" when negative; a day as "day;month;year".
namespace quorvane::savekey {

// Totals.
inline constexpr const char* kScore = "SaveScore";
inline constexpr const char* kCoin = "SaveCoin";
inline constexpr const char* kKey = "SaveKey";
inline constexpr const char* kSkis = "SaveSkis";
inline constexpr const char* kHeadStart = "SaveHeadStart";
inline constexpr const char* kScoreBooster = "SaveScoreBooster";
inline constexpr const char* kSpinWheel = "SaveSpinWheel";
inline constexpr const char* kBuyDoubleCoin = "SaveBuyDoubleCoin";
inline constexpr const char* kBuyStarterPack = "SaveBuyStarterPack";
// Equipped codes.
inline constexpr const char* kBodyHero = "SaveBodyHero";
inline constexpr const char* kSkisHero = "SaveSkisHero";
inline constexpr const char* kJetpackHero = "SaveJetpackHero";
inline constexpr const char* kBoatHero = "SaveBoatHero";
// Upgrade levels.
inline constexpr const char* kLevelRocket = "SaveLevelRocket";
inline constexpr const char* kLevelPower = "SaveLevelPower";
inline constexpr const char* kLevelMagnet = "SaveLevelMagnet";
inline constexpr const char* kLevelXPoint = "SaveLevelXPoint";
inline constexpr const char* kLevelCable = "SaveLevelCable";
inline constexpr const char* kLevelJetBall = "SaveLevelJetBall";
inline constexpr const char* kLevelSkis = "SaveLevelSkis";
inline constexpr const char* kLevelDouble = "SaveLevelDouble";
// Owned and trial lists.
inline constexpr const char* kHeroUnlock = "SaveHeroUnlock";
inline constexpr const char* kSkisUnlock = "SaveSkisUnlock";
inline constexpr const char* kJetpackUnlock = "SaveJetpackUnlock";
inline constexpr const char* kBoatUnlock = "SaveBoatUnlock";
inline constexpr const char* kHeroTrial = "SaveHeroTrial";
inline constexpr const char* kSkisTrial = "SaveSkisTrial";
inline constexpr const char* kJetpackTrial = "SaveJetpackTrial";
inline constexpr const char* kBoatTrial = "SaveBoatTrial";
inline constexpr const char* kIDLike = "SaveIDLike";
inline constexpr const char* kBonusFacebook = "SaveBonusFacebook";
// Settings.
inline constexpr const char* kCheckLanguage = "SaveCheckLanguage";
inline constexpr const char* kSetLanguage = "SaveSetLanguage";
inline constexpr const char* kSetVolumeBG = "SaveSetVolumeBG";
inline constexpr const char* kSetVolumeAT = "SaveSetVolumeAT";
inline constexpr const char* kReducedEffect = "SaveReducedEffect";
inline constexpr const char* kSkyEffect = "SaveSkyEffect";
inline constexpr const char* kSensitivity = "SaveSensitivity";
inline constexpr const char* kCountryEnemy = "SaveCountryEnemy";
inline constexpr const char* kCurvedWorld = "SaveCurvedWorld";
inline constexpr const char* kRateGame = "SaveRateGame";
inline constexpr const char* kCheckInviteFB = "SaveCheckInviteFB";
// The track's resume position.
inline constexpr const char* kIndexTypeTerrain = "SaveIndexTypeTerrain";
inline constexpr const char* kIndexRunTerrain = "SaveIndexRunTerrain";
inline constexpr const char* kPointRunTerrain = "SavePointRunTerrain";
inline constexpr const char* kPointHeroTerrain = "SavePointHeroTerrain";
inline constexpr const char* kCodeRunTerrain = "SaveCodeRunTerrain";
// Progress.
inline constexpr const char* kGameGuide = "SaveGameGuide";
inline constexpr const char* kOldDay = "SaveOldDay";
inline constexpr const char* kDataMissions = "SaveDataMissions";
inline constexpr const char* kDataChallenge = "SaveDataChallenge";
inline constexpr const char* kDataMissionsOld = "SaveDataMissionsOld";
inline constexpr const char* kDataChallengeOld = "SaveDataChallengeOld";
inline constexpr const char* kBonusWinFirst = "SaveBonusWinFirst";
// Written and read by other parts of the game.
inline constexpr const char* kCodeCountry = "CodeCountry";  ///< The player's country code, or "Null".
inline constexpr const char* kTaskPage = "SaveTaskPage";    ///< The current task page.
inline constexpr const char* kTaskList = "SaveTaskList";    ///< Its ten done flags.
inline constexpr const char* kTaskPrefix = "SaveTask";      ///< Followed by a task number: its counter.

// Plain keys (integers, no copy).
inline constexpr const char* kVersionCode = "SaveVersionCode";
inline constexpr const char* kShowDownBoat = "ShowDownBoat";
inline constexpr const char* kTotalUseGame = "SaveTotalUseGame";  ///< Launch counter.
inline constexpr const char* kBootGame = "SaveBootGame";          ///< 1 after the boot page's permission step.
inline constexpr const char* kAssetVersion = "AssetVersion";      ///< Version of the cached piece bundle.
inline constexpr const char* kRate = "rate";                      ///< Count of application quits.
inline constexpr const char* kUserRated = "userRated";            ///< Present once the player pressed rate.
/// Prefixes of the free-reward stamps, each followed by one of `kDateParts`.
inline constexpr const char* kFreeKeysStamp = "GetKey";
inline constexpr const char* kFreeSkisStamp = "GetSkis";
inline constexpr const char* kDateParts[] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};

}  // namespace quorvane::savekey
