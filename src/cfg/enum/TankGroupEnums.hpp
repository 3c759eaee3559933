#pragma once

#include <string>
#include <vector>

namespace cfg {

// The three variants of a tank group: the factory tank and two custom ones.
class TankGroupEnums final {
public:
    static inline const std::string MOD_0 = "mod_0";
    static inline const std::string MOD_1 = "mod_1";
    static inline const std::string MOD_2 = "mod_2";

    // Every constant above, in declaration order.
    static const std::vector<std::string>& values() {
        static const std::vector<std::string> all = {
            MOD_0,
            MOD_1,
            MOD_2,
        };
        return all;
    }
};

} // namespace cfg
