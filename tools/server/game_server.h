#pragma once
/// The stand-in game server: answers every script the game calls from the rows that players posted, on
/// 127.0.0.1 only. It invents no players. Rows live in an SQLite file in the data folder; the track-piece bundle
/// is served from the folder "AssetBundles" there when someone put it in place; default avatars are drawn.
///
/// One GameServer lives for the program's run (or a test's). `Bind`, then `Serve` on a thread of the caller's
/// choice until `Stop`.
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "score_store.h"
#include "server_clock.h"

namespace quorvane::server {

/// The folder and script paths of the game server, as the game's links end.
namespace path {
inline constexpr const char* kScripts = "/Mendrak/Tavrilo/";
inline constexpr const char* kPost = "/Mendrak/Tavrilo/PostScoreZV.php";
inline constexpr const char* kPostDCScore = "/Mendrak/Tavrilo/PostDCScoreZV.php";
inline constexpr const char* kGet = "/Mendrak/Tavrilo/GetScoreZV.php";
inline constexpr const char* kGetCountry = "/Mendrak/Tavrilo/GetScoreCountryZV.php";
inline constexpr const char* kGetDCScore = "/Mendrak/Tavrilo/GetDCScoreZV.php";
inline constexpr const char* kGetRank = "/Mendrak/Tavrilo/GetScoreRankZV.php";
inline constexpr const char* kGetTop = "/Mendrak/Tavrilo/GetToperZV.php";
inline constexpr const char* kPostTop = "/Mendrak/Tavrilo/PostToperZV.php";
inline constexpr const char* kLike = "/Mendrak/Tavrilo/PostLikeZV.php";
inline constexpr const char* kGetMissions = "/Mendrak/Tavrilo/GetMissions.php";
inline constexpr const char* kGetChallenge = "/Mendrak/Tavrilo/GetChallenge.php";
inline constexpr const char* kChange = "/Mendrak/Tavrilo/ChangeLink.php";
inline constexpr const char* kVersionData = "/Mendrak/Tavrilo/AssetBundles/GetVersion.php";
inline constexpr const char* kLoadData = "/Mendrak/Tavrilo/AssetBundles/";
inline constexpr const char* kAvatarNull = "/Mendrak/Tavrilo/Avatars/";
}  // namespace path

/// The bundle's place under the data folder, as the game asks for it below the bundle folder.
inline constexpr const char* kBundleFolder = "AssetBundles";
inline constexpr const char* kBundleName = "Android/terrainsdata";
/// A request header that moves the server's clock ("2026-01-05T12:00:00"), honoured only in test mode.
inline constexpr const char* kNowHeader = "X-Quorvane-Now";

struct ServerOptions {
    std::filesystem::path dataDir;        ///< Created if missing; holds the rows and the bundle folder.
    std::vector<std::string> storeLinks;  ///< The store link by the index the game sends; none: an empty reply.
    std::optional<UnixSeconds> now;       ///< Pins the clock.
    bool testMode = false;                ///< Lets requests move the clock (kNowHeader).
    bool verbose = false;                 ///< A line on standard error for every request.
};

class GameServer {
public:
    /// Opens (or creates) the rows in the data folder. Throws DatabaseError or a filesystem error.
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Takes 127.0.0.1 at `port`, or at a free port for 0. Returns the port, or nothing when it is taken.
    std::optional<int> Bind(int port);
    /// Answers requests until Stop. Returns false if it could not serve.
    bool Serve();
    /// Safe from any thread, also before Serve has begun to listen.
    void Stop();
    bool Running() const { return http.is_running(); }

    ServerClock& Clock() { return clock; }

private:
    using Script = std::string (GameServer::*)(const httplib::Request&);
    void AddRoutes();
    void AddScript(const char* path, Script script);
    bool MoveClock(const httplib::Request& request, httplib::Response& response);

    std::string PostScore(const httplib::Request& request);
    std::string PostContestScore(const httplib::Request& request);
    std::string GetWeekBoard(const httplib::Request& request);
    std::string GetCountryBoard(const httplib::Request& request);
    std::string GetContestBoard(const httplib::Request& request);
    std::string GetRankBoard(const httplib::Request& request);
    std::string GetWeeklyTop(const httplib::Request& request);
    std::string PostWeeklyTop(const httplib::Request& request);
    std::string PostLike(const httplib::Request& request);
    std::string GetMission(const httplib::Request& request);
    std::string GetChallenge(const httplib::Request& request);
    std::string GetStoreLink(const httplib::Request& request);
    void GetBundleVersion(const httplib::Request& request, httplib::Response& response);
    void GetBundleFile(const httplib::Request& request, httplib::Response& response);
    void GetAvatar(const httplib::Request& request, httplib::Response& response);

    std::string PostPlayerScore(const httplib::Request& request, Board board, const char* scoreField);

    ServerOptions options;
    ServerClock clock;
    std::mutex storeMutex;  ///< Requests run on a pool of threads; the rows are touched by one at a time.
    ScoreStore store;
    httplib::Server http;
};

}  // namespace quorvane::server
