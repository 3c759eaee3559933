#pragma once

#include <string>
#include <vector>

namespace cfg {

// Names of the attachment markers inside part pictures; equal to the slot names.
class PivotEnum final {
public:
    static inline const std::string SILENCER_PIVOT = "silencer";
    static inline const std::string SPOILER_PIVOT = "spoiler";
    static inline const std::string EXHAUST_PIVOT = "exhaust";
    static inline const std::string HEAD_PIVOT = "head";
    static inline const std::string BUMPER_PIVOT = "bumper";
    static inline const std::string HOOD_PIVOT = "hood";
    static inline const std::string STICKER_PIVOT = "sticker";
    static inline const std::string TRACKS_PIVOT = "tracks";
    static inline const std::string WHEELS_PIVOT = "wheels";

    // Every constant above, in declaration order.
    static const std::vector<std::string>& values() {
        static const std::vector<std::string> all = {
            SILENCER_PIVOT,
            SPOILER_PIVOT,
            EXHAUST_PIVOT,
            HEAD_PIVOT,
            BUMPER_PIVOT,
            HOOD_PIVOT,
            STICKER_PIVOT,
            TRACKS_PIVOT,
            WHEELS_PIVOT,
        };
        return all;
    }
};

} // namespace cfg
