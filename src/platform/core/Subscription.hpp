#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

// Identifies one registered listener (of a dispatcher or a signal). 0 is never a valid id.
using ListenerId = std::uint64_t;

// A move-only handle that removes its listener when it is destroyed or reset.
// detach() gives up that duty: the listener then lives as long as its dispatcher (or until it is
// removed by id), which is what a fire-and-forget registration wants.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(ListenerId id, std::function<void(ListenerId)> remover)
        : _id(id), _remover(std::move(remover)) {}
    ~Subscription() { reset(); }

    Subscription(Subscription&& other) noexcept
        : _id(std::exchange(other._id, 0)), _remover(std::exchange(other._remover, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            _id = std::exchange(other._id, 0);
            _remover = std::exchange(other._remover, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    ListenerId id() const { return _id; }
    bool active() const { return _id != 0; }
    explicit operator bool() const { return active(); }

    // Removes the listener now (safe when its dispatcher is already gone).
    void reset() {
        if (_id != 0 && _remover) {
            auto remover = std::exchange(_remover, {});
            remover(std::exchange(_id, 0));
        }
        _id = 0;
        _remover = {};
    }

    // Keeps the listener registered and forgets it; returns its id for a later removal by id.
    ListenerId detach() {
        _remover = {};
        return std::exchange(_id, 0);
    }

private:
    ListenerId _id = 0;
    std::function<void(ListenerId)> _remover;
};

} // namespace platform
