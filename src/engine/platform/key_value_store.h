#pragma once
/// The persistent key-value store: strings and integers by key, in one SQLite file with a write-ahead log.
///
/// Reads come from memory. Writes change memory at once and wait there until `Flush`, which writes every change
/// since the last flush in ONE transaction: values written together (a value and its check copy) reach the disk
/// together or not at all, also when the process is killed in the middle of the write. Several `Set` calls followed
/// by one `Flush` are the batch.
///
/// The store never throws and never stops the game. A file that can't be written (a full disk, a read-only folder)
/// is logged once; the game goes on with the values in memory, what was saved before stays on disk, and every later
/// `Flush` tries again. A damaged file (not a database, or failing its quick check) is set aside beside it as
/// `<name>.damaged-<date>-<time>`, never deleted, and a fresh store begins.
///
/// A key holds one kind of value: a string or an integer. Reading it as the other kind gives the fallback.
/// Owned by the application for the whole run; the destructor flushes.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    /// Opens the store file, or makes it (and its folder).
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The string under `key`; `fallback` when the key is missing or holds an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The integer under `key`; `fallback` when the key is missing or holds a string.
    int GetInt(std::string_view key, int fallback = 0) const;
    bool Has(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes the changes since the last successful flush in one transaction. False when the disk refused them:
    /// they stay in memory and pending, and the next flush tries again.
    bool Flush();

    /// False while changes can't reach the disk: the file could not be opened, or the last flush failed.
    bool Persistent() const { return disk != nullptr && !writeFailing; }
    bool HasPendingChanges() const { return clearPending || !pending.empty(); }
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<std::string, int>;
    class Disk;

    void Open();
    void ReportWriteFailure(const std::string& reason);

    std::filesystem::path file;
    std::unique_ptr<Disk> disk;
    std::map<std::string, Value, std::less<>> values;
    /// Changes not yet on disk; an empty optional is a deletion. `clearPending` comes first when set.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool clearPending = false;
    bool writeFailing = false;
};

}  // namespace engine
