/*
 * Turns the game's global state into text and back by field name. One conversion template,
 * specialised by type, writes a value as text and parses text into it, and a table built on first
 * use ties each name to a pair of closures over the live variable. A lookup finds the name and
 * calls one closure, so reads give the value of that moment and writes take effect at once. A
 * refused text leaves the variable as it was, because parsing goes to a local value first. The
 * table only holds pointers and names, and nothing here locks, so threads sharing these fields
 * need their own agreement.
 */
#include "state/modules_reflection.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <type_traits>

#include <fmt/format.h>

#include "state/modules.h"

namespace quorvane {
namespace {

// --- text forms by type ----------------------------------------------------------------------------------------

template <class T>
struct FieldText;

// Numbers other than bool, which has its own words below. Text is read without regard to locale,
// so the decimal mark is a point on every system.
template <class N>
requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) struct FieldText<N> {
    static std::string Get(const N& v) { return fmt::format("{}", v); }
    static bool Set(std::string_view text, N& v) {
        // Parsing into a local keeps the old value of v when the text turns out to be bad.
        N parsed{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be consumed. For an int, "12" passes, but "12a" and "1.5" stop early
        // and are refused. Empty text, leading spaces, a leading plus sign and numbers too large
        // for the type are refused too.
        if (error != std::errc() || end != text.data() + text.size()) return false;
        v = parsed;
        return true;
    }
};

// Reading accepts four exact spellings, while writing uses only the two words, so a field set with
// "1" reads back as "true".
template <>
struct FieldText<bool> {
    static std::string Get(const bool& v) { return v ? "true" : "false"; }
    static bool Set(std::string_view text, bool& v) {
        const bool on = text == "true" || text == "1";
        // Reached with on false, either for a proper "false" or "0" or for an unknown word.
        // Without this test "yes", "True" or empty text would quietly switch the field off.
        if (!on && text != "false" && text != "0") return false;
        v = on;
        return true;
    }
};

// Text is taken verbatim, with no trimming or quoting, so setting cannot be refused and empty text
// gives an empty string.
template <>
struct FieldText<std::string> {
    static std::string Get(const std::string& v) { return v; }
    static bool Set(std::string_view text, std::string& v) {
        v = text;
        return true;
    }
};

// An enumerator's number is used as the index into its name list. The enumerators therefore have
// to count up from 0 without gaps, in the order of the names; inserting one in only one of the two
// places shifts the names of those after it.
template <class E>
requires std::is_enum_v<E>
struct FieldText<E> {
    static std::string Get(const E& v) {
        // The unsigned cast lets one comparison cover both ends: a negative value becomes a huge
        // index and falls through to the plain number.
        const auto i = static_cast<size_t>(v);
        if (i < std::size(engine::EnumNames<E>::names)) return engine::EnumNames<E>::names[i];
        return std::to_string(static_cast<int>(v));
    }
    static bool Set(std::string_view text, E& v) {
        const auto& names = engine::EnumNames<E>::names;
        // The match is by content and case-sensitive. Names are tried before numbers.
        const auto named = std::find(std::begin(names), std::end(names), text);
        if (named != std::end(names)) {
            v = static_cast<E>(named - std::begin(names));
            return true;
        }
        int number = 0;
        // The number form is limited to values that have a name. With three names, "2" is accepted
        // and "3" is refused, so a number written by Get for a value outside the list does not
        // read back.
        if (!FieldText<int>::Set(text, number) || number < 0 || number >= static_cast<int>(std::size(names)))
            return false;
        v = static_cast<E>(number);
        return true;
    }
};

/// Lists, pairs and colours: their elements' text joined by a separator.
template <class T>
std::string JoinElements(const T& values, size_t count, char separator) {
    // The count is a parameter because this serves both vectors and glm's fixed-size types, whose
    // count is their dimension. The element type is taken from values[0] inside decltype, which is
    // not evaluated, so an empty list is fine and gives empty text.
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        // Writing the separator before all but the first element leaves none at the end, where
        // SplitElements would read one more, empty element.
        if (i > 0) out.push_back(separator);
        out += FieldText<std::decay_t<decltype(values[0])>>::Get(values[i]);
    }
    return out;
}

// The pieces are views into text and are valid only as long as the characters behind it.
std::vector<std::string_view> SplitElements(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    // Empty text means no elements, not one empty element; this is how an empty list survives
    // being written and read.
    if (text.empty()) return out;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For "a;b" the first round has start 0 and end 1 and gives "a"; the second has start 2
        // and finds no separator. Then end - start is a very large count, which substr cuts to the
        // remaining text, "b". Neighbouring separators give an empty piece between them.
        out.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

// Setting replaces the whole list; it does not append. Elements use their own type's rules, so an
// empty piece is a valid string but makes a list of numbers fail.
template <class V>
struct FieldText<std::vector<V>> {
    static std::string Get(const std::vector<V>& v) { return JoinElements(v, v.size(), ';'); }
    static bool Set(std::string_view text, std::vector<V>& v) {
        // The list is built aside and moved in only when all pieces have parsed. "5;x" for a list
        // of floats thus leaves the old list whole instead of cutting it to one entry.
        std::vector<V> parsed;
        for (auto piece : SplitElements(text, ';'))
            if (!FieldText<V>::Set(piece, parsed.emplace_back())) return false;
        v = std::move(parsed);
        return true;
    }
};

// One specialisation covers float vectors of any dimension, and so the pairs and colours of the
// state.
template <glm::length_t L>
struct FieldText<glm::vec<L, float, glm::defaultp>> {
    using Vec = glm::vec<L, float, glm::defaultp>;
    static std::string Get(const Vec& v) { return JoinElements(v, L, ','); }
    static bool Set(std::string_view text, Vec& v) {
        const auto pieces = SplitElements(text, ',');
        // The count has to match exactly: for a pair "22,26" is accepted, while "22" and "22,26,1"
        // are refused, so no component is filled in by default.
        if (pieces.size() != static_cast<size_t>(L)) return false;
        Vec parsed{};
        for (glm::length_t i = 0; i < L; ++i)
            if (!FieldText<float>::Set(pieces[static_cast<size_t>(i)], parsed[i])) return false;
        v = parsed;
        return true;
    }
};

// --- the table -----------------------------------------------------------------------------------------------------

struct FieldAccess {
    // Reads the variable when called, not when the table is built.
    std::function<std::string()> get;
    // Returns false when the text does not fit the type.
    std::function<bool(std::string_view)> set;
};

// The map finds an entry and the vector keeps the order of registration, which the sorted map
// would lose. Whatever adds to one has to add to the other. The transparent comparison lets a
// string_view be looked up without first building a string.
struct FieldTable {
    std::map<std::string, FieldAccess, std::less<>> byName;
    std::vector<std::string> names;
};

// T is deduced from the pointer and selects the conversion; a type without a FieldText
// specialisation does not compile. The closures keep the bare pointer, so field must outlive the
// table, as static members do. No range is checked beyond that of the type.
template <class T>
void Add(FieldTable& t, const char* name, T* field) {
    t.byName[name] = {[field] { return FieldText<T>::Get(*field); },
                      [field](std::string_view text) { return FieldText<T>::Set(text, *field); }};
    // Names are not checked for duplicates: a second use would replace the map entry yet list the
    // name twice.
    t.names.emplace_back(name);
}

// This entry reads by conversion to int and writes by assignment on Modules::distanceEnemy itself,
// so whatever rule the property applies there also holds for text access. The similarly spelled
// distanEnemy is a separate entry made with Add.
void AddChaserDistance(FieldTable& t) {
    t.byName["distanceEnemy"] = {[] { return std::to_string(int(Modules::distanceEnemy)); },
                                 [](std::string_view text) {
                                     // Parsed to a local first, so that bad text does not reach
                                     // the property's assignment.
                                     int value = 0;
                                     if (!FieldText<int>::Set(text, value)) return false;
                                     Modules::distanceEnemy = value;
                                     return true;
                                 }};
    t.names.emplace_back("distanceEnemy");
}

// The order of the calls is the order in which names are listed. The name is a literal written
// beside the member, and the compiler does not compare the two, so a renamed member needs both
// changed.
FieldTable BuildTable() {
    FieldTable t;
    // Settings.
    Add(t, "indexLanguage", &Modules::indexLanguage);
    Add(t, "autoCheckLang", &Modules::autoCheckLang);
    Add(t, "volumeBackground", &Modules::volumeBackground);
    Add(t, "volumeAction", &Modules::volumeAction);
    Add(t, "reducedEffect", &Modules::reducedEffect);
    Add(t, "skyEffect", &Modules::skyEffect);
    Add(t, "valueSensitivity", &Modules::valueSensitivity);
    Add(t, "countryEnemy", &Modules::countryEnemy);
    Add(t, "curvedWorld", &Modules::curvedWorld);
    Add(t, "clickRate", &Modules::clickRate);
    Add(t, "gameGuide", &Modules::gameGuide);
    Add(t, "showDownBoat", &Modules::showDownBoat);
    Add(t, "totalUseGame", &Modules::totalUseGame);
    Add(t, "versionCode", &Modules::versionCode);
    Add(t, "stepGuide", &Modules::stepGuide);
    // Currencies and totals.
    Add(t, "totalCoin", &Modules::totalCoin);
    Add(t, "totalKey", &Modules::totalKey);
    Add(t, "totalSkis", &Modules::totalSkis);
    Add(t, "totalScoreBooster", &Modules::totalScoreBooster);
    Add(t, "totalHeadStart", &Modules::totalHeadStart);
    Add(t, "totalWheelSpin", &Modules::totalWheelSpin);
    Add(t, "totalMysteryBox", &Modules::totalMysteryBox);
    Add(t, "totalScratchCard", &Modules::totalScratchCard);
    Add(t, "totalScore", &Modules::totalScore);
    Add(t, "totalScoreWeek", &Modules::totalScoreWeek);
    Add(t, "totalScoreDoge", &Modules::totalScoreDoge);
    Add(t, "totalScoreNow", &Modules::totalScoreNow);
    Add(t, "maxHoverboard", &Modules::maxHoverboard);
    Add(t, "maxHeadstart", &Modules::maxHeadstart);
    Add(t, "maxScorebooster", &Modules::maxScorebooster);
    Add(t, "maxUseScorebooster", &Modules::maxUseScorebooster);
    Add(t, "buyDoubleCoins", &Modules::buyDoubleCoins);
    Add(t, "buyStarterPack", &Modules::buyStarterPack);
    Add(t, "bonusFirst", &Modules::bonusFirst);
    Add(t, "bonusWin", &Modules::bonusWin);
    Add(t, "totalWin", &Modules::totalWin);
    Add(t, "coinBonusInvite", &Modules::coinBonusInvite);
    Add(t, "coinMaxInvite", &Modules::coinMaxInvite);
    Add(t, "bonusFacebook", &Modules::bonusFacebook);
    Add(t, "allowHoverbike", &Modules::allowHoverbike);
    // Items.
    Add(t, "codeHeroUse", &Modules::codeHeroUse);
    // Codes are strings, so their leading zeros are kept: "003" is stored as "003", not as 3.
    Add(t, "codeSkisUse", &Modules::codeSkisUse);
    Add(t, "codeJetpackUse", &Modules::codeJetpackUse);
    Add(t, "codeBoatUse", &Modules::codeBoatUse);
    Add(t, "codeHeroTrying", &Modules::codeHeroTrying);
    Add(t, "codeSkisTrying", &Modules::codeSkisTrying);
    Add(t, "codeJetpackTrying", &Modules::codeJetpackTrying);
    Add(t, "codeBoatTrying", &Modules::codeBoatTrying);
    Add(t, "listHeroUnlock", &Modules::listHeroUnlock);
    Add(t, "listSkisUnlock", &Modules::listSkisUnlock);
    Add(t, "listJetpackUnlock", &Modules::listJetpackUnlock);
    Add(t, "listBoatUnlock", &Modules::listBoatUnlock);
    // A new text replaces the "xxx" filler as well, so it has to be given again, as in "xxx;002".
    Add(t, "listHeroTrial", &Modules::listHeroTrial);
    Add(t, "listSkisTrial", &Modules::listSkisTrial);
    Add(t, "listJetpackTrial", &Modules::listJetpackTrial);
    Add(t, "listBoatTrial", &Modules::listBoatTrial);
    Add(t, "listIDSkisHover", &Modules::listIDSkisHover);
    Add(t, "codeSkisReward", &Modules::codeSkisReward);
    Add(t, "codeHeroReward", &Modules::codeHeroReward);
    // Power-ups.
    Add(t, "levelUpgradePower", &Modules::levelUpgradePower);
    Add(t, "levelUpgradeMagnet", &Modules::levelUpgradeMagnet);
    Add(t, "levelUpgradeRocket", &Modules::levelUpgradeRocket);
    Add(t, "levelUpgradeXPoint", &Modules::levelUpgradeXPoint);
    Add(t, "levelUpgradeCable", &Modules::levelUpgradeCable);
    Add(t, "levelUpgradeSkis", &Modules::levelUpgradeSkis);
    Add(t, "levelUpgradeJetBall", &Modules::levelUpgradeJetBall);
    Add(t, "levelUpgradeDouble", &Modules::levelUpgradeDouble);
    // This limit is not applied to the levels above: setting a level to 12 stores 12 even while
    // the limit is 10.
    Add(t, "maxLevelItem", &Modules::maxLevelItem);
    Add(t, "timeUsePower", &Modules::timeUsePower);
    Add(t, "timeUseMagnet", &Modules::timeUseMagnet);
    Add(t, "timeUseRocket", &Modules::timeUseRocket);
    Add(t, "timeUseXPoint", &Modules::timeUseXPoint);
    Add(t, "timeUseCable", &Modules::timeUseCable);
    Add(t, "timeUseJetBall", &Modules::timeUseJetBall);
    Add(t, "timeUseDouble", &Modules::timeUseDouble);
    Add(t, "timeUseSkis", &Modules::timeUseSkis);
    Add(t, "timeAddPerLevel", &Modules::timeAddPerLevel);
    // The current run.
    Add(t, "statusGame", &Modules::statusGame);
    // Setting an entry only assigns the variable; code that depends on it sees the change when it
    // next reads it.
    Add(t, "coinPlayer", &Modules::coinPlayer);
    Add(t, "scorePlayer", &Modules::scorePlayer);
    Add(t, "timePlayer", &Modules::timePlayer);
    Add(t, "xPointPlayer", &Modules::xPointPlayer);
    Add(t, "xPointSecretBox", &Modules::xPointSecretBox);
    Add(t, "countScoreUse", &Modules::countScoreUse);
    Add(t, "xDiamondSecretBox", &Modules::xDiamondSecretBox);
    Add(t, "useHoverSecretBox", &Modules::useHoverSecretBox);
    Add(t, "timeSaveMe", &Modules::timeSaveMe);
    Add(t, "timeSaveMeAllow", &Modules::timeSaveMeAllow);
    Add(t, "timeSaveMeLatest", &Modules::timeSaveMeLatest);
    Add(t, "useSkis", &Modules::useSkis);
    Add(t, "usePower", &Modules::usePower);
    Add(t, "useMagnet", &Modules::useMagnet);
    Add(t, "useRocket", &Modules::useRocket);
    Add(t, "useJumper", &Modules::useJumper);
    Add(t, "useXPoint", &Modules::useXPoint);
    Add(t, "useCable", &Modules::useCable);
    Add(t, "useJetBall", &Modules::useJetBall);
    Add(t, "useBonus", &Modules::useBonus);
    Add(t, "useTemple", &Modules::useTemple);
    Add(t, "useDouble", &Modules::useDouble);
    Add(t, "useBoat", &Modules::useBoat);
    Add(t, "useTakeBag", &Modules::useTakeBag);
    Add(t, "allowUseHoverbike", &Modules::allowUseHoverbike);
    Add(t, "lockControll", &Modules::lockControll);
    Add(t, "startBonusRoad", &Modules::startBonusRoad);
    Add(t, "runAffterDownBonus", &Modules::runAffterDownBonus);
    Add(t, "runGameOverEffect", &Modules::runGameOverEffect);
    Add(t, "getPointFirst", &Modules::getPointFirst);
    Add(t, "effectBonusCard", &Modules::effectBonusCard);
    Add(t, "useSkisAfterBuy", &Modules::useSkisAfterBuy);
    Add(t, "reloadItemBuy", &Modules::reloadItemBuy);
    Add(t, "underBridge", &Modules::underBridge);
    Add(t, "showScorePlay", &Modules::showScorePlay);
    Add(t, "autoTapPlay", &Modules::autoTapPlay);
    Add(t, "winRunning", &Modules::winRunning);
    Add(t, "playDogecoinMode", &Modules::playDogecoinMode);
    Add(t, "oldTypeMessage", &Modules::oldTypeMessage);
    Add(t, "runTimeShowAdsSaveMe", &Modules::runTimeShowAdsSaveMe);
    Add(t, "distanEnemy", &Modules::distanEnemy);
    Add(t, "timeFarEnemy", &Modules::timeFarEnemy);
    // Speeds and ranges.
    Add(t, "speedGame", &Modules::speedGame);
    Add(t, "maxSpeedGame", &Modules::maxSpeedGame);
    Add(t, "maxSpeedOrigin", &Modules::maxSpeedOrigin);
    Add(t, "speedGameNow", &Modules::speedGameNow);
    Add(t, "moreSpeedAni", &Modules::moreSpeedAni);
    Add(t, "maxSpeedAni", &Modules::maxSpeedAni);
    Add(t, "speedSlowCollider", &Modules::speedSlowCollider);
    Add(t, "speedAddUseRocket", &Modules::speedAddUseRocket);
    Add(t, "speedAddMoreUse", &Modules::speedAddMoreUse);
    Add(t, "speedPercentHero", &Modules::speedPercentHero);
    Add(t, "speedPercentSkis", &Modules::speedPercentSkis);
    Add(t, "speedPercentJetpack", &Modules::speedPercentJetpack);
    Add(t, "speedBoatUp", &Modules::speedBoatUp);
    Add(t, "speedSneakerJump", &Modules::speedSneakerJump);
    Add(t, "speedBuleArrow", &Modules::speedBuleArrow);
    Add(t, "speedTempleRun", &Modules::speedTempleRun);
    Add(t, "speedTempleRunBefore", &Modules::speedTempleRunBefore);
    Add(t, "speedCrossroads", &Modules::speedCrossroads);
    Add(t, "rangeReborn", &Modules::rangeReborn);
    Add(t, "rangeRunObj", &Modules::rangeRunObj);
    Add(t, "rangeShowCoin", &Modules::rangeShowCoin);
    Add(t, "rangeTakeOff", &Modules::rangeTakeOff);
    Add(t, "rangeHireBack", &Modules::rangeHireBack);
    Add(t, "timeShowChest", &Modules::timeShowChest);
    Add(t, "KTCScenes", &Modules::KTCScenes);
    // The track.
    Add(t, "detalTerrain", &Modules::detalTerrain);
    Add(t, "moveCrossroads", &Modules::moveCrossroads);
    Add(t, "runCrossroads", &Modules::runCrossroads);
    Add(t, "leftCrossroads", &Modules::leftCrossroads);
    Add(t, "indexTypeTerrain", &Modules::indexTypeTerrain);
    Add(t, "indexRunTerrain", &Modules::indexRunTerrain);
    Add(t, "pointRunTerrain", &Modules::pointRunTerrain);
    Add(t, "pointHeroTerrain", &Modules::pointHeroTerrain);
    Add(t, "listCodeTerrain", &Modules::listCodeTerrain);
    // Daily mission, challenge and praise.
    Add(t, "newMissions", &Modules::newMissions);
    Add(t, "newChallenge", &Modules::newChallenge);
    Add(t, "dataMissionsUse", &Modules::dataMissionsUse);
    Add(t, "dataChallengeUse", &Modules::dataChallengeUse);
    Add(t, "dataMissionsNew", &Modules::dataMissionsNew);
    Add(t, "dataChallengeNew", &Modules::dataChallengeNew);
    Add(t, "dataMissionsOld", &Modules::dataMissionsOld);
    Add(t, "dataChallengeOld", &Modules::dataChallengeOld);
    Add(t, "indexItemMissions", &Modules::indexItemMissions);
    Add(t, "totalItemMissions", &Modules::totalItemMissions);
    Add(t, "runItemMissions", &Modules::runItemMissions);
    Add(t, "indexBonusMissions", &Modules::indexBonusMissions);
    Add(t, "totalBonusMissions", &Modules::totalBonusMissions);
    Add(t, "listTextRequire", &Modules::listTextRequire);
    Add(t, "listTextColect", &Modules::listTextColect);
    Add(t, "indexBonusChallenge", &Modules::indexBonusChallenge);
    Add(t, "totalBonusChallenge", &Modules::totalBonusChallenge);
    Add(t, "autoGetMissions", &Modules::autoGetMissions);
    Add(t, "autoGetChallenge", &Modules::autoGetChallenge);
    Add(t, "scoreNormalTextGood", &Modules::scoreNormalTextGood);
    Add(t, "scoreNormalTextAwesome", &Modules::scoreNormalTextAwesome);
    Add(t, "scoreNormalTextPerfect", &Modules::scoreNormalTextPerfect);
    Add(t, "scoreNormalTextExellent", &Modules::scoreNormalTextExellent);
    Add(t, "scoreBonusTextAwesome", &Modules::scoreBonusTextAwesome);
    Add(t, "scoreBonusTextPerfect", &Modules::scoreBonusTextPerfect);
    Add(t, "scoreBonusRoadRun", &Modules::scoreBonusRoadRun);
    Add(t, "mesNormalTextGood", &Modules::mesNormalTextGood);
    Add(t, "mesNormalTextAwesome", &Modules::mesNormalTextAwesome);
    Add(t, "mesNormalTextPerfect", &Modules::mesNormalTextPerfect);
    Add(t, "mesNormalTextExellent", &Modules::mesNormalTextExellent);
    Add(t, "mesBonusTextAwesome", &Modules::mesBonusTextAwesome);
    Add(t, "mesBonusTextPerfect", &Modules::mesBonusTextPerfect);
    // Identity, boards and server links.
    Add(t, "fbID", &Modules::fbID);
    Add(t, "fbName", &Modules::fbName);
    Add(t, "fbLinkAvatar", &Modules::fbLinkAvatar);
    // The rivals' avatars, names and scores are parallel lists but separate entries. Changing the
    // length of one calls for setting the other two as well.
    Add(t, "fbAvatarEnemy", &Modules::fbAvatarEnemy);
    Add(t, "fbNameEnemy", &Modules::fbNameEnemy);
    Add(t, "fbHighScore", &Modules::fbHighScore);
    Add(t, "fbHighFriend", &Modules::fbHighFriend);
    Add(t, "listIDLike", &Modules::listIDLike);
    Add(t, "scoreTop", &Modules::scoreTop);
    Add(t, "linkIconTop", &Modules::linkIconTop);
    Add(t, "codeCountryTop", &Modules::codeCountryTop);
    Add(t, "typeWeekReward", &Modules::typeWeekReward);
    Add(t, "lastWeek", &Modules::lastWeek);
    // One string that happens to contain commas, not a list: it is stored as given, without any
    // check that three parts are present. The claim flags below work alike.
    Add(t, "idGetReward", &Modules::idGetReward);
    Add(t, "statusGetReward", &Modules::statusGetReward);
    Add(t, "myIDDB", &Modules::myIDDB);
    Add(t, "maxListRank", &Modules::maxListRank);
    // Four numbers on a scale of 0 to 1, as in "0.5,0.5,0.5,1"; leaving out the last one is
    // refused.
    Add(t, "colorListLine", &Modules::colorListLine);
    // Each link is a complete address with its own entry, so setting one does not move the others
    // to another server.
    Add(t, "linkLoadData", &Modules::linkLoadData);
    Add(t, "linkVersionData", &Modules::linkVersionData);
    Add(t, "linkPost", &Modules::linkPost);
    Add(t, "linkLike", &Modules::linkLike);
    Add(t, "linkPostTop", &Modules::linkPostTop);
    Add(t, "linkPostDCScore", &Modules::linkPostDCScore);
    Add(t, "linkGet", &Modules::linkGet);
    Add(t, "linkGetRank", &Modules::linkGetRank);
    Add(t, "linkGetCountry", &Modules::linkGetCountry);
    Add(t, "linkGetMissions", &Modules::linkGetMissions);
    Add(t, "linkGetChallenge", &Modules::linkGetChallenge);
    Add(t, "linkGetTop", &Modules::linkGetTop);
    Add(t, "linkGetDCScore", &Modules::linkGetDCScore);
    Add(t, "linkAvatarNull", &Modules::linkAvatarNull);
    Add(t, "linkChange", &Modules::linkChange);
    Add(t, "linkStoreGame", &Modules::linkStoreGame);
    Add(t, "linkStoreNow", &Modules::linkStoreNow);
    Add(t, "requestTime", &Modules::requestTime);
    Add(t, "maxTime", &Modules::maxTime);
    // Page routing and adverts.
    Add(t, "nextPageOpenBox", &Modules::nextPageOpenBox);
    Add(t, "nextPageOpenBoxOld", &Modules::nextPageOpenBoxOld);
    Add(t, "nextPageWheelSpin", &Modules::nextPageWheelSpin);
    Add(t, "nextPageScratchCard", &Modules::nextPageScratchCard);
    Add(t, "nextPageScratchCardOld", &Modules::nextPageScratchCardOld);
    Add(t, "itemBonusViewAds", &Modules::itemBonusViewAds);
    Add(t, "numberSkisBonus", &Modules::numberSkisBonus);
    Add(t, "numberKeyBonus", &Modules::numberKeyBonus);
    Add(t, "timeShowInterstitial", &Modules::timeShowInterstitial);
    Add(t, "runTimeShowInterstitial", &Modules::runTimeShowInterstitial);
    // Sound.
    Add(t, "minPitchCoin", &Modules::minPitchCoin);
    Add(t, "maxPitchCoin", &Modules::maxPitchCoin);
    Add(t, "numChangePith", &Modules::numChangePith);
    Add(t, "pitchCoin", &Modules::pitchCoin);
    Add(t, "oldTime", &Modules::oldTime);
    Add(t, "oldTimePlayCoin", &Modules::oldTimePlayCoin);
    // Environment and drones.
    Add(t, "colorBGChangeMap", &Modules::colorBGChangeMap);
    Add(t, "colorFogNormal", &Modules::colorFogNormal);
    Add(t, "colorFogTemple", &Modules::colorFogTemple);
    Add(t, "distanceFogTempleX", &Modules::distanceFogTempleX);
    Add(t, "distanceFogTempleY", &Modules::distanceFogTempleY);
    Add(t, "distanceFoxMaxX", &Modules::distanceFoxMaxX);
    Add(t, "distanceFoxMaxY", &Modules::distanceFoxMaxY);
    Add(t, "flyCamGoOut", &Modules::flyCamGoOut);
    Add(t, "flyCamCatch", &Modules::flyCamCatch);
    // Added last, so distanceEnemy closes the list of names.
    AddChaserDistance(t);
    return t;
}

// A local static is built once, on the first call, even if several threads arrive together. It
// also spares callers from depending on the order in which source files initialise their globals.
const FieldTable& Table() {
    static const FieldTable table = BuildTable();
    return table;
}

}  // namespace

// When the name is unknown, out keeps its former content, so the result has to be checked before
// out is used.
bool GetModulesField(std::string_view name, std::string& out) {
    const auto it = Table().byName.find(name);
    if (it == Table().byName.end()) return false;
    out = it->second.get();
    return true;
}

bool SetModulesField(std::string_view name, std::string_view text) {
    const auto it = Table().byName.find(name);
    // The end check must come first, since it keeps the iterator from being followed when the name
    // is unknown. Both causes of false look alike here; GetModulesField tells them apart, as it
    // fails only for an unknown name.
    return it != Table().byName.end() && it->second.set(text);
}

// The reference points into the static table and stays valid while the program runs.
const std::vector<std::string>& ModulesFieldNames() { return Table().names; }

}  // namespace quorvane
