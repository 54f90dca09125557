#pragma once
/// Keeps the player's standing on the game server in step at every return to the menu, and fetches what the next
/// run shows of other players. Lives on the loading scene's `listResources` object, which stays into the main
/// scene; `CallStart` runs at every reset:
/// - posts the player's score record and reads last week's top three, claiming the player's place among them;
/// - once the post is answered, reads the week's leader (and reports the current top three back), and, with
///   country rivals on, the rivals: the player's country board rows whose week score is at least the player's best.
///
/// A new `CallStart` replaces everything the previous one still had under way: its waits for the post, and the
/// replies of its requests, which are dropped when they come in late.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/scene/component.h"
#include "online/leaderboard_row.h"
#include "online/server_request.h"

namespace quorvane {

class LoadListEnemy : public engine::Component {
public:
    /// Whether this reset's score post was answered "Done", or the device has no identifier.
    bool statusPost = false;

    static void Describe(engine::Fields<LoadListEnemy>& fields);

    void OnCreate() override;
    void OnDestroy() override;

    /// The per-reset start: clears the post flag and the rival lists, sends the weekly top request and the score
    /// post, then the leader and (with `countryEnemy` 1) the rival fetches once the post is answered.
    void CallStart();
    /// Starts the leader fetch once the post is answered; until then checks again every second.
    void PostScoreTop();
    /// Starts the rival fetch once the post is answered; until then checks again every second.
    void PostScoreWorld();

    engine::Routine PostScore();
    engine::Routine GetWeekReward();
    engine::Routine GetScoreTop();
    engine::Routine GetScoreCountry();

    /// The instance on `listResources`, or any live one; null when there is none.
    static LoadListEnemy* Current();

private:
    engine::HttpClient* Client() const;
    PollSettings Poll() const;

    uint64_t generation = 0;  ///< Raised by every CallStart; a routine of an older one drops its reply.
};

/// `PostScore` and `PostScoreDC` of the main page: the score post, or with `contest` the contest post, from the
/// global state; nothing is sent for a device without identifier, and the reply is dropped.
engine::Routine PostMainPageScore(engine::HttpClient* client, bool contest);

/// `PostUpdateTopper` of `Modules`: the top-three update with each non-empty value; the reply is not used.
engine::Routine PostUpdateTopper(engine::HttpClient* client, std::string week, std::string idToper,
                                 std::string stToper);

/// The leader and the current top three of a world board reply ("limit" 3). Fills `scoreTop`, `linkIconTop` and
/// `codeCountryTop` when the reply has at least two lines and a readable line 0; returns the three ids joined by
/// "," ("-1" for a missing or unreadable line), or empty for no data.
std::string TakeWeekLeader(std::string_view reply);

/// The server ids of lines 0, 1 and 2 of a board joined by ",", "-1" for a line that is missing or unreadable.
std::string TopThreeIds(const std::vector<LeaderboardRow>& rows);

/// Appends the rivals of a country board reply to the rival lists: rows whose board score is at least `best`.
void TakeRivals(std::string_view reply, float best);

}  // namespace quorvane
