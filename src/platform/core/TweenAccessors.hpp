#pragma once

#include "platform/core/TweenTarget.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Named numeric properties of a type T that does not implement ITweenable, registered once:
//   TweenAccessors<Cloud>::add("drift", &Cloud::drift, &Cloud::setDrift);
//   Tweener::instance().to(TweenAccessors<Cloud>::target(cloud), 2.0, {{"drift", 5}});
// The table belongs to T itself (a derived type has its own); clear() empties it for tests.
template <typename T>
class TweenAccessors final {
public:
    using Getter = std::function<double(const T&)>;
    using Setter = std::function<void(T&, double)>;

    static void add(std::string name, Getter getter, Setter setter) {
        table()[std::move(name)] = {std::move(getter), std::move(setter)};
    }

    // Member getter and setter of any arithmetic types (whole-number types truncate, as an
    // assignment would): add("alpha", &Box::alpha, &Box::setAlpha).
    template <typename R, typename A>
    static void add(std::string name, R (T::*getter)() const, void (T::*setter)(A)) {
        add(std::move(name), [getter](const T& o) { return static_cast<double>((o.*getter)()); },
            [setter](T& o, double v) { (o.*setter)(static_cast<A>(v)); });
    }

    static bool has(std::string_view name) { return table().find(name) != table().end(); }
    static void clear() { table().clear(); }

    // A tween target for `object`, holding it weakly.
    static TweenTarget target(const std::shared_ptr<T>& object) {
        T* raw = object.get();
        return TweenTarget::custom(
            object,
            [raw](std::string_view name) -> std::optional<double> {
                auto it = table().find(name);
                if (it == table().end()) return std::nullopt;
                return it->second.first(*raw);
            },
            [raw](std::string_view name, double value) {
                auto it = table().find(name);
                if (it == table().end()) return false;
                it->second.second(*raw, value);
                return true;
            });
    }

private:
    static std::map<std::string, std::pair<Getter, Setter>, std::less<>>& table() {
        static std::map<std::string, std::pair<Getter, Setter>, std::less<>> accessors;
        return accessors;
    }
};

} // namespace platform
