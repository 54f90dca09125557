#pragma once
/// The platform's persistent key-value store as the game sees it: strings and integers by key, deleted one at a
/// time or all at once, and written to disk by `Flush`.
///
/// Writes are staged until the next `Flush`, and a flush commits everything staged as one unit: either all of it
/// lands or none of it does. The verified store relies on this to keep a value and its enciphered copy in step.
/// Reads see staged writes at once.
///
/// The platform store (the application's) and `MemoryStore` (tests, and the game before the platform store is
/// attached) implement it. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace quorvane {

class StoreBackend {
public:
    virtual ~StoreBackend() = default;

    /// The string under `key`, or `fallback` when there is none (or the key holds an integer).
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// The integer under `key`, or `fallback` when there is none (or the key holds a string).
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Commits every staged change in one transaction. False when the store could not be written; the staged
    /// changes then stay staged for the next flush.
    virtual bool Flush() = 0;
};

/// A store held in memory. It keeps what has been committed apart from what is only staged, so that tests can
/// cut the power between a write and its flush (`DropStaged`), make flushes fail, or carry the committed
/// contents to another store as if the file were copied to another device.
class MemoryStore final : public StoreBackend {
public:
    using Value = std::variant<int, std::string>;
    using Contents = std::map<std::string, Value, std::less<>>;

    MemoryStore() = default;
    explicit MemoryStore(Contents committed) : committed(std::move(committed)) {}

    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int fallback) const override;
    void SetInt(const std::string& key, int value) override;
    bool Has(const std::string& key) const override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    bool Flush() override;

    /// What a fresh start would read: the committed contents only.
    const Contents& Committed() const { return committed; }
    /// Forgets every change made since the last successful flush, as a crash would.
    void DropStaged();
    /// Makes every later flush fail (true) or succeed again (false).
    void SetFlushFails(bool fails) { flushFails = fails; }
    /// Successful flushes so far.
    int FlushCount() const { return flushCount; }

private:
    /// The value a read sees: staged first, then committed. Null when the key is absent or staged for deletion.
    const Value* Find(const std::string& key) const;

    Contents committed;
    /// Staged changes by key; an empty value stands for a deletion.
    std::map<std::string, std::optional<Value>, std::less<>> staged;
    bool stagedDeleteAll = false;
    bool flushFails = false;
    int flushCount = 0;
};

}  // namespace quorvane
