/*
 * Keeps changes in a staged layer over the committed contents. Setters and deletions touch only
 * the staged layer, reads go through Find, and Flush folds the layer into the committed map.
 */
#include "state/store_backend.h"

namespace quorvane {

const MemoryStore::Value* MemoryStore::Find(const std::string& key) const {
    if (auto it = staged.find(key); it != staged.end()) return it->second ? &*it->second : nullptr;
    // After DeleteAll a key with no newer staged write reads as absent, though the committed map
    // still holds it until the flush.
    if (stagedDeleteAll) return nullptr;
    auto it = committed.find(key);
    return it == committed.end() ? nullptr : &it->second;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : fallback;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) { staged[key] = Value(value); }

int MemoryStore::GetInt(const std::string& key, int fallback) const {
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : fallback;
}

void MemoryStore::SetInt(const std::string& key, int value) { staged[key] = Value(value); }

bool MemoryStore::Has(const std::string& key) const { return Find(key) != nullptr; }

void MemoryStore::Delete(const std::string& key) { staged[key] = std::nullopt; }

void MemoryStore::DeleteAll() {
    staged.clear();
    stagedDeleteAll = true;
}

bool MemoryStore::Flush() {
    if (flushFails) return false;
    // Must come before the loop: DeleteAll followed by SetInt("a", 1) has to end with "a" as the
    // only key, so the clearing can't run after the writes.
    if (stagedDeleteAll) committed.clear();
    for (auto& [key, value] : staged) {
        if (value)
            committed.insert_or_assign(key, *value);
        else
            committed.erase(key);
    }
    DropStaged();
    ++flushCount;
    return true;
}

void MemoryStore::DropStaged() {
    staged.clear();
    stagedDeleteAll = false;
}

}  // namespace quorvane
