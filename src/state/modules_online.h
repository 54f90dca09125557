#pragma once
/// The player's identity, rivals and boards, and the game server's links. "Null" stands for no value.
#include "state/modules_forward.h"

namespace quorvane {

/// The game server's base address until the application sets another (`Modules::SetServerAddress`).
inline constexpr const char* kDefaultServerAddress = "http://127.0.0.1:8470";

struct ModulesOnline {
    static inline std::string fbID = "Null";    ///< The player's social-network id.
    static inline std::string fbName = "Null";  ///< Name on the boards; "Null" becomes the no-name text at start.
    static inline std::string fbLinkAvatar = "Null";
    static inline SpriteRef fbMyAvatar;  ///< Nothing sets it; readers fall back to `iconAvatarNull`.
    /// The fetched rivals, parallel lists; the last entry is the rival to beat next.
    static inline StringList fbAvatarEnemy;
    static inline StringList fbNameEnemy;
    static inline std::vector<float> fbHighScore;
    static inline std::vector<float> fbHighFriend;  ///< Friends' best scores; created empty, never filled.
    static inline StringList listIDLike;            ///< Board user ids the player has liked.
    static inline int scoreTop = 0;                 ///< Score of the week's top player.
    static inline std::string linkIconTop;
    static inline std::string codeCountryTop = "Null";
    static inline int typeWeekReward = 0;  ///< Place 1..3 of last week's top three still to be paid (0: none).
    static inline std::string lastWeek = "-1";
    static inline std::string idGetReward = "-1,-1,-1";   ///< User ids of last week's top three.
    static inline std::string statusGetReward = "0,0,0";  ///< Their claim flags ("1" claimed).
    static inline std::string myIDDB = "-1";
    static inline int maxListRank = 15;  ///< Lines per board list.
    static inline engine::Color colorListLine{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};

    static inline SpriteRef iconAvatarNull;  ///< The default avatar (published by the loading scene).
    static inline SpriteRef iconWorld;       ///< Shown where a country flag is missing.
    static inline std::vector<ListSpriteFlags> listSpriteFlags;  ///< Published by the country detector.
    static inline std::vector<SpriteRef> listBadge;              ///< Badges by score tier.
};

/// Paths of the game server's scripts and folders; each link is the server's base address followed by one.
namespace serverpath {
inline constexpr const char* kLoadData = "/Mendrak/Tavrilo/AssetBundles/";
inline constexpr const char* kVersionData = "/Mendrak/Tavrilo/AssetBundles/GetVersion.php";
inline constexpr const char* kPost = "/Mendrak/Tavrilo/PostScoreZV.php";
inline constexpr const char* kLike = "/Mendrak/Tavrilo/PostLikeZV.php";
inline constexpr const char* kPostTop = "/Mendrak/Tavrilo/PostToperZV.php";
inline constexpr const char* kPostDCScore = "/Mendrak/Tavrilo/PostDCScoreZV.php";
inline constexpr const char* kGet = "/Mendrak/Tavrilo/GetScoreZV.php";
inline constexpr const char* kGetRank = "/Mendrak/Tavrilo/GetScoreRankZV.php";
inline constexpr const char* kGetCountry = "/Mendrak/Tavrilo/GetScoreCountryZV.php";
inline constexpr const char* kGetMissions = "/Mendrak/Tavrilo/GetMissions.php";
inline constexpr const char* kGetChallenge = "/Mendrak/Tavrilo/GetChallenge.php";
inline constexpr const char* kGetTop = "/Mendrak/Tavrilo/GetToperZV.php";
inline constexpr const char* kGetDCScore = "/Mendrak/Tavrilo/GetDCScoreZV.php";
inline constexpr const char* kAvatarNull = "/Mendrak/Tavrilo/Avatars/";
inline constexpr const char* kChange = "/Mendrak/Tavrilo/ChangeLink.php";
}  // namespace serverpath

inline std::string DefaultServerLink(const char* path) { return std::string(kDefaultServerAddress) + path; }

/// The game server's links. `Modules::SetServerAddress` points them all at another server.
struct ModulesLinks {
    static inline std::string linkLoadData = DefaultServerLink(serverpath::kLoadData);  ///< Piece bundle folder.
    static inline std::string linkVersionData = DefaultServerLink(serverpath::kVersionData);
    static inline std::string linkPost = DefaultServerLink(serverpath::kPost);
    static inline std::string linkLike = DefaultServerLink(serverpath::kLike);
    static inline std::string linkPostTop = DefaultServerLink(serverpath::kPostTop);
    static inline std::string linkPostDCScore = DefaultServerLink(serverpath::kPostDCScore);
    static inline std::string linkGet = DefaultServerLink(serverpath::kGet);
    static inline std::string linkGetRank = DefaultServerLink(serverpath::kGetRank);
    static inline std::string linkGetCountry = DefaultServerLink(serverpath::kGetCountry);
    static inline std::string linkGetMissions = DefaultServerLink(serverpath::kGetMissions);
    static inline std::string linkGetChallenge = DefaultServerLink(serverpath::kGetChallenge);
    static inline std::string linkGetTop = DefaultServerLink(serverpath::kGetTop);
    static inline std::string linkGetDCScore = DefaultServerLink(serverpath::kGetDCScore);
    static inline std::string linkAvatarNull = DefaultServerLink(serverpath::kAvatarNull);  ///< Default avatars.
    static inline std::string linkChange = DefaultServerLink(serverpath::kChange);          ///< Store-link request.
    static inline std::string linkStoreGame = "0";  ///< The index sent with the store-link request.
    static inline std::string linkStoreNow;         ///< The store link the server answered (empty until then).
    static inline float requestTime = 0.1f;         ///< Seconds between checks of a web request.
    static inline float maxTime = 10;               ///< Seconds of checking, after which a routine just waits.
};

}  // namespace quorvane
