#include "platform/display/PictureStore.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <new>
#include <pthread.h>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {
std::atomic<bool> instanceDestroyed{false};
} // namespace

PictureStore& PictureStore::instance() {
    static PictureStore store;
    static const bool marked = [] {
        store._isInstance = true;
        // A forked child (the level checker plays in children) gets the store as it stood, but
        // none of its workers: the fork waits until no thread is inside the store, and the child
        // starts over with what was decoded.
        pthread_atfork([] { store._mutex.lock(); }, [] { store._mutex.unlock(); }, [] { store.afterFork(); });
        return true;
    }();
    (void)marked;
    return store;
}

void PictureStore::afterFork() {
    // The locks and signals may name threads that are not in this process: made anew, the old
    // ones left as they are (the mutex was held by the fork and stays so).
    new (&_mutex) std::mutex;
    new (&_queued) std::condition_variable;
    new (&_ready) std::condition_variable;
    // Handles of threads this process does not have can be neither joined nor destroyed.
    static std::vector<std::thread>* abandoned = nullptr;
    if (!abandoned) abandoned = new std::vector<std::thread>;
    for (auto& t : _workers) abandoned->push_back(std::move(t));
    _workers.clear();
    _queue.clear();
    _underWay = 0;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second->state == State::Queued || it->second->state == State::Decoding) it = _entries.erase(it);
        else ++it;
    }
}

bool PictureStore::instanceGone() { return instanceDestroyed; }

PictureStore::PictureStore() = default;

PictureStore::~PictureStore() {
    if (_isInstance) instanceDestroyed = true;
    {
        std::lock_guard lock(_mutex);
        _stop = true;
        _queue.clear();
    }
    _queued.notify_all();
    for (auto& t : _workers) t.join();
}

bool PictureStore::stampOf(const std::string& path, Stamp* stamp) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return false;
    const auto time = fs::last_write_time(path, ec);
    if (ec) return false;
    stamp->size = size;
    stamp->mtime = int64_t(time.time_since_epoch().count());
    return true;
}

std::size_t PictureStore::bytesOf(const Entry& e) {
    return e.pixels ? e.pixels->data().size() * sizeof(uint32_t) : 0;
}

std::size_t PictureStore::bytesIn(State state) const {
    std::size_t bytes = 0;
    for (const auto& [path, e] : _entries)
        if (e->state == state) bytes += bytesOf(*e);
    return bytes;
}

void PictureStore::trim(State state, std::size_t limit) {
    while (bytesIn(state) > limit) {
        auto oldest = _entries.end();
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->second->state == state && bytesOf(*it->second) > 0 &&
                (oldest == _entries.end() || it->second->order < oldest->second->order))
                oldest = it;
        if (oldest == _entries.end()) return;
        _entries.erase(oldest);
    }
}

void PictureStore::prefetch(const std::string& path, bool first) {
    Stamp stamp;
    if (!stampOf(path, &stamp)) return;  // take() reports the missing file
    int width = 0, height = 0;
    const std::size_t estimate = BitmapData::pngSize(path, &width, &height) ? std::size_t(width) * std::size_t(height) * 4 : 0;
    {
        std::lock_guard lock(_mutex);
        if (_stop) return;
        auto it = _entries.find(path);
        if (it != _entries.end()) {
            if (it->second->stamp == stamp) {
                if (first && it->second->state == State::Queued) {
                    _queue.remove(path);
                    _queue.push_front(path);
                }
                return;
            }
            _entries.erase(it);
        }
        auto e = std::make_shared<Entry>();
        e->stamp = stamp;
        e->estimate = estimate;
        e->order = ++_clock;
        _entries[path] = e;
        if (first) _queue.push_front(path);
        else _queue.push_back(path);
        // The count of cores is read from the system, so only while a worker may still be wanted.
        if (_workers.size() < MAX_WORKERS && _workers.size() < std::max(1u, std::thread::hardware_concurrency())) {
            if (_workers.empty()) BitmapData::prepareDecoders();
            try {
                _workers.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                // Fewer workers; with none the request stays queued and take() decodes it.
            }
        }
    }
    _queued.notify_one();
}

std::size_t PictureStore::aheadInUse() const {
    std::size_t bytes = 0;
    for (const auto& [path, e] : _entries) {
        if (e->state == State::Decoding) bytes += DECODING_COPIES * e->estimate;
        else if (e->state == State::Ready) bytes += bytesOf(*e);
    }
    return bytes;
}

void PictureStore::work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        // Requests taken or dropped meanwhile are done with.
        while (!_queue.empty()) {
            auto it = _entries.find(_queue.front());
            if (it != _entries.end() && it->second->state == State::Queued) break;
            _queue.pop_front();
        }
        if (_stop) break;
        // The next picture starts when its pixels fit beside those held or under way (or when
        // there are none): pictures decode as fast as they are taken, not all at once.
        const std::size_t inUse = _queue.empty() ? 0 : aheadInUse();
        if (_queue.empty() ||
            (inUse > 0 && inUse + DECODING_COPIES * _entries.at(_queue.front())->estimate > _aheadLimit)) {
            _queued.wait(lock);
            continue;
        }
        const std::string path = std::move(_queue.front());
        _queue.pop_front();
        auto it = _entries.find(path);
        if (it == _entries.end() || it->second->state != State::Queued) continue;
        EntryPtr e = it->second;
        e->state = State::Decoding;
        ++_underWay;
        lock.unlock();
        std::string error;
        auto pixels = BitmapData::decode(path, &error);
        lock.lock();
        ++_decodes;
        --_underWay;
        e->state = State::Ready;
        e->error = std::move(error);
        auto now = _entries.find(path);
        // Cleared or replaced by a newer file while it was decoded: nobody will take these pixels.
        e->readyFrame = _frame;
        if (now != _entries.end() && now->second == e) e->pixels = std::move(pixels);
        else _queued.notify_all();
        _ready.notify_all();
    }
    lock.unlock();
    BitmapData::endDecoderThread();
}

std::shared_ptr<BitmapData> PictureStore::take(const std::string& path, std::string* error) {
    auto pixels = takeHeld(path, error);
    // Fewer pixels held ahead: a worker may start the next picture.
    _queued.notify_all();
    return pixels;
}

std::shared_ptr<BitmapData> PictureStore::takeHeld(const std::string& path, std::string* error) {
    Stamp stamp;
    const bool stamped = stampOf(path, &stamp);
    {
        std::unique_lock lock(_mutex);
        auto it = _entries.find(path);
        if (it != _entries.end() && (!stamped || !(it->second->stamp == stamp))) {
            _entries.erase(it);
            it = _entries.end();
        }
        if (it != _entries.end()) {
            EntryPtr e = it->second;
            if (e->state == State::Queued) {
                _entries.erase(it);  // not started: decoding it here is as quick as waiting
            } else {
                _ready.wait(lock, [&] { return e->state != State::Decoding; });
                auto now = _entries.find(path);
                const bool mapped = now != _entries.end() && now->second == e;
                if (mapped && !e->pixels) {
                    *error = e->error;
                    _entries.erase(now);
                    return nullptr;
                }
                if (mapped) {
                    if (_keptLimit > 0 && bytesOf(*e) <= _keptLimit) {
                        e->state = State::Kept;
                        e->order = ++_clock;
                        trim(State::Kept, _keptLimit);
                        return std::make_shared<BitmapData>(*e->pixels);
                    }
                    auto pixels = std::move(e->pixels);
                    _entries.erase(now);
                    return pixels;
                }
                // Dropped while it was decoded: decode it here.
            }
        }
    }
    auto pixels = BitmapData::decode(path, error);
    std::lock_guard lock(_mutex);
    ++_decodes;
    if (pixels && stamped) {
        const std::size_t bytes = pixels->data().size() * sizeof(uint32_t);
        if (_keptLimit > 0 && bytes <= _keptLimit && !_entries.count(path)) {
            auto e = std::make_shared<Entry>();
            e->stamp = stamp;
            e->state = State::Kept;
            e->order = ++_clock;
            e->pixels = std::make_shared<BitmapData>(*pixels);
            _entries[path] = e;
            trim(State::Kept, _keptLimit);
        }
    }
    return pixels;
}

bool PictureStore::check(const std::string& path, int* width, int* height, std::string* error) {
    // The file's verdict is the same whether or not it is kept.
    if (!BitmapData::check(path, width, height, error)) return false;
    if (keptBytes() == 0) return true;
    {
        std::lock_guard lock(_mutex);
        Stamp stamp;
        auto it = _entries.find(path);
        if (it != _entries.end() && it->second->state == State::Kept && stampOf(path, &stamp) &&
            it->second->stamp == stamp) {
            *width = it->second->pixels->width();
            *height = it->second->pixels->height();
            return true;
        }
    }
    auto pixels = take(path, error);
    if (!pixels) return false;
    *width = pixels->width();
    *height = pixels->height();
    return true;
}

void PictureStore::nextFrame() {
    {
        std::lock_guard lock(_mutex);
        ++_frame;
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (it->second->state == State::Ready && it->second->readyFrame + 2 <= _frame) it = _entries.erase(it);
            else ++it;
        }
    }
    _queued.notify_all();
}

void PictureStore::drop(const std::string& path) {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(path);
    if (it != _entries.end() && it->second->state != State::Kept) _entries.erase(it);
    _queued.notify_all();
}

bool PictureStore::holds(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(path);
    return it != _entries.end() && (it->second->state != State::Ready || it->second->pixels);
}

bool PictureStore::ready(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(path);
    return it != _entries.end() && (it->second->state == State::Ready || it->second->state == State::Kept);
}

std::size_t PictureStore::heldBytes() const {
    std::lock_guard lock(_mutex);
    return bytesIn(State::Ready) + bytesIn(State::Kept);
}

uint64_t PictureStore::decodes() const {
    std::lock_guard lock(_mutex);
    return _decodes;
}

std::size_t PictureStore::limit(const std::size_t& bytes) const {
    std::lock_guard lock(_mutex);
    return bytes;
}

void PictureStore::setLimit(std::size_t& limit, State state, std::size_t bytes) {
    std::lock_guard lock(_mutex);
    limit = bytes;
    trim(state, limit);
    _queued.notify_all();
}

std::size_t PictureStore::aheadBytes() const { return limit(_aheadLimit); }
void PictureStore::setAheadBytes(std::size_t bytes) { setLimit(_aheadLimit, State::Ready, bytes); }
std::size_t PictureStore::keptBytes() const { return limit(_keptLimit); }
void PictureStore::setKeptBytes(std::size_t bytes) { setLimit(_keptLimit, State::Kept, bytes); }

void PictureStore::clear() {
    std::unique_lock lock(_mutex);
    _entries.clear();
    _queue.clear();
    _ready.wait(lock, [&] { return _underWay == 0; });
    _queued.notify_all();
}

} // namespace platform
