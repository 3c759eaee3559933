#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A pool of reusable objects (shells, trace dots, explosion clips, score pop-ups): acquire() hands
// out a free object or makes a new one, release() takes it back for the next acquire().
//
// - Objects are shared_ptrs made by the pool's factory, so display objects made with their own
//   make() pool as they are. The pool holds only the free ones; an object in use belongs to its
//   user, and one that is never released is simply destroyed with its last owner.
// - release() runs the pool's cleaning hook (hide it, take it off its parent, stop its clip) and
//   keeps the object unless the pool already holds `maxFree` free ones; then the object is let go.
//   Releasing null, or an object that is already free in this pool, does nothing and answers false:
//   an object is never handed out twice at once.
// - Free objects come back last released, first out. clear() lets every free object go.
// - Not thread-safe; every user is on the main thread.
template <typename T>
class ObjectPool final {
public:
    using Factory = std::function<std::shared_ptr<T>()>;
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(Factory factory, Hook onRelease = {}, std::size_t maxFree = static_cast<std::size_t>(-1))
        : _factory(std::move(factory)), _onRelease(std::move(onRelease)), _maxFree(maxFree) {}

    // A free object, or a new one from the factory (null only when the factory answers null).
    std::shared_ptr<T> acquire() {
        if (!_free.empty()) {
            auto object = std::move(_free.back());
            _free.pop_back();
            return object;
        }
        auto object = _factory ? _factory() : nullptr;
        if (object) ++_made;
        return object;
    }

    bool release(const std::shared_ptr<T>& object) {
        if (!object || holds(*object)) return false;
        if (_onRelease) _onRelease(*object);
        if (_free.size() >= _maxFree) return false;
        _free.push_back(object);
        return true;
    }

    // Makes objects until `count` are free.
    void prefill(std::size_t count) {
        while (_free.size() < count && _free.size() < _maxFree) {
            auto object = _factory ? _factory() : nullptr;
            if (!object) return;
            ++_made;
            _free.push_back(std::move(object));
        }
    }

    void clear() { _free.clear(); }

    std::size_t freeCount() const { return _free.size(); }
    // Objects the factory has made for this pool in all.
    std::size_t madeCount() const { return _made; }

private:
    bool holds(const T& object) const {
        for (const auto& f : _free)
            if (f.get() == &object) return true;
        return false;
    }

    Factory _factory;
    Hook _onRelease;
    std::size_t _maxFree;
    std::vector<std::shared_ptr<T>> _free;
    std::size_t _made = 0;
};

} // namespace platform
