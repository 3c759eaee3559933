#include "game/mvc/services/admob/AdmobConfig.hpp"

namespace game {

void AdmobConfig::applySettings(const std::function<std::string(const std::string&)>& lookup) {
    pub_id = lookup(SETTING_PUB_ID);
    std::string unit = lookup(SETTING_UNIT);
    interstitial_ad_id = pub_id.empty() || unit.empty() ? std::string() : pub_id + "/" + unit;
    test_devices.clear();
    std::string devices = lookup(SETTING_TEST_DEVICES);
    size_t start = 0;
    while (start < devices.size()) {
        size_t comma = devices.find(',', start);
        if (comma == std::string::npos) comma = devices.size();
        if (comma > start) test_devices.push_back(devices.substr(start, comma - start));
        start = comma + 1;
    }
}

void AdmobConfig::reset() {
    enable_test_devices = true;
    pub_id.clear();
    interstitial_ad_id.clear();
    test_devices.clear();
}

} // namespace game
