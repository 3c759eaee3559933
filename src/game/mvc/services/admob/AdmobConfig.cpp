/*
 * Copies the advert settings into static fields shared by the whole program, and puts the defaults
 * back when the game's state is reset.
 */
#include "game/mvc/services/admob/AdmobConfig.hpp"

#include "platform/core/ResetRegistry.hpp"

namespace game {

void AdmobConfig::applySettings(const platform::Settings& settings) {
    using platform::Settings;
    // The fallback is true, the same value reset restores.
    enable_test_devices = settings.getBoolean(Settings::ADVERTS_ENABLE_TEST_DEVICES, true);
    pub_id = settings.getString(Settings::ADVERTS_PUBLISHER_ID);
    interstitial_ad_id = settings.getString(Settings::ADVERTS_INTERSTITIAL_ID);
    test_devices = settings.getStringList(Settings::ADVERTS_TEST_DEVICES);
}

void AdmobConfig::reset() {
    enable_test_devices = true;
    pub_id.clear();
    interstitial_ad_id.clear();
    test_devices.clear();
}

namespace {
// Constructed during static initialization, so the reset is registered without anyone calling this
// code.
const platform::ResetRegistry::Entry registered("AdmobConfig", platform::ResetRegistry::GAME, [] {
    AdmobConfig::reset();
});
} // namespace

} // namespace game
