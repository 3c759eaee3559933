#pragma once

#include "platform/core/ITweenable.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

// What a tween animates: an ITweenable held through a shared_ptr, or any object given by a
// lifetime owner and a getter/setter pair. The engine holds the owner weakly: when it is gone, its
// tweens end quietly (no further callbacks). Two targets are the same when their owners are.
class TweenTarget final {
public:
    using Getter = std::function<std::optional<double>(std::string_view)>;
    using Setter = std::function<bool(std::string_view, double)>;

    TweenTarget() = default;

    template <typename T>
        requires std::derived_from<T, ITweenable>
    TweenTarget(const std::shared_ptr<T>& object) // NOLINT: implicit on purpose
        : _owner(object) {
        ITweenable* raw = object.get();
        if (raw) {
            _get = [raw](std::string_view name) { return raw->getTweenProperty(name); };
            _set = [raw](std::string_view name, double value) { return raw->setTweenProperty(name, value); };
        }
    }

    // Any object: `owner` tells when it is gone; getter and setter are only called while it lives.
    static TweenTarget custom(std::weak_ptr<void> owner, Getter getter, Setter setter) {
        TweenTarget t;
        t._owner = std::move(owner);
        t._get = std::move(getter);
        t._set = std::move(setter);
        return t;
    }

    const std::weak_ptr<void>& owner() const { return _owner; }
    bool valid() const { return _get && _set; }
    std::optional<double> get(std::string_view name) const { return _get ? _get(name) : std::nullopt; }
    bool set(std::string_view name, double value) const { return _set && _set(name, value); }

    bool sameOwner(const std::weak_ptr<void>& other) const {
        return !_owner.owner_before(other) && !other.owner_before(_owner);
    }

private:
    std::weak_ptr<void> _owner;
    Getter _get;
    Setter _set;
};

} // namespace platform
