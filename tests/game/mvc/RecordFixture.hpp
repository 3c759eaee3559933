#pragma once

#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/store/LocalStore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace brumtest {

// A temporary profile folder per test, and the player record booted from it as the game does.
class RecordFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir = std::filesystem::temp_directory_path() / ("brum_record_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        game::PersistenceManager::reset();
    }
    void TearDown() override {
        game::PersistenceManager::reset();
        platform::LocalStore::drainAll();
        std::filesystem::remove_all(dir);
    }

    // A new run: class-level state forgotten, the record loaded from the profile folder.
    void start(bool boot = true) {
        game::PersistenceManager::reset();
        store = platform::LocalStore::make(dir);
        game::StorageServiceProvider::init(std::make_shared<game::OfflineStorage>(store));
        if (boot) game::PersistenceManager::boot();
    }

    // A file of the profile folder as it is on the device, once every pending write is there.
    std::string fileText(const std::string& file) const {
        if (store) store->drain();
        std::ifstream in(dir / file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces a file of the profile folder once no write of a store is pending there.
    void writeFile(const std::string& file, const std::string& text) const {
        platform::LocalStore::drainAll();
        std::ofstream out(dir / file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // The player record as it is on the device.
    platform::StoreValue storedRecord() const {
        return platform::StoreValue::parse(fileText("playerObject.json"))["playerObject"];
    }
    std::uint64_t recordWrites() const { return store->flushCount("playerObject"); }

    std::filesystem::path dir;
    std::shared_ptr<platform::LocalStore> store;
};

} // namespace brumtest
