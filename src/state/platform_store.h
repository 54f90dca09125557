#pragma once
/// The saved game's store on the platform's key-value store. Borrows the store, which the application owns for
/// the whole run.
#include "engine/platform/key_value_store.h"
#include "state/store_backend.h"

namespace quorvane {

class PlatformStore final : public StoreBackend {
public:
    explicit PlatformStore(engine::KeyValueStore& store) : store(store) {}

    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return store.GetString(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override { store.SetString(key, value); }
    int GetInt(const std::string& key, int fallback) const override { return store.GetInt(key, fallback); }
    void SetInt(const std::string& key, int value) override { store.SetInt(key, value); }
    bool Has(const std::string& key) const override { return store.Has(key); }
    void Delete(const std::string& key) override { store.Delete(key); }
    void DeleteAll() override { store.DeleteAll(); }
    bool Flush() override { return store.Flush(); }

private:
    engine::KeyValueStore& store;
};

}  // namespace quorvane
