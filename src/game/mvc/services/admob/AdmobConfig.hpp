#pragma once

#include "platform/settings/Settings.hpp"

#include <string>
#include <vector>

namespace game {

// Settings of the interstitial adverts; all ids come from the build's settings (empty by default).
class AdmobConfig final {
public:
    static inline bool enable_test_devices = true;
    static inline std::string pub_id;
    static inline std::string interstitial_ad_id;  // the publisher id, "/", the unit number
    static inline std::vector<std::string> test_devices;

    static void applySettings(const platform::Settings& settings);
    static void reset();
};

} // namespace game
