#include "platform/store/StoreFileWriter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using platform::StoreFileWriter;

namespace {

// A device that records each write and can hold the writer inside a write until it is opened.
struct HeldDevice {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool inside = false;
    std::vector<std::pair<std::string, std::string>> writes;
    std::vector<std::string> failing;  // stores whose writes fail

    StoreFileWriter::WriteFunction function() {
        return [this](const std::string& name, const std::string& bytes) {
            std::unique_lock lock(mutex);
            inside = true;
            changed.notify_all();
            changed.wait(lock, [&] { return !held; });
            inside = false;
            if (std::find(failing.begin(), failing.end(), name) != failing.end()) return false;
            writes.emplace_back(name, bytes);
            return true;
        };
    }
    void hold() {
        std::lock_guard lock(mutex);
        held = true;
    }
    void waitInside() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return inside; });
    }
    void release() {
        std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }
    void setFailing(std::vector<std::string> names) {
        std::lock_guard lock(mutex);
        failing = std::move(names);
    }
};

using Writes = std::vector<std::pair<std::string, std::string>>;

} // namespace

// While the device is busy with one store, three saves of another (one frame's worth) become one
// write of the last bytes, and stores are written in the order they were first asked for.
TEST(StoreFileWriter, KeepsTheNewestBytesOfEachStoreInRequestOrder) {
    HeldDevice device;
    StoreFileWriter writer(device.function());
    device.hold();
    writer.submit("busy", "b1");
    device.waitInside();
    writer.submit("record", "r1");
    writer.submit("tank", "t1");
    writer.submit("record", "r2");
    writer.submit("record", "r3");
    EXPECT_TRUE(writer.unwritten("record"));
    device.release();
    EXPECT_TRUE(writer.drain());
    EXPECT_EQ(device.writes, (Writes{{"busy", "b1"}, {"record", "r3"}, {"tank", "t1"}}));
    EXPECT_EQ(writer.writes("record"), 1u);
    EXPECT_EQ(writer.writes("tank"), 1u);
    EXPECT_FALSE(writer.unwritten("record"));
}

// A failed write keeps its bytes for the next drain; newer bytes supersede them; a drain of one
// store waits for that store only.
TEST(StoreFileWriter, FailedWritesAreTriedAgainAtTheNextDrainOrWrite) {
    HeldDevice device;
    StoreFileWriter writer(device.function());
    device.setFailing({"record"});
    writer.submit("record", "r1");
    EXPECT_FALSE(writer.drain("record"));
    EXPECT_TRUE(writer.unwritten("record"));
    EXPECT_FALSE(writer.drain()) << "tried again, failed again";
    device.setFailing({});
    EXPECT_TRUE(writer.drain());
    EXPECT_EQ(device.writes, (Writes{{"record", "r1"}}));

    device.setFailing({"record"});
    writer.submit("record", "r2");
    EXPECT_FALSE(writer.drain("record"));
    device.setFailing({});
    writer.submit("record", "r3");
    EXPECT_TRUE(writer.drain("record"));
    EXPECT_EQ(device.writes.back(), (std::pair<std::string, std::string>{"record", "r3"}));
    EXPECT_EQ(writer.writes("record"), 2u) << "r2 was superseded, never written";

    // drain(name) also waits for a write queued behind another store's.
    device.hold();
    writer.submit("tank", "t1");
    device.waitInside();
    writer.submit("record", "r4");
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        device.release();
    });
    EXPECT_TRUE(writer.drain("record"));
    releaser.join();
    EXPECT_EQ(device.writes.back(), (std::pair<std::string, std::string>{"record", "r4"}));
}

// The destructor puts every waiting write on the device before the thread ends.
TEST(StoreFileWriter, DestructorDrains) {
    HeldDevice device;
    {
        StoreFileWriter writer(device.function());
        device.hold();
        writer.submit("a", "1");
        device.waitInside();
        writer.submit("b", "2");
        writer.submit("a", "3");
        device.release();
    }
    EXPECT_EQ(device.writes, (Writes{{"a", "1"}, {"b", "2"}, {"a", "3"}}));
}
