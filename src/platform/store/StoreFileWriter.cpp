/*
 * Queues the newest bytes of each named store and writes them one at a time, outside the mutex, on
 * a background thread or, when that could not start, inside a drain. _mutex guards the queue, the
 * failure map, the counters and the stop flag. A name moves from _waiting to _writing and then
 * into _writes or _failed; _work wakes the writer, _done wakes the drains.
 */
#include "platform/store/StoreFileWriter.hpp"

#include "platform/core/Log.hpp"

#include <exception>
#include <system_error>

namespace platform {

StoreFileWriter::StoreFileWriter(WriteFunction write) : _write(std::move(write)) {}

StoreFileWriter::~StoreFileWriter() {
    // Failed writes get their last retry here. Stopping comes second, though run() also empties
    // the queue before it obeys _stop.
    drain();
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _work.notify_all();
    if (_thread.joinable()) _thread.join();
}

// Called with _mutex held. A failed start leaves _thread not joinable, so the next submit or
// requeue tries again.
void StoreFileWriter::startLocked() {
    if (_thread.joinable()) return;
    try {
        _thread = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        // Without a thread the writes wait for the next drain, which makes them on its own thread.
        Log::error(std::string("[LocalStore] cannot start the store writer thread: ") + e.what());
    }
}

// Needs the lock held and _order not empty. The name and bytes are moved out first, so a submit of
// the same store during the write queues a fresh entry instead of touching bytes in use.
void StoreFileWriter::writeNext(std::unique_lock<std::mutex>& lock) {
    std::string name = std::move(_order.front());
    _order.pop_front();
    auto it = _waiting.find(name);
    std::string bytes = std::move(it->second);
    _waiting.erase(it);
    // Set under the same lock that removed the waiting entry, so a drain never finds the store in
    // neither place.
    _writing = name;
    lock.unlock();
    bool ok = false;
    try {
        ok = _write(name, bytes);
    } catch (const std::exception& e) {
        Log::error("[LocalStore] writing the store \"" + name + "\" failed: " + e.what());
    }
    lock.lock();
    _writing.clear();
    // A failure is kept only if no newer bytes wait: if A fails after B was submitted for the same
    // store, A is dropped and B is written in its turn.
    if (ok) {
        ++_writes[name];
    } else if (!_waiting.count(name)) {
        _failed[name] = std::move(bytes);
    }
    _done.notify_all();
}

void StoreFileWriter::submit(const std::string& name, std::string bytes) {
    {
        std::lock_guard lock(_mutex);
        // Newer bytes supersede a failed write of the store.
        _failed.erase(name);
        auto it = _waiting.find(name);
        if (it != _waiting.end()) {
            it->second = std::move(bytes);
        } else {
            _waiting.emplace(name, std::move(bytes));
            _order.push_back(name);
        }
        startLocked();
    }
    _work.notify_one();
}

void StoreFileWriter::requeueFailed(const std::string* name) {
    for (auto it = _failed.begin(); it != _failed.end();) {
        if (name && it->first != *name) {
            ++it;
            continue;
        }
        // A failed write and waiting bytes of one store never coexist: a submit clears the failure,
        // and a failure with newer bytes waiting is dropped.
        _waiting.emplace(it->first, std::move(it->second));
        _order.push_back(it->first);
        it = _failed.erase(it);
    }
    if (!_order.empty()) startLocked();
}

bool StoreFileWriter::drain() {
    std::unique_lock lock(_mutex);
    requeueFailed(nullptr);
    if (!_thread.joinable()) {
        while (!_order.empty()) writeNext(lock);
    }
    _work.notify_one();
    _done.wait(lock, [&] { return _order.empty() && _writing.empty(); });
    return _failed.empty();
}

bool StoreFileWriter::drain(const std::string& name) {
    std::unique_lock lock(_mutex);
    requeueFailed(&name);
    if (!_thread.joinable()) {
        while (!_order.empty()) writeNext(lock);
    }
    _work.notify_one();
    // Other stores may still be queued when this returns.
    _done.wait(lock, [&] { return !_waiting.count(name) && _writing != name; });
    return !_failed.count(name);
}

std::uint64_t StoreFileWriter::writes(const std::string& name) const {
    std::lock_guard lock(_mutex);
    auto it = _writes.find(name);
    return it == _writes.end() ? 0 : it->second;
}

bool StoreFileWriter::unwritten(const std::string& name) const {
    std::lock_guard lock(_mutex);
    return _waiting.count(name) || _failed.count(name) || _writing == name;
}

void StoreFileWriter::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _work.wait(lock, [&] { return _stop || !_order.empty(); });
        if (_order.empty()) return;  // stopping, with nothing left to write
        writeNext(lock);
    }
}

} // namespace platform
