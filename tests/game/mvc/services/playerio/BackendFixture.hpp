#pragma once

#include "game/mvc/services/playerio/LocalBackend.hpp"
#include "platform/core/CoreReset.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/store/LocalStore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace brumtest {

// A temporary profile folder with a local back end in it, on clocks back at their start.
class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::CoreReset::all();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / ("brum_backend_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        backend.reset();
        store.reset();
        platform::LocalStore::drainAll();
        platform::CoreReset::all();
        std::filesystem::remove_all(dir);
    }

    // A new run over the folder: a fresh store and back end read from the files.
    void open() {
        backend.reset();
        if (store) store->drain();
        store.reset();
        store = platform::LocalStore::make(dir);
        backend = game::LocalBackend::make(store);
    }

    // Back to an empty profile folder, with no back end or store open.
    void wipe() {
        backend.reset();
        store.reset();
        platform::LocalStore::drainAll();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) platform::FrameLoop::instance().step();
    }

    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir / file, std::ios::binary) << text;
    }
    std::string read(const std::string& file) {
        std::ifstream in(dir / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
    std::shared_ptr<platform::LocalStore> store;
    std::shared_ptr<game::LocalBackend> backend;
};

} // namespace brumtest
