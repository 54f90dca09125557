#pragma once
// A clean global state for each test: the plain fields of Modules as they were, no hooks, a fresh in-memory
// store and a clock pinned to a known local time.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "state/modules.h"
#include "state/modules_reflection.h"
#include "state/save_load_data.h"
#include "state/saved_formats.h"
#include "state/state_hooks.h"

namespace quorvane::test {

/// Monday 5 January 2026, 12:00 local time.
inline const DateParts kToday{.year = 2026, .month = 1, .day = 5, .hour = 12};

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& name : ModulesFieldNames()) GetModulesField(name, saved[name]);
        store = std::make_shared<MemoryStore>();
        SaveLoadData::UseStore(store);
        SaveLoadData::khoaBiMat = SaveLoadData::DefaultCipherKey();
        stateHooks = {};
        engine::Clock::Reset(1, LocalTime(kToday));
    }

    void TearDown() override {
        for (const auto& [name, text] : saved) SetModulesField(name, text);
        SaveLoadData::UseStore(nullptr);
        stateHooks = {};
        engine::Clock::Reset(1);
    }

    /// The start-up load on a device with this identifier.
    void LoadOn(const std::string& deviceId) {
        stateHooks.deviceIdentifier = [deviceId] { return deviceId; };
        Modules::LoadDataSave();
    }

    /// Puts every plain field back to its value before the test, as a new start of the program would.
    void RestartProgram() {
        for (const auto& [name, text] : saved) SetModulesField(name, text);
    }

    std::shared_ptr<MemoryStore> store;
    std::map<std::string, std::string> saved;
};

}  // namespace quorvane::test
