#pragma once

#include "platform/display/BitmapData.hpp"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Decoded picture files for the whole process, so that the thread that draws need not inflate them.
//
//   prefetch(path)   whoever will draw a picture file soon asks for it ahead: a worker thread (at
//                    most MAX_WORKERS, started on the first request) decodes it and the store holds
//                    the pixels until they are taken. Asking again for a file held, queued or under
//                    way does nothing. With `first` the request goes before those queued (moving
//                    there when it was queued already): a picture a screen surely needs soon.
//   take(path)       the pixels of the file, handed over: those decoded ahead (waiting for a decode
//                    under way), else decoded on the calling thread. nullptr and the reason in
//                    *error, as BitmapData::decode gives it, when the file does not decode.
//
// After take() the store holds nothing of a picture unless setKeptBytes gave it room to keep
// pictures once taken (0, the default): then the caller gets a copy and the store keeps the
// original, so a process that boots the game again and again decodes each file once. Both kinds
// are bounded: pictures decoded ahead and not yet taken, with those under way, hold at most
// aheadBytes() (the workers start the next one when it fits, or when none is held), kept ones at
// most keptBytes() (the least recently taken go first).
//
// A file is known by its path, size and modification time: a file changed since it was decoded is
// decoded afresh. Every member is safe on any thread. The workers only decode (BitmapData::decode,
// see prepareDecoders) and touch nothing but the store; destroying the store lets each finish the
// picture in hand and joins them.
class PictureStore final {
public:
    // The process's one store; it outlives every game and asset manager of the process.
    static PictureStore& instance();
    // Whether instance() was destroyed (the process is ending): objects that outlive it must not
    // call it then.
    static bool instanceGone();

    PictureStore();
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    void prefetch(const std::string& path, bool first = false);
    std::shared_ptr<BitmapData> take(const std::string& path, std::string* error);

    // Forgets a request for the file, and the pixels decoded ahead for it, when nobody took them
    // (a texture that asked is gone); pictures kept once taken stay.
    void drop(const std::string& path);

    // Called by the renderer as each frame starts: pictures decoded ahead that nobody took by the
    // end of the frame after the one they became ready in were not needed after all, and go.
    void nextFrame();

    // Whether the file is a whole, undamaged picture, and its size (the start-up check of a
    // picture), as BitmapData::check tells without inflating a PNG; with room to keep pictures it
    // is then decoded and kept, so that a later take() finds it. False and the reason in *error
    // otherwise.
    bool check(const std::string& path, int* width, int* height, std::string* error);

    // Whether the file is held decoded, or queued or under way to be.
    bool holds(const std::string& path) const;
    // Whether the file is held decoded now, so that take() hands it over without decoding or waiting.
    bool ready(const std::string& path) const;
    // Bytes of decoded pixels held now (ahead of use and kept).
    std::size_t heldBytes() const;
    // Files the store decoded since it was made (ahead, in take() and in check() with room to keep).
    uint64_t decodes() const;

    std::size_t aheadBytes() const;
    void setAheadBytes(std::size_t bytes);
    std::size_t keptBytes() const;
    void setKeptBytes(std::size_t bytes);
    // Drops every picture held and every request queued; returns once no decode is under way.
    void clear();

    static constexpr std::size_t MAX_WORKERS = 4;
    static constexpr std::size_t DEFAULT_AHEAD_BYTES = std::size_t(16) << 20;
    // A picture being decoded is in memory twice: as the decoder gives it and as converted.
    static constexpr std::size_t DECODING_COPIES = 2;

private:
    struct Stamp {
        uintmax_t size = 0;
        int64_t mtime = 0;
        bool operator==(const Stamp&) const = default;
    };
    enum class State { Queued, Decoding, Ready, Kept };
    struct Entry {
        Stamp stamp;
        State state = State::Queued;
        std::shared_ptr<BitmapData> pixels;
        std::string error;
        uint64_t order = 0;  // when asked for (ahead) or last taken (kept)
        std::size_t estimate = 0;  // the bytes its header announces
        uint64_t readyFrame = 0;   // the frame its decode ended in
    };
    using EntryPtr = std::shared_ptr<Entry>;

    static bool stampOf(const std::string& path, Stamp* stamp);
    static std::size_t bytesOf(const Entry& e);
    void work();
    void afterFork();
    std::shared_ptr<BitmapData> takeHeld(const std::string& path, std::string* error);
    // Drops the oldest entries of the state while that state holds more than `limit` bytes.
    void trim(State state, std::size_t limit);
    std::size_t bytesIn(State state) const;
    // Bytes of the pictures decoded ahead and not taken, and of those under way (twice).
    std::size_t aheadInUse() const;
    std::size_t limit(const std::size_t& bytes) const;
    void setLimit(std::size_t& limit, State state, std::size_t bytes);

    mutable std::mutex _mutex;
    std::condition_variable _queued;  // a request came (workers wait on it)
    std::condition_variable _ready;   // a decode ended (take waits on it)
    std::map<std::string, EntryPtr> _entries;
    std::list<std::string> _queue;
    std::vector<std::thread> _workers;
    bool _stop = false;
    bool _isInstance = false;
    uint64_t _clock = 0;
    uint64_t _frame = 0;
    uint64_t _decodes = 0;
    int _underWay = 0;  // decodes the workers are doing
    std::size_t _aheadLimit = DEFAULT_AHEAD_BYTES;
    std::size_t _keptLimit = 0;
};

} // namespace platform
