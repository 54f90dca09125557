/*
 * Keeps players, scores and claims through SQL on one database and hands boards back as BoardLine
 * rows, ready for FormatBoard. A post writes the player first and then the score under that
 * player's id, and the weekly boards join the two again. Scores and claims are merged with max, so
 * posting the same thing twice changes nothing, whereas each like is added anew. The server id
 * that callers see is the player's row id as decimal text.
 */
#include "score_store.h"

namespace quorvane::server {

namespace {

// Runs at every start, so each statement must tolerate what already exists. A table that is there
// keeps its old columns: editing a definition here does not alter an existing file. The UNIQUE
// device and the primary keys of board_scores and week_claims are the conflict targets of the
// upserts below, which fail without them.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players(
    id INTEGER PRIMARY KEY,
    device TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    country TEXT NOT NULL,
    best INTEGER NOT NULL DEFAULT 0,
    likes INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS board_scores(
    player INTEGER NOT NULL REFERENCES players(id),
    board TEXT NOT NULL,
    week INTEGER NOT NULL,
    score INTEGER NOT NULL,
    PRIMARY KEY(player, board, week));
CREATE INDEX IF NOT EXISTS board_scores_by_week ON board_scores(board, week, score);
CREATE TABLE IF NOT EXISTS week_claims(
    week INTEGER PRIMARY KEY,
    first INTEGER NOT NULL DEFAULT 0,
    second INTEGER NOT NULL DEFAULT 0,
    third INTEGER NOT NULL DEFAULT 0);
)";

// These texts are stored in the rows, so changing one would hide the scores already saved under
// it. LastClosedWeek spells 'week' out in its own SQL and has to match.
const char* BoardName(Board board) { return board == Board::week ? "week" : "contest"; }

constexpr const char* kNoPlace = "-1";

/// Reads the columns name, avatar, best, board score, id, likes, country of each row.
std::vector<BoardLine> ReadLines(Statement& query) {
    std::vector<BoardLine> lines;
    // Columns are read by position, so both board queries must select them in this same order.
    while (query.Step()) {
        lines.push_back({.name = query.Text(0),
                         .avatar = query.Text(1),
                         .best = query.Int(2),
                         .boardScore = query.Int(3),
                         .serverId = std::to_string(query.Int(4)),
                         .likes = query.Int(5),
                         .country = query.Text(6)});
    }
    return lines;
}

}  // namespace

ScoreStore::ScoreStore(const std::filesystem::path& file) : db(file) { db.Execute(kSchema); }

int64_t ScoreStore::PostScore(const PostedPlayer& player, Board board, int week, int64_t score) {
    int64_t id = 0;
    // Player and score go into one transaction, so that a failure between the two writes does not
    // leave half a post behind.
    db.Transaction([&] {
        // RETURNING gives the id for a new row and for an updated one alike. In the update, a bare
        // column name means the stored value and "excluded" the posted one.
        auto upsert = db.Prepare(
            "INSERT INTO players(device, name, avatar, country, best) VALUES(?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT(device) DO UPDATE SET name = excluded.name, avatar = excluded.avatar, "
            "country = excluded.country, best = max(best, excluded.best) RETURNING id");
        upsert.Bind(1, player.device).Bind(2, player.name).Bind(3, player.avatar).Bind(4, player.country);
        upsert.Bind(5, player.best);
        if (!upsert.Step()) throw DatabaseError("a score post stored no row");
        id = upsert.Int(0);
        upsert.Run();
        // This leaves only the lambda: a post without a positive score still updates the player
        // and returns the id, but adds no row to the board.
        if (score <= 0) return;
        // With 500 stored for the week, a post of 300 leaves 500 and a post of 700 makes it 700. A
        // new week has no row yet and starts from the posted score.
        auto raise = db.Prepare(
            "INSERT INTO board_scores(player, board, week, score) VALUES(?1, ?2, ?3, ?4) "
            "ON CONFLICT(player, board, week) DO UPDATE SET score = max(score, excluded.score)");
        raise.Bind(1, id).Bind(2, std::string_view(BoardName(board))).Bind(3, week).Bind(4, score).Run();
    });
    return id;
}

std::vector<BoardLine> ScoreStore::WeeklyBoard(Board board, int week, const std::optional<std::string>& country,
                                               int limit) {
    auto query = db.Prepare(
        "SELECT p.name, p.avatar, p.best, s.score, p.id, p.likes, p.country FROM board_scores s "
        "JOIN players p ON p.id = s.player "
        "WHERE s.board = ?1 AND s.week = ?2 AND s.score > 0 AND (?3 IS NULL OR p.country = ?3) "
        "ORDER BY s.score DESC, p.id LIMIT ?4");
    query.Bind(1, std::string_view(BoardName(board))).Bind(2, week).Bind(4, limit);
    // A parameter left unbound is NULL in SQLite, which makes the country condition true for every
    // player; this is how the world board is read.
    if (country) query.Bind(3, *country);
    return ReadLines(query);
}

std::vector<BoardLine> ScoreStore::AllTimeBand(int64_t min, std::optional<int64_t> max, int limit) {
    // The all-time best is selected twice because it also fills the board score that ReadLines
    // expects as its fourth column. The upper end is exclusive, so with bands [0, 1000) and [1000,
    // 5000) a best of 1000 shows up only in the second.
    auto query = db.Prepare(
        "SELECT name, avatar, best, best, id, likes, country FROM players "
        "WHERE best > 0 AND best >= ?1 AND (?2 IS NULL OR best < ?2) ORDER BY best DESC, id LIMIT ?3");
    query.Bind(1, min).Bind(3, limit);
    if (max) query.Bind(2, *max);
    return ReadLines(query);
}

bool ScoreStore::AddLike(std::string_view serverId, int delta) {
    // The "-1" that TopThree gives for an empty place fails here, as ParseCount takes no sign, so
    // a like for it returns false.
    const auto id = ParseCount(serverId);
    if (!id) return false;
    // A delta of -1 on 0 likes gives max(0, -1) = 0. A row comes back only when the id exists, and
    // that row is what tells the caller the player was found.
    auto update = db.Prepare("UPDATE players SET likes = max(0, likes + ?2) WHERE id = ?1 RETURNING id");
    update.Bind(1, *id).Bind(2, delta);
    const bool found = update.Step();
    update.Run();
    return found;
}

std::optional<std::string> ScoreStore::ServerIdOf(std::string_view device) {
    auto query = db.Prepare("SELECT id FROM players WHERE device = ?1");
    query.Bind(1, device);
    if (!query.Step()) return std::nullopt;
    return std::to_string(query.Int(0));
}

std::optional<int> ScoreStore::LastClosedWeek(int currentWeek) {
    auto query = db.Prepare("SELECT max(week) FROM board_scores WHERE board = 'week' AND week < ?1 AND score > 0");
    query.Bind(1, currentWeek);
    // max() over no rows still yields one row, holding NULL, so a successful Step alone does not
    // mean that a week was found. Weeks without scores are skipped: with scores in weeks 10 and
    // 12, week 15 gets 12.
    if (!query.Step() || query.IsNull(0)) return std::nullopt;
    return static_cast<int>(query.Int(0));
}

std::array<std::string, kPlaces> ScoreStore::TopThree(int week) {
    std::array<std::string, kPlaces> ids{kNoPlace, kNoPlace, kNoPlace};
    size_t place = 0;
    // The limit of kPlaces keeps the index inside the array. If only players 7 and 3 scored, the
    // result is "7", "3", "-1".
    for (const BoardLine& line : WeeklyBoard(Board::week, week, std::nullopt, kPlaces)) ids[place++] = line.serverId;
    return ids;
}

std::array<bool, kPlaces> ScoreStore::Claims(int week) {
    auto query = db.Prepare("SELECT first, second, third FROM week_claims WHERE week = ?1");
    query.Bind(1, week);
    // A week nobody has claimed has no row, which reads as three unclaimed places.
    if (!query.Step()) return {};
    return {query.Int(0) != 0, query.Int(1) != 0, query.Int(2) != 0};
}

void ScoreStore::AddClaims(int week, const std::array<bool, kPlaces>& claimed) {
    // On flags of 0 and 1, max works as "or": stored 1,0,0 with a posted 0,1,0 becomes 1,1,0, so a
    // 0 never takes a claim back.
    auto upsert = db.Prepare(
        "INSERT INTO week_claims(week, first, second, third) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(week) DO UPDATE SET first = max(first, excluded.first), "
        "second = max(second, excluded.second), third = max(third, excluded.third)");
    upsert.Bind(1, week).Bind(2, claimed[0]).Bind(3, claimed[1]).Bind(4, claimed[2]).Run();
}

}  // namespace quorvane::server
