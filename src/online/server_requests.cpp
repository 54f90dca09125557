/*
 * Turns player values and query settings into the form fields of a ServerRequest; nothing is sent
 * from here. ScorePost and ContestScorePost share PlayerFields and differ in the name of one
 * field. The board requests choose their list by order and, where needed, a country or a score
 * range. Apart from BundleVersionRequest, the builders leave `post` and `timeout` at their
 * defaults, so they describe form posts.
 */
#include "online/server_requests.h"

#include <cmath>

#include "online/leaderboard_row.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/saved_keys.h"
#include "state/state_hooks.h"

namespace quorvane {
namespace {

std::string OrNone(const std::string& value) { return value.empty() ? std::string(kNone) : value; }

engine::FormFields PlayerFields(const PlayerRecord& player, const char* boardField) {
    return {{"table", servertable::kUsers},
            {"idUser", player.device},
            {"name", player.name},
            {"avatar", OrNone(player.avatar)},
            {"score", RoundedScore(player.score)},
            {boardField, RoundedScore(player.boardScore)},
            {"country", OrNone(player.country)},
            {"win", "0"},
            {"lose", "0"},
            {"fail", "0"}};
}

struct BandBounds {
    const char* min;
    const char* max;  ///< Null for the top band.
};

// The bounds are text because they go straight into form fields. Neighbouring bands share an edge:
// 1000000 is the upper bound of Gold and the lower bound of Diamond.
BandBounds BoundsOf(ScoreBand band) {
    switch (band) {
        case ScoreBand::Legendary:
            return {"10000000", nullptr};
        case ScoreBand::Diamond:
            return {"1000000", "10000000"};
        case ScoreBand::Gold:
            return {"500000", "1000000"};
        case ScoreBand::Silver:
            return {"100000", "500000"};
    }
    // Reached just for a value outside the enumerators, which then reads as Silver.
    return {"100000", "500000"};
}

}  // namespace

std::string RoundedScore(float score) {
    // The default rounding mode rounds halves to even.
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(score))));
}

std::string DeviceIdentifier() { return CallHook(stateHooks.deviceIdentifier); }

std::string StoredCountryCode() { return OrNone(SaveLoadData::LoadData(savekey::kCodeCountry, true)); }

PlayerRecord CurrentPlayer() {
    PlayerRecord player;
    player.device = DeviceIdentifier();
    player.name = Modules::fbName;
    // A saved name can be empty or the literal kNone text; both count as no name and get the text
    // for the current language.
    if (player.name.empty() || player.name == kNone)
        player.name = CallHook(stateHooks.noNameText, Modules::indexLanguage);
    player.avatar = Modules::fbLinkAvatar;
    player.score = Modules::totalScore;
    // For ContestScorePost the caller has to replace this with the contest best, or the week's
    // score goes out as "scoreDoge".
    player.boardScore = Modules::totalScoreWeek;
    player.country = StoredCountryCode();
    return player;
}

ServerRequest ScorePost(const std::string& url, const PlayerRecord& player) {
    return {url, PlayerFields(player, "scoreWeek")};
}

ServerRequest ContestScorePost(const std::string& url, const PlayerRecord& player) {
    return {url, PlayerFields(player, "scoreDoge")};
}

ServerRequest WorldBoardRequest(const std::string& url, const std::string& limit) {
    return {url, {{"table", servertable::kUsers}, {"limit", limit}, {"order", "ScoreWeek"}}};
}

ServerRequest CountryBoardRequest(const std::string& url, const std::string& limit, const std::string& country) {
    return {url,
            {{"table", servertable::kUsers}, {"limit", limit}, {"country", OrNone(country)}, {"order", "ScoreWeek"}}};
}

ServerRequest ContestBoardRequest(const std::string& url, const std::string& limit) {
    return {url, {{"table", servertable::kUsers}, {"limit", limit}, {"order", "ScoreDoge"}}};
}

ServerRequest BandBoardRequest(const std::string& url, const std::string& limit, ScoreBand band) {
    const BandBounds bounds = BoundsOf(band);
    ServerRequest request{
        url, {{"table", servertable::kUsers}, {"limit", limit}, {"order", "Score"}, {"minScore", bounds.min}}};
    // The null check is needed because a string can't be built from a null pointer; Legendary
    // therefore sends "minScore" 10000000 and no "maxScore".
    if (bounds.max) request.fields.emplace_back("maxScore", bounds.max);
    return request;
}

ServerRequest WeeklyTopRequest(const std::string& url, const std::string& device) {
    return {url, {{"table", servertable::kWeeklyReward}, {"myID", device}}};
}

ServerRequest TopUpdateRequest(const std::string& url, const std::string& week, const std::string& ids,
                               const std::string& flags) {
    ServerRequest request{url, {{"table", servertable::kWeeklyReward}}};
    // An empty value leaves its field out instead of sending it blank: with just `ids` set, the
    // form holds "table" and "idtoper".
    if (!week.empty()) request.fields.emplace_back("week", week);
    if (!ids.empty()) request.fields.emplace_back("idtoper", ids);
    if (!flags.empty()) request.fields.emplace_back("sttoper", flags);
    return request;
}

ServerRequest LikeRequest(const std::string& url, const std::string& userId, bool add) {
    return {url, {{"table", servertable::kUsers}, {"id", userId}, {"like", add ? "add" : "rem"}}};
}

ServerRequest MissionRequest(const std::string& url) { return {url, {{"table", servertable::kMissions}}}; }

ServerRequest ChallengeRequest(const std::string& url) { return {url, {{"table", servertable::kChallenge}}}; }

ServerRequest StoreLinkRequest(const std::string& url, const std::string& index) { return {url, {{"index", index}}}; }

ServerRequest BundleVersionRequest(const std::string& url) { return {url, {}, false, kBundleVersionTimeout}; }

}  // namespace quorvane
