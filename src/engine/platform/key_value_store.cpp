/*
 * Keeps settings in memory and mirrors them to an SQLite file. Opening loads the whole table into
 * `values`, which answers every read; setters change `values` at once and note the same change in
 * `pending`. Flush hands those notes to Disk, which writes them in one transaction, and forgets
 * them only after the commit. When no writable connection could be opened, `disk` stays null and
 * the store works from memory alone.
 */
#include "engine/platform/key_value_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Long enough to ride out a checkpoint, short enough that a second copy of the game holding the file can't stall a
/// frame for long: the flush fails and is tried again later.
constexpr int kBusyMilliseconds = 50;

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff gives 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string DateStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

/// Moves a damaged store and its log files out of the way, keeping them for whoever wants to look. A log file that
/// can't follow the store is removed, so that the fresh store doesn't replay it.
bool SetAside(const std::filesystem::path& file) {
    const auto base = WithSuffix(file, ".damaged-" + DateStamp());
    auto aside = base;
    // A second damaged store within the same second gets "-1", the next "-2"; each try starts from
    // `base`, so the suffixes don't pile up.
    for (int n = 1; std::filesystem::exists(aside); ++n) aside = WithSuffix(base, fmt::format("-{}", n));

    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log("store: damaged file {} can't be set aside ({})", file.string(), error.message());
        return false;
    }
    for (const char* sidecar : {"-wal", "-shm"}) {
        const auto from = WithSuffix(file, sidecar);
        if (!std::filesystem::exists(from, error)) continue;
        // The log takes the store's new name plus its own suffix, the name under which SQLite
        // looks for it when the kept copy is opened.
        std::filesystem::rename(from, WithSuffix(aside, sidecar), error);
        if (error) std::filesystem::remove(from, error);
    }
    Log("store: {} was damaged; it is kept as {} and a fresh store begins", file.string(), aside.string());
    return true;
}

/// The file as an SQLite URI that reads it without locks or log files.
std::filesystem::path ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        // In a URI these characters would begin an escape, the query or the fragment, so a file
        // named "a?b" has to be passed as "a%3Fb".
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?mode=ro&immutable=1";
}

}  // namespace

/// One open connection to the store file with its prepared statements.
class KeyValueStore::Disk {
public:
    // Damaged lets the caller move the file away and begin afresh; Unwritable covers other
    // failures, such as a locked file, and leaves the file where it is.
    enum class Outcome { Opened, Damaged, Unwritable };

    Outcome Open(const std::filesystem::path& path, int flags, std::string& reason) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
        // SQLite usually hands back a connection even when opening fails. Taking it before the
        // check gets it closed and lets Fail read its message.
        db.reset(raw);
        if (code != SQLITE_OK) return Fail(code, reason);
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), kBusyMilliseconds);

        if (const Outcome checked = QuickCheck(reason); checked != Outcome::Opened) return checked;
        // A read-only connection gets no prepared statements, so it serves LoadAll but must not be
        // given to Write.
        if ((flags & SQLITE_OPEN_READONLY) != 0) return Outcome::Opened;

        // Ordinary sync in WAL mode: a commit survives the process being killed at any point; a power cut may lose
        // the last commits, never half of one.
        for (const char* sql :
             {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
              "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"}) {
            if (const int result = Exec(sql); result != SQLITE_OK) return Fail(result, reason);
        }
        if (!Prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", upsert, reason) ||
            !Prepare("DELETE FROM entries WHERE key = ?1", erase, reason) ||
            !Prepare("DELETE FROM entries", clear, reason))
            return Outcome::Unwritable;
        return Outcome::Opened;
    }

    /// Every stored value. A missing table (a read-only file never written) reads as empty.
    std::map<std::string, Value, std::less<>> LoadAll() {
        std::map<std::string, Value, std::less<>> loaded;
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db.get(), "SELECT key, value FROM entries", -1, &raw, nullptr) != SQLITE_OK)
            return loaded;
        const Statement select(raw);
        while (sqlite3_step(raw) == SQLITE_ROW) {
            std::string key = ColumnText(raw, 0);
            if (sqlite3_column_type(raw, 1) == SQLITE_INTEGER) {
                const auto number = sqlite3_column_int64(raw, 1);
                // SQLite integers have 64 bits; one outside the range of int is pinned to the
                // nearest end, so 3000000000 loads as 2147483647.
                loaded[std::move(key)] = static_cast<int>(std::clamp<sqlite3_int64>(number, INT_MIN, INT_MAX));
            } else {
                // Anything but an integer is read as text: a stored real 1.5 becomes "1.5" and a
                // null an empty string.
                loaded[std::move(key)] = ColumnText(raw, 1);
            }
        }
        return loaded;
    }

    /// Applies the changes in one transaction; on any failure nothing of them is kept.
    bool Write(bool clearFirst, const std::map<std::string, std::optional<Value>, std::less<>>& changes,
               std::string& reason) {
        // Takes the write lock at the start, so another writer makes this fail after the busy
        // timeout, before any change has been applied.
        int code = Exec("BEGIN IMMEDIATE");
        // The clear comes first because the pending changes were made after it: DeleteAll followed
        // by SetInt("a", 1) must leave just "a" in the table.
        if (code == SQLITE_OK && clearFirst) code = Run(clear.get());
        for (auto it = changes.begin(); code == SQLITE_OK && it != changes.end(); ++it) {
            const auto& [key, value] = *it;
            sqlite3_stmt* statement = value ? upsert.get() : erase.get();
            // SQLITE_STATIC means SQLite keeps a pointer instead of a copy. The key lives in
            // `changes`, which outlasts the Run below, and Run drops the binding.
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value) BindValue(statement, 2, *value);
            code = Run(statement);
        }
        if (code == SQLITE_OK) code = Exec("COMMIT");
        if (code == SQLITE_OK) return true;

        reason = sqlite3_errstr(code);
        // Autocommit is off only inside a transaction. It is on here when BEGIN itself failed or
        // when SQLite has already rolled back by itself, and then there is nothing to undo.
        if (!sqlite3_get_autocommit(db.get())) Exec("ROLLBACK");
        return false;
    }

private:
    Outcome Fail(int code, std::string& reason) {
        // The connection's message is more specific than the general text for the code, which
        // serves when no connection could be allocated.
        reason = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
        return IsDamage(code) ? Outcome::Damaged : Outcome::Unwritable;
    }

    Outcome QuickCheck(std::string& reason) {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check(1)", -1, &raw, nullptr);
        const Statement check(raw);
        if (code != SQLITE_OK) return Fail(code, reason);
        code = sqlite3_step(raw);
        if (code != SQLITE_ROW) return Fail(code, reason);
        const std::string verdict = ColumnText(raw, 0);
        if (verdict == "ok") return Outcome::Opened;
        reason = verdict;
        return Outcome::Damaged;
    }

    int Exec(const char* sql) { return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr); }

    bool Prepare(const char* sql, Statement& into, std::string& reason) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
        into.reset(raw);
        if (code == SQLITE_OK) return true;
        reason = sqlite3_errmsg(db.get());
        return false;
    }

    // Runs a statement that returns no rows and readies it for the next entry. The result is taken
    // before the reset, and SQLITE_DONE becomes SQLITE_OK so that Write can test every step
    // against one value.
    static int Run(sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    static void BindValue(sqlite3_stmt* statement, int index, const Value& value) {
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int64(statement, index, *number);
            return;
        }
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    // The text must be fetched before its byte count, since fetching may convert the value and
    // change its length. Using the count keeps text with embedded zero bytes whole.
    static std::string ColumnText(sqlite3_stmt* statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
    }

    // Declared before the statements so that it is destroyed after them: members go in reverse
    // order, and statements should be finalized before their connection closes.
    Database db;
    Statement upsert, erase, clear;
};

KeyValueStore::KeyValueStore(std::filesystem::path file) : file(std::move(file)) { Open(); }

KeyValueStore::~KeyValueStore() {
    try {
        // The last chance to write what is pending. An exception leaving a destructor would end
        // the program, hence the catch.
        Flush();
    } catch (const std::exception& error) {
        Log("store: last changes lost ({})", error.what());
    }
}

// Tries a writable store first, then a fresh one if the file was damaged, then reading only.
// `disk` is set just on the writable path; on the others Flush returns false and changes gather in
// `pending`.
void KeyValueStore::Open() {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Log("store: folder {} can't be made ({}); values are kept in memory only", file.parent_path().string(),
            error.message());
        return;
    }

    constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    auto candidate = std::make_unique<Disk>();
    std::string reason;
    auto outcome = candidate->Open(file, kReadWrite, reason);
    if (outcome == Disk::Outcome::Damaged) {
        candidate = std::make_unique<Disk>();  // closes the damaged file before it moves
        // If the damaged file can't be moved, the store starts empty in memory and the file stays
        // untouched by a second attempt.
        if (!SetAside(file)) return;
        outcome = candidate->Open(file, kReadWrite, reason);
    }
    if (outcome == Disk::Outcome::Opened) {
        values = candidate->LoadAll();
        disk = std::move(candidate);
        return;
    }

    // Can't write here: keep what was saved readable, and play on from memory.
    Log("store: {} can't be written ({}); values are kept in memory only", file.string(), reason);
    if (!std::filesystem::exists(file, error)) return;
    auto reader = std::make_unique<Disk>();
    if (reader->Open(file, SQLITE_OPEN_READONLY, reason) == Disk::Outcome::Opened) {
        // The reader is dropped after loading, so the saved values are available while `disk`
        // remains null.
        values = reader->LoadAll();
        return;
    }
    // A read-only folder may not let SQLite make the shared-memory file that a WAL store needs even for reading.
    reader = std::make_unique<Disk>();
    if (reader->Open(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, reason) == Disk::Outcome::Opened)
        values = reader->LoadAll();
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values.find(key);
    if (it == values.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&it->second);
    // A key holding a number yields the fallback, not its digits: after SetInt("a", 5),
    // GetString("a", "x") returns "x". GetInt treats text the same way.
    return text ? *text : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    const int* number = std::get_if<int>(&it->second);
    return number ? *number : fallback;
}

bool KeyValueStore::Has(std::string_view key) const { return values.find(key) != values.end(); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
    // One entry per key, so several sets between two flushes cost a single row write with the last
    // value.
    pending.insert_or_assign(std::string(key), Value(std::string(value)));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), Value(value));
}

void KeyValueStore::Delete(std::string_view key) {
    if (const auto it = values.find(key); it != values.end()) values.erase(it);
    // An empty optional stands for a deletion and replaces an earlier unsaved set of the key. It
    // is noted even if the key isn't in `values`.
    pending.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
    values.clear();
    // Earlier unsaved changes are pointless once the table is emptied; changes made from here on
    // are applied after the clear.
    pending.clear();
    clearPending = true;
}

bool KeyValueStore::Flush() {
    // With nothing to write, the answer tells whether the last attempt to write succeeded.
    if (!HasPendingChanges()) return !writeFailing;
    if (!disk) return false;
    std::string reason;
    if (!disk->Write(clearPending, pending, reason)) {
        ReportWriteFailure(reason);
        return false;
    }
    // Reached only after a commit. A failed write leaves both the changes and the clear in place,
    // so the next Flush tries all of them again.
    pending.clear();
    clearPending = false;
    if (writeFailing) Log("store: {} is written again", file.string());
    writeFailing = false;
    return true;
}

// Logs the first of a run of failures: three failed flushes in a row give one line, and the next
// success logs once that writing works again.
void KeyValueStore::ReportWriteFailure(const std::string& reason) {
    if (!writeFailing)
        Log("store: {} can't be written ({}); values are kept in memory until it can", file.string(), reason);
    writeFailing = true;
}

}  // namespace engine
