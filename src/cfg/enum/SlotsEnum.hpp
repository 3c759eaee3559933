/*
 * Gives the slot names as shared strings and as one fixed list that is built on the first call to
 * values(). Nine of the texts are spelled out again in PivotEnum, so renaming such a slot means
 * changing both; tower, hull and cannon have no marker there.
 */
#pragma once

#include <string>
#include <vector>

namespace cfg {

// The twelve part slots of a tank.
class SlotsEnum final {
public:
    static inline const std::string TOWER = "tower";
    static inline const std::string HULL = "hull";
    static inline const std::string WHEELS = "wheels";
    static inline const std::string TRACKS = "tracks";
    static inline const std::string CANNON = "cannon";
    static inline const std::string HEAD = "head";
    static inline const std::string SILENCER = "silencer";
    static inline const std::string HOOD = "hood";
    static inline const std::string BUMPER = "bumper";
    static inline const std::string EXHAUST = "exhaust";
    static inline const std::string SPOILER = "spoiler";
    static inline const std::string STICKER = "sticker";

    // Every constant above, in declaration order.
    static const std::vector<std::string>& values() {
        // Filled by hand: a slot declared above but left out here would be skipped by code that
        // walks values().
        static const std::vector<std::string> all = {
            TOWER,
            HULL,
            WHEELS,
            TRACKS,
            CANNON,
            HEAD,
            SILENCER,
            HOOD,
            BUMPER,
            EXHAUST,
            SPOILER,
            STICKER,
        };
        return all;
    }
};

} // namespace cfg
