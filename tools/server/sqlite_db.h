#pragma once
/// A thin owner of one SQLite connection and its prepared statements. Every value reaches SQL through a bound
/// parameter; statement text is always a constant of the caller's. Not thread-safe: the owner serialises use.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane::server {

/// Thrown for a database that cannot be opened or a statement that fails; the message carries SQLite's reason.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement;

class Database {
public:
    /// Opens (and creates) the file, in write-ahead-log mode.
    explicit Database(const std::filesystem::path& file);

    /// Runs statements that take no parameters (the schema).
    void Execute(const char* sql);
    /// Prepares one statement; it must not outlive this database.
    Statement Prepare(const char* sql);

    /// Runs `work` inside one transaction; rolls back if it throws.
    template <class Work>
    void Transaction(Work&& work) {
        Execute("BEGIN IMMEDIATE");
        try {
            work();
        } catch (...) {
            Execute("ROLLBACK");
            throw;
        }
        Execute("COMMIT");
    }

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> db;
};

/// One prepared statement. Parameters are numbered from 1, result columns from 0.
class Statement {
public:
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view value);
    /// Advances to the next row; false when there are no more. Throws on an error.
    bool Step();
    /// Steps a statement that returns no rows.
    void Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* statement) : db(db), statement(statement) {}

    struct Finaliser {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    sqlite3* db;
    std::unique_ptr<sqlite3_stmt, Finaliser> statement;
};

}  // namespace quorvane::server
