/*
 * Runs the exchange with the game server at each reset and leaves the results in Modules.
 * CallStart sends the weekly top request and the score post; named timers check statusPost each
 * second and, once it is true, start the leader and rival fetches. Each member routine notes the
 * generation before it waits and drops its reply if a newer CallStart has raised it. The free
 * functions at the end turn replies into global state and id lists, and send the posts that need
 * no component.
 */
#include "online/load_list_enemy.h"

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"
#include "online/leaderboard_row.h"
#include "online/server_requests.h"
#include "online/weekly_reward.h"
#include "state/modules.h"

namespace quorvane {
namespace {

constexpr const char* kWaitTop = "PostScoreTop";
constexpr const char* kWaitWorld = "PostScoreWorld";
constexpr float kPostCheckPeriod = 1;
constexpr const char* kLeaderLimit = "3";
constexpr int kTopPlaces = 3;

// In order of creation, so Current falls back to the newest instance. OnDestroy must take each one
// out, or Current could return a dead pointer.
std::vector<LoadListEnemy*>& LiveInstances() {
    static std::vector<LoadListEnemy*> instances;
    return instances;
}

}  // namespace

void LoadListEnemy::Describe(engine::Fields<LoadListEnemy>& fields) {
    fields.Value("statusPost", &LoadListEnemy::statusPost);
}

void LoadListEnemy::OnCreate() { LiveInstances().push_back(this); }

void LoadListEnemy::OnDestroy() { std::erase(LiveInstances(), this); }

LoadListEnemy* LoadListEnemy::Current() {
    if (engine::Node* resources = Modules::listResources.Get())
        if (auto* own = resources->Get<LoadListEnemy>()) return own;
    return LiveInstances().empty() ? nullptr : LiveInstances().back();
}

engine::HttpClient* LoadListEnemy::Client() const { return GetWorld().Service<engine::HttpClient>(); }

PollSettings LoadListEnemy::Poll() const { return {Modules::requestTime, Modules::maxTime}; }

void LoadListEnemy::CallStart() {
    // Raised before the routines start, so they note the new number. The flag is cleared before
    // PostScoreTop as well: a true left from the last reset would start the fetch ahead of this
    // reset's post.
    ++generation;
    CancelTimer(kWaitTop);
    CancelTimer(kWaitWorld);
    statusPost = false;
    Modules::fbAvatarEnemy.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    StartRoutine(GetWeekReward());
    StartRoutine(PostScore());
    PostScoreTop();
    if (Modules::countryEnemy == 1) PostScoreWorld();
}

void LoadListEnemy::PostScoreTop() {
    if (statusPost) {
        StartRoutine(GetScoreTop());
        return;
    }
    // Waits under a fixed name, so CallStart can cancel a chain still waiting; without that two
    // chains could each start a fetch.
    After(kWaitTop, kPostCheckPeriod, [this] { PostScoreTop(); });
}

void LoadListEnemy::PostScoreWorld() {
    if (statusPost) {
        StartRoutine(GetScoreCountry());
        return;
    }
    After(kWaitWorld, kPostCheckPeriod, [this] { PostScoreWorld(); });
}

engine::Routine LoadListEnemy::PostScore() {
    const uint64_t mine = generation;
    const PlayerRecord player = CurrentPlayer();
    if (player.device == kNone) {
        // With nothing to post there is no answer to wait for; the flag is set by hand so the
        // waiting fetches still go ahead.
        statusPost = true;
        co_return;
    }
    std::string reply;
    co_await Exchange(Client(), ScorePost(Modules::linkPost, player), Poll(), reply);
    if (mine == generation) statusPost = reply == kReplyDone;
}

engine::Routine LoadListEnemy::GetWeekReward() {
    const uint64_t mine = generation;
    const std::string device = DeviceIdentifier();
    if (device == kNone) {
        statusPost = true;
        co_return;
    }
    std::string reply;
    co_await Exchange(Client(), WeeklyTopRequest(Modules::linkGetTop, device), Poll(), reply);
    if (mine != generation) co_return;
    const WeeklyClaim claim = TakeWeeklyTop(reply);
    if (claim.postClaim) StartRoutine(PostUpdateTopper(Client(), Modules::lastWeek, "", claim.flags));
}

engine::Routine LoadListEnemy::GetScoreTop() {
    const uint64_t mine = generation;
    std::string reply;
    co_await Exchange(Client(), WorldBoardRequest(Modules::linkGet, kLeaderLimit), Poll(), reply);
    if (mine != generation) co_return;
    const std::string ids = TakeWeekLeader(reply);
    if (!ids.empty()) StartRoutine(PostUpdateTopper(Client(), "", ids, ""));
}

engine::Routine LoadListEnemy::GetScoreCountry() {
    const uint64_t mine = generation;
    std::string reply;
    const auto request =
        CountryBoardRequest(Modules::linkGetCountry, std::to_string(Modules::maxListRank), StoredCountryCode());
    co_await Exchange(Client(), request, Poll(), reply);
    if (mine == generation) TakeRivals(reply, Modules::totalScore);
}

engine::Routine PostMainPageScore(engine::HttpClient* client, bool contest) {
    PlayerRecord player = CurrentPlayer();
    if (player.device == kNone) co_return;
    std::string reply;
    if (!contest) {
        co_await Exchange(client, ScorePost(Modules::linkPost, player), {Modules::requestTime, Modules::maxTime},
                          reply);
        co_return;
    }
    player.boardScore = Modules::totalScoreDoge;
    co_await Exchange(client, ContestScorePost(Modules::linkPostDCScore, player),
                      {Modules::requestTime, Modules::maxTime}, reply);
}

// The strings are taken by value because a coroutine keeps its parameters in its own frame:
// references could dangle once the caller's temporaries are gone during the wait.
engine::Routine PostUpdateTopper(engine::HttpClient* client, std::string week, std::string idToper,
                                 std::string stToper) {
    std::string reply;
    co_await Exchange(client, TopUpdateRequest(Modules::linkPostTop, week, idToper, stToper),
                      {Modules::requestTime, Modules::maxTime}, reply);
}

std::string TakeWeekLeader(std::string_view reply) {
    if (IsNoData(reply)) return {};
    const size_t lines = ReplyLines(reply).size();
    const auto rows = ParseBoard(reply);
    const auto rowAt = [&](int line) -> const LeaderboardRow* {
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.line == line; });
        return it == rows.end() ? nullptr : &*it;
    };
    // The line count covers raw lines, readable or not, so a reply of a single line leaves the
    // leader globals as they were, though its id is still returned.
    if (const LeaderboardRow* leader = rowAt(0); leader && lines >= 2) {
        // Clamped before the narrowing cast: a score of 3000000000 becomes 2147483647 instead of
        // wrapping.
        Modules::scoreTop = static_cast<int>(std::clamp<int64_t>(leader->boardScore, INT32_MIN, INT32_MAX));
        Modules::linkIconTop = leader->avatar;
        Modules::codeCountryTop = leader->country;
    }
    return TopThreeIds(rows);
}

std::string TopThreeIds(const std::vector<LeaderboardRow>& rows) {
    std::string ids;
    for (int place = 0; place < kTopPlaces; ++place) {
        if (place) ids += ',';
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.line == place; });
        ids += it == rows.end() ? "-1" : it->userId;
    }
    return ids;
}

void TakeRivals(std::string_view reply, float best) {
    for (const LeaderboardRow& row : ParseBoard(reply)) {
        const auto score = static_cast<float>(row.boardScore);
        // Ties stay in. The three lists grow together, so one index names one rival across them;
        // CallStart empties them, since this only appends.
        if (best > score) continue;
        Modules::fbNameEnemy.push_back(row.name);
        Modules::fbHighScore.push_back(score);
        Modules::fbAvatarEnemy.push_back(row.avatar);
    }
}

}  // namespace quorvane
