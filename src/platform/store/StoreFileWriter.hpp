#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// The background thread that puts a LocalStore's files on the device, so that saving a store on
// the main thread costs only its serialisation.
//
// - submit(), drain() and the destructor are called on the owner's thread (the main thread);
//   submit() returns at once. The write function runs on the writer thread only, one store at a
//   time, and must touch nothing but the device and the log.
// - Stores are written in the order their writes were first asked for. A write asked for while an
//   older write of the same store still waits replaces that one's bytes and keeps its place in the
//   order, so a store saved three times in one frame is written once, with the last bytes.
// - A write that fails keeps its bytes aside. They are not tried again on their own: a later
//   submit() of the store supersedes them, a drain() tries them once more.
// - drain() (every store) and drain(name) (one store) return once each pending write has been
//   tried, and answer whether the newest bytes of those stores are all on the device.
// - The writer thread starts on the first write; the destructor drains and then ends it. Should
//   the thread not start, the writes wait for the next drain, which makes them itself.
class StoreFileWriter final {
public:
    // Writes one store's bytes to the device; answers false, having logged why, on failure.
    using WriteFunction = std::function<bool(const std::string& name, const std::string& bytes)>;

    explicit StoreFileWriter(WriteFunction write);
    ~StoreFileWriter();
    StoreFileWriter(const StoreFileWriter&) = delete;
    StoreFileWriter& operator=(const StoreFileWriter&) = delete;

    void submit(const std::string& name, std::string bytes);
    bool drain();
    bool drain(const std::string& name);

    // Writes of the store that reached the device.
    std::uint64_t writes(const std::string& name) const;
    // Whether the store has bytes that are not on the device (waiting, being written, or failed).
    bool unwritten(const std::string& name) const;

private:
    void run();
    // Takes the first waiting store and writes it, unlocking around the write.
    void writeNext(std::unique_lock<std::mutex>& lock);
    void requeueFailed(const std::string* name);
    void startLocked();

    WriteFunction _write;
    mutable std::mutex _mutex;
    std::condition_variable _work;  // the writer waits here for bytes or the stop
    std::condition_variable _done;  // drains wait here for the writer's progress
    std::deque<std::string> _order;               // stores with waiting bytes, oldest request first
    std::map<std::string, std::string> _waiting;  // the newest bytes of each store in _order
    std::map<std::string, std::string> _failed;   // bytes of a failed write, tried again on drain
    std::map<std::string, std::uint64_t> _writes;
    std::string _writing;  // the store the writer is writing, empty when idle
    bool _stop = false;
    std::thread _thread;
};

} // namespace platform
