#include "platform/store/LocalStore.hpp"

#include "StoreVersion.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using platform::LocalStore;
using platform::StoreState;
namespace fs = std::filesystem;

namespace {

// Starts the writer with its standard output on a pipe; answers its pid and the pipe's read end.
pid_t startWriter(const fs::path& dir, int& readEnd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string exe = std::string(BRUM_BUILD_DIR) + "/tools/store_writer";
    const std::string dirText = dir.string();
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(dirText.c_str()),
                    const_cast<char*>("progress"), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
}

} // namespace

// The writer saves version after version; it is killed at seeded pseudo-random moments (some while
// it is still starting up and loading, most inside its writing loop). After every kill the store must
// load as one complete version, never older than the one seen before.
TEST(LocalStoreDurability, KilledWriterAlwaysLeavesOneCompleteVersion) {
    const fs::path dir = fs::temp_directory_path() / ("brum_store_durability_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937 random(20261231u);
    long long lastVersion = 0;
    int killedWhileWriting = 0;
    for (int round = 0; round < 220; ++round) {
        int readEnd = -1;
        const pid_t pid = startWriter(dir, readEnd);
        ASSERT_GT(pid, 0) << "cannot start the store writer";
        const bool waitForLoop = round % 4 != 0;
        if (waitForLoop) {
            char c = 0;
            // Blocks until the writer has made its first write in this run (or has died).
            if (::read(readEnd, &c, 1) == 1) ++killedWhileWriting;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::close(readEnd);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own in round " << round;

        LocalStore store(dir);
        const auto& report = store.report("progress");
        ASSERT_NE(report.state, StoreState::Corrupt) << report.message << " (round " << round << ")";
        const auto& data = store.open("progress");
        if (report.state == StoreState::New) {
            ASSERT_EQ(lastVersion, 0) << "the store vanished in round " << round;
            continue;
        }
        ASSERT_TRUE(brumtest::isCompleteVersion(data)) << "round " << round;
        const long long version = data["version"].get<long long>();
        ASSERT_GE(version, lastVersion) << "round " << round;
        lastVersion = version;
    }
    EXPECT_GT(killedWhileWriting, 100);
    EXPECT_GT(lastVersion, 100);
    fs::remove_all(dir);
}
