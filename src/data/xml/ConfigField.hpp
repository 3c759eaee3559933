#pragma once

#include <cstdint>
#include <variant>

namespace data {

// One value of a static holder that game_configs.xml sets: the element name, where the value lives
// (a real or a 32-bit integer target) and its built-in value.
struct ConfigField {
    const char* element;
    std::variant<double*, std::int32_t*> target;
    double builtIn;
    // Read as a real even when the target is a real filled from integers (the medal shares).
    bool readAsNumber;
};

} // namespace data
