#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestSupport.h"

// Saved progress over a real settings store in a fresh folder, with a catalogue of three worlds
// of 4, 5 and 5 levels, revive price 20 and factor 2, and sharing targets share_a and share_b.
class ProgressTest : public testing::Test {
protected:
    void SetUp() override { useFixture(data); }

    static void useFixture(const testing_support::TempDir& folder) {
        engine::SettingsStore::setPath(folder.file("settings.db"));
        engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("progress")});
        GameConfig::getInstance().parseWorldJSON();
    }
    static engine::SettingsStore& store() { return engine::SettingsStore::getInstance(); }
    static engine::Data blob(const std::vector<uint8_t>& bytes) { return engine::Data(bytes); }
    static std::vector<uint8_t> stored(const std::string& key) { return store().getDataForKey(key).bytes(); }

    testing_support::TempDir data;
};
