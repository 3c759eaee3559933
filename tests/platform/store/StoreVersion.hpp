#pragma once

#include "platform/core/JsonDepth.hpp"
#include "platform/store/LocalStore.hpp"

#include <string>

namespace brumtest {

// One self-consistent version of a test store.
inline platform::StoreValue storeVersion(long long v) {
    platform::StoreValue data = platform::StoreValue::object();
    data["version"] = v;
    platform::StoreValue keys = platform::StoreValue::object();
    long long sum = 0;
    for (int k = 0; k < 100; ++k) {
        keys["k" + std::to_string(k)] = v + k;
        sum += v + k;
    }
    data["keys"] = keys;
    std::string text;
    while (text.size() < 4000) text += std::to_string(v) + ";";
    data["text"] = text;
    data["check"] = sum ^ static_cast<long long>(text.size());
    // Nested exactly as deep as a store may be (the record itself is the first level), so every
    // version is written and read back at the nesting limit.
    platform::StoreValue deep = v;
    for (std::size_t level = 1; level < platform::JsonDepth::MAX; ++level) deep = platform::StoreValue::array({std::move(deep)});
    data["deep"] = std::move(deep);
    return data;
}

// Whether a loaded record is exactly one complete version.
inline bool isCompleteVersion(const platform::StoreValue& data) {
    if (!data.is_object() || !data.contains("version") || !data["version"].is_number_integer()) return false;
    return data == storeVersion(data["version"].get<long long>());
}

} // namespace brumtest
