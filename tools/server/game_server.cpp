#include "game_server.h"

#include <fmt/format.h>

#include <cstdio>
#include <regex>

#include "avatar_picture.h"
#include "daily_records.h"
#include "served_files.h"

namespace quorvane::server {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kRowsFile = "rows.sqlite";
constexpr const char* kPlainText = "text/plain; charset=utf-8";

// The "table" each script expects, as the game sends it.
constexpr const char* kPlayersTable = "useKestavo";
constexpr const char* kRewardTable = "WeeklyReward";
constexpr const char* kMissionTable = "MissionsVorn";
constexpr const char* kChallengeTable = "ChallengeVorn";

constexpr int kMaxBoardLines = 100;
constexpr int kMaxHeroCodeBytes = 32;
constexpr int kStatusRefused = 400;
constexpr int kStatusMissing = 404;
constexpr int kStatusBroken = 500;

/// A request the server will not answer: the reply is empty, which the game reads as no data.
struct Refusal {
    std::string reason;
};

std::string Field(const httplib::Request& request, const char* name) {
    if (!request.has_param(name)) throw Refusal{fmt::format("no field \"{}\"", name)};
    return request.get_param_value(name);
}

void RequireTable(const httplib::Request& request, const char* table) {
    const std::string sent = Field(request, "table");
    if (sent != table) throw Refusal{fmt::format("table \"{}\" where \"{}\" belongs", sent, table)};
}

void RequireField(const httplib::Request& request, const char* name, const char* value) {
    const std::string sent = Field(request, name);
    if (sent != value) throw Refusal{fmt::format("{} \"{}\" where \"{}\" belongs", name, sent, value)};
}

int64_t Count(const httplib::Request& request, const char* name) {
    const std::string sent = Field(request, name);
    const auto value = ParseCount(sent);
    if (!value) throw Refusal{fmt::format("{} \"{}\" is not a whole number", name, sent)};
    return *value;
}

int Limit(const httplib::Request& request) {
    const int64_t limit = Count(request, "limit");
    if (limit < 1) throw Refusal{"limit 0"};
    return static_cast<int>(std::min<int64_t>(limit, kMaxBoardLines));
}

fs::path OpenFolder(const fs::path& dataDir) {
    fs::create_directories(dataDir / kBundleFolder);
    return dataDir / kRowsFile;
}

bool IsLoopback(const std::string& address) { return address == kLoopback || address == "::1"; }

}  // namespace

GameServer::GameServer(ServerOptions given) : options(std::move(given)), store(OpenFolder(options.dataDir)) {
    if (options.now) clock.Pin(*options.now);
    // Each kept connection would hold a worker; the game opens several at once.
    http.set_keep_alive_max_count(1);
    AddRoutes();
}

GameServer::~GameServer() { Stop(); }

std::optional<int> GameServer::Bind(int port) {
    if (port == 0) {
        const int chosen = http.bind_to_any_port(kLoopback);
        return chosen > 0 ? std::optional<int>(chosen) : std::nullopt;
    }
    return http.bind_to_port(kLoopback, port) ? std::optional<int>(port) : std::nullopt;
}

bool GameServer::Serve() { return http.listen_after_bind(); }

void GameServer::Stop() { http.stop(); }

void GameServer::AddScript(const char* path, Script script) {
    http.Post(path, [this, path, script](const httplib::Request& request, httplib::Response& response) {
        try {
            std::lock_guard lock(storeMutex);
            response.set_content((this->*script)(request), kPlainText);
        } catch (const Refusal& refusal) {
            std::fprintf(stderr, "quorvane-server: %s refused: %s\n", path, refusal.reason.c_str());
            response.status = kStatusRefused;
            response.set_content("", kPlainText);
        } catch (const DatabaseError& error) {
            std::fprintf(stderr, "quorvane-server: %s failed: %s\n", path, error.what());
            response.status = kStatusBroken;
            response.set_content("", kPlainText);
        }
    });
}

void GameServer::AddRoutes() {
    const struct {
        const char* path;
        Script script;
    } scripts[] = {
        {path::kPost, &GameServer::PostScore},
        {path::kPostDCScore, &GameServer::PostContestScore},
        {path::kGet, &GameServer::GetWeekBoard},
        {path::kGetCountry, &GameServer::GetCountryBoard},
        {path::kGetDCScore, &GameServer::GetContestBoard},
        {path::kGetRank, &GameServer::GetRankBoard},
        {path::kGetTop, &GameServer::GetWeeklyTop},
        {path::kPostTop, &GameServer::PostWeeklyTop},
        {path::kLike, &GameServer::PostLike},
        {path::kGetMissions, &GameServer::GetMission},
        {path::kGetChallenge, &GameServer::GetChallenge},
        {path::kChange, &GameServer::GetStoreLink},
    };
    for (const auto& [path, script] : scripts) AddScript(path, script);

    // The version script lies inside the bundle folder, so it must come before the folder's pattern.
    http.Get(path::kVersionData, [this](const auto& rq, auto& rs) { GetBundleVersion(rq, rs); });
    http.Get(fmt::format("{}(.*)", path::kLoadData), [this](const auto& rq, auto& rs) { GetBundleFile(rq, rs); });
    http.Get(fmt::format("{}(.*)", path::kAvatarNull), [this](const auto& rq, auto& rs) { GetAvatar(rq, rs); });

    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return MoveClock(request, response) ? httplib::Server::HandlerResponse::Unhandled
                                            : httplib::Server::HandlerResponse::Handled;
    });
    if (options.verbose) {
        http.set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::fprintf(stderr, "quorvane-server: %s %s %d\n", request.method.c_str(), request.path.c_str(),
                         response.status);
        });
    }
}

bool GameServer::MoveClock(const httplib::Request& request, httplib::Response& response) {
    if (!options.testMode || !request.has_header(kNowHeader) || !IsLoopback(request.remote_addr)) return true;
    const auto at = ParseUtcDate(request.get_header_value(kNowHeader));
    if (!at) {
        response.status = kStatusRefused;
        return false;
    }
    clock.Pin(*at);
    return true;
}

// ---- Score posts ----

std::string GameServer::PostPlayerScore(const httplib::Request& request, Board board, const char* scoreField) {
    RequireTable(request, kPlayersTable);
    PostedPlayer player;
    player.device = Field(request, "idUser");
    if (player.device.empty() || player.device == kNone) throw Refusal{"a post without a device identifier"};
    player.name = CleanName(Field(request, "name"));
    player.avatar = CleanAvatar(Field(request, "avatar"));
    player.best = Count(request, "score");
    const int64_t boardScore = Count(request, scoreField);
    player.country = CleanCountry(Field(request, "country"));
    store.PostScore(player, board, WeekAt(clock.Now()).id, boardScore);
    return kDone;
}

std::string GameServer::PostScore(const httplib::Request& request) {
    return PostPlayerScore(request, Board::week, "scoreWeek");
}

std::string GameServer::PostContestScore(const httplib::Request& request) {
    return PostPlayerScore(request, Board::contest, "scoreDoge");
}

// ---- Boards ----

std::string GameServer::GetWeekBoard(const httplib::Request& request) {
    RequireTable(request, kPlayersTable);
    RequireField(request, "order", "ScoreWeek");
    const CalendarWeek week = WeekAt(clock.Now());
    return FormatBoard(store.WeeklyBoard(Board::week, week.id, std::nullopt, Limit(request)), week);
}

std::string GameServer::GetCountryBoard(const httplib::Request& request) {
    RequireTable(request, kPlayersTable);
    RequireField(request, "order", "ScoreWeek");
    // Players without a known country ("Null") make a board of their own.
    const std::string country = CleanCountry(Field(request, "country"));
    const CalendarWeek week = WeekAt(clock.Now());
    return FormatBoard(store.WeeklyBoard(Board::week, week.id, country, Limit(request)), week);
}

std::string GameServer::GetContestBoard(const httplib::Request& request) {
    RequireTable(request, kPlayersTable);
    RequireField(request, "order", "ScoreDoge");
    const CalendarWeek week = WeekAt(clock.Now());
    return FormatBoard(store.WeeklyBoard(Board::contest, week.id, std::nullopt, Limit(request)), week);
}

std::string GameServer::GetRankBoard(const httplib::Request& request) {
    RequireTable(request, kPlayersTable);
    RequireField(request, "order", "Score");
    const int64_t min = Count(request, "minScore");
    // The top band has no upper bound and sends none.
    const std::optional<int64_t> max =
        request.has_param("maxScore") ? std::optional<int64_t>(Count(request, "maxScore")) : std::nullopt;
    return FormatBoard(store.AllTimeBand(min, max, Limit(request)), WeekAt(clock.Now()));
}

// ---- Weekly reward ----

std::string GameServer::GetWeeklyTop(const httplib::Request& request) {
    RequireTable(request, kRewardTable);
    // A player the server has never seen can't be among last week's best, and "-1" in every field would read
    // to the game as a claim of place 1.
    const auto askerId = store.ServerIdOf(Field(request, "myID"));
    if (!askerId) return kNoData;
    WeeklyTop top;
    top.askerId = *askerId;
    if (const auto week = store.LastClosedWeek(WeekAt(clock.Now()).id)) {
        top.week = std::to_string(*week);
        top.ids = store.TopThree(*week);
        top.claimed = store.Claims(*week);
    }
    return FormatWeeklyTop(top);
}

std::string GameServer::PostWeeklyTop(const httplib::Request& request) {
    RequireTable(request, kRewardTable);
    // "idtoper" reports the current week's top three as the game saw it; the server keeps its own rows, which
    // decide the places once the week has closed.
    if (!request.has_param("sttoper")) return kDone;
    const auto flags = ParseClaimFlags(Field(request, "sttoper"));
    if (!flags) throw Refusal{fmt::format("claim flags \"{}\"", request.get_param_value("sttoper"))};
    const int64_t week = Count(request, "week");
    if (week >= WeekAt(clock.Now()).id) throw Refusal{fmt::format("week {} has not closed", week)};
    store.AddClaims(static_cast<int>(week), *flags);
    return kDone;
}

// ---- Likes, daily goals, store link ----

std::string GameServer::PostLike(const httplib::Request& request) {
    RequireTable(request, kPlayersTable);
    const std::string like = Field(request, "like");
    if (like != "add" && like != "rem") throw Refusal{fmt::format("like \"{}\"", like)};
    return store.AddLike(Field(request, "id"), like == "add" ? 1 : -1) ? kDone : kNoData;
}

std::string GameServer::GetMission(const httplib::Request& request) {
    RequireTable(request, kMissionTable);
    return DailyMission(DayAt(clock.Now()));
}

std::string GameServer::GetChallenge(const httplib::Request& request) {
    RequireTable(request, kChallengeTable);
    return DailyChallenge(DayAt(clock.Now()));
}

std::string GameServer::GetStoreLink(const httplib::Request& request) {
    const int64_t index = Count(request, "index");
    // No link for the index: the empty reply, with which the game keeps its own.
    if (index >= static_cast<int64_t>(options.storeLinks.size())) return "";
    return options.storeLinks[static_cast<size_t>(index)];
}

// ---- Files ----

void GameServer::GetBundleVersion(const httplib::Request&, httplib::Response& response) {
    const auto bundle = FileInside(options.dataDir / kBundleFolder, kBundleName);
    response.set_content(fmt::format("version: {}", bundle ? BundleVersion(*bundle) : 0), kPlainText);
}

void GameServer::GetBundleFile(const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    if (!IsSafeRelativeName(name)) {
        response.status = kStatusRefused;
        return;
    }
    const auto file = FileInside(options.dataDir / kBundleFolder, name);
    const auto content = file ? ReadWholeFile(*file) : std::nullopt;
    if (!content) {
        response.status = kStatusMissing;
        return;
    }
    response.set_content(*content, "application/octet-stream");
}

void GameServer::GetAvatar(const httplib::Request& request, httplib::Response& response) {
    static const std::regex kPicture(fmt::format(R"(([A-Za-z0-9_-]{{1,{}}})\.jpg)", kMaxHeroCodeBytes));
    const std::string name = request.matches[1];
    if (!IsSafeRelativeName(name)) {
        response.status = kStatusRefused;
        return;
    }
    std::smatch match;
    if (!std::regex_match(name, match, kPicture)) {
        response.status = kStatusMissing;
        return;
    }
    response.set_content(DrawAvatar(match[1].str()), "image/png");
}

}  // namespace quorvane::server
