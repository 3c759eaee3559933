#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// Settings of the interstitial adverts; all ids come from the build's settings (empty by default).
class AdmobConfig {
public:
    static inline bool enable_test_devices = true;
    static inline std::string pub_id;
    static inline std::string interstitial_ad_id;  // pub_id + "/" + unit number
    static inline std::vector<std::string> test_devices;

    static constexpr const char* SETTING_PUB_ID = "admob.pub_id";
    static constexpr const char* SETTING_UNIT = "admob.interstitial_unit";
    static constexpr const char* SETTING_TEST_DEVICES = "admob.test_devices";  // comma-separated

    static void applySettings(const std::function<std::string(const std::string&)>& lookup);
    static void reset();
};

} // namespace game
