/*
 * Wraps SQLite's C calls so that a failed open, prepare, bind or step becomes a DatabaseError. A
 * Database prepares Statements; the caller binds their parameters, steps, and reads columns from
 * the current row.
 */
#include "sqlite_db.h"

#include <fmt/format.h>

namespace quorvane::server {

namespace {

constexpr int kBusyWaitMs = 2000;

}  // namespace

Database::Database(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open(file.c_str(), &raw);
    db.reset(raw);  // the handle must be closed even when opening failed
    if (result != SQLITE_OK)
        throw DatabaseError(fmt::format("can't open {}: {}", file.string(), raw ? sqlite3_errmsg(raw) : "no memory"));
    sqlite3_busy_timeout(db.get(), kBusyWaitMs);
    // WAL mode stays with the file, but foreign key checks must be switched on for each
    // connection.
    Execute("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
}

void Database::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    // Copied first, because the next line frees SQLite's buffer.
    std::string reason = message ? message : "unknown error";
    sqlite3_free(message);
    throw DatabaseError(reason);
}

Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr) != SQLITE_OK)
        throw DatabaseError(fmt::format("{}: {}", sql, sqlite3_errmsg(db.get())));
    return Statement(db.get(), raw);
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement.get(), index, value) != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(db));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before the
    // step.
    if (sqlite3_bind_text(statement.get(), index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db));
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw DatabaseError(sqlite3_errmsg(db));
}

void Statement::Run() {
    // Any rows are stepped over and dropped.
    while (Step()) {
    }
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    // The byte count is asked for after the text conversion and keeps embedded zeros. NULL reads
    // as an empty string; IsNull tells them apart.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement.get(), column))) : "";
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement.get(), column) == SQLITE_NULL; }

}  // namespace quorvane::server
