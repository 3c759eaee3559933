/*
 * Drives AdmobService against a scripted advert platform and a clock that is moved by hand. The
 * service gets its platform from the static platformMaker, takes its ids from AdmobConfig, and
 * runs onAdClosedListener once an advert is over or cannot be shown. The tests follow the loaded
 * flag and that pending action through normal, failing, throwing and outdated requests. Most of
 * them end by searching the captured log for the configured ids.
 */
#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "game/mvc/services/admob/AdmobService.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "game/mvc/services/ScriptedAdvertPlatform.hpp"

#include <gtest/gtest.h>

namespace {

using game::AdmobConfig;
using game::AdmobService;
using platform::Log;
using platform::RuntimeClock;
using testing_support::ScriptedAdvertPlatform;

const char* const PUB = "pub-marker-1234567890123456";
const char* const UNIT = "pub-marker-1234567890123456/9876543210";
const char* const DEVICE = "MARKERDEVICE0123456789ABCDEF0000";

// Clock, configuration and platform maker are statics, so they are set before each test and put
// back afterwards. The clock is reset at both ends so that no scheduled answer crosses into
// another test.
class AdmobServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeClock::resetInstance();
        AdmobConfig::reset();
        AdmobConfig::pub_id = PUB;
        AdmobConfig::interstitial_ad_id = UNIT;
        AdmobConfig::test_devices = {DEVICE, "SECONDDEVICE"};
        // The lambda reads scripted when it is called, not when it is set. A test can therefore
        // replace scripted, and the next service built gets the new platform.
        AdmobService::platformMaker = [this] { return scripted; };
    }
    void TearDown() override {
        // The maker captures this fixture, so it must not outlive it.
        AdmobService::platformMaker = nullptr;
        AdmobConfig::reset();
        RuntimeClock::resetInstance();
    }
    // One frame is 1000 / 60, about 16.7 ms, so 6 frames make 100 ms. Load delays in the tests are
    // chosen against this step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) RuntimeClock::instance().advanceMilliseconds(1000.0 / 60.0);
    }
    // Goes through every captured line, so it belongs at the end of a test, after the calls that
    // could have logged an id.
    void expectNoIdsLogged() {
        for (const std::string& line : log.lines())
            for (const char* id : {PUB, UNIT, DEVICE, "SECONDDEVICE"})
                EXPECT_EQ(line.find(id), std::string::npos) << line;
    }

    Log::Capture log;
    std::shared_ptr<ScriptedAdvertPlatform> scripted = std::make_shared<ScriptedAdvertPlatform>();
    int actions = 0;
};

TEST_F(AdmobServiceTest, ARequestUsesTheSettingsIdsAndLoadsAfterItsDelay) {
    scripted->loadDelayMs = 200.0;
    AdmobService service(nullptr);
    ASSERT_TRUE(service.adMobServiceInitiated);
    EXPECT_EQ(scripted->publisherId, PUB);
    service.interstitialInit();
    EXPECT_EQ(scripted->adUnitId, UNIT);
    EXPECT_EQ(scripted->testDevices, (std::vector<std::string>{DEVICE, "SECONDDEVICE"}));
    EXPECT_FALSE(service.interstitialAdIsLoaded);
    // 6 frames are 100 ms of the 200 ms delay; with the next 10 the clock stands at about 267 ms
    // and the advert is there.
    frames(6);
    EXPECT_FALSE(service.interstitialAdIsLoaded) << "still loading";
    frames(10);
    EXPECT_TRUE(service.interstitialAdIsLoaded);

    // A new request clears the flag until its own advert has loaded; without test devices none go.
    AdmobConfig::enable_test_devices = false;
    service.interstitialAdRequest();
    EXPECT_FALSE(service.interstitialAdIsLoaded);
    EXPECT_TRUE(scripted->testDevices.empty());
    expectNoIdsLogged();
}

TEST_F(AdmobServiceTest, EveryWayAnAdvertEndsRunsThePendingActionOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough as the lambdas capture nothing, and it can be
        // compared, which is how the failed case is picked out further down.
        void (*end)(ScriptedAdvertPlatform&);
        bool loadedAfter;
        // Counts from the start of the case, so the first request is included: 2 after closing
        // means one new request, 1 means none.
        int loadsAfter;
    };
    const Case cases[] = {
        {"closed", [](ScriptedAdvertPlatform& p) { p.close(); }, false, 2},
        {"failed", [](ScriptedAdvertPlatform& p) { p.fail(7); }, false, 1},
        {"left the app", [](ScriptedAdvertPlatform& p) { p.leaveApp(); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new platform for each case starts shows and loads at zero. It must be in place before
        // the service is built.
        scripted = std::make_shared<ScriptedAdvertPlatform>();
        log.clear();
        actions = 0;
        AdmobService service(nullptr);
        service.interstitialInit();
        frames(1);
        ASSERT_TRUE(service.interstitialAdIsLoaded);
        service.onAdClosedListener = [this] { ++actions; };
        service.showInterstitial();
        EXPECT_EQ(scripted->shows, 1);
        frames(3);
        EXPECT_EQ(actions, 0) << "waits while the advert is up";
        c.end(*scripted);
        EXPECT_EQ(actions, 1);
        EXPECT_FALSE(service.onAdClosedListener);
        EXPECT_EQ(service.interstitialAdIsLoaded, c.loadedAfter);
        EXPECT_EQ(scripted->loads, c.loadsAfter) << "a closed advert asks for the next at once";
        // The listener is cleared as it runs, so a second ending finds nothing to call and the
        // count stays at 1.
        c.end(*scripted);
        EXPECT_EQ(actions, 1) << "nothing is pending any more";
        if (c.end == cases[1].end) {
            EXPECT_TRUE(log.contains("AdmobService onAdFailed interstitial 7"));
        }
        expectNoIdsLogged();
    }
}

// The three blocks share the actions counter, which is not reset between them: it reaches 1 and 2
// in the first block and 3 in the last.
TEST_F(AdmobServiceTest, ThrowingPlatformCallsAreLoggedAndNeverHoldTheCallerUp) {
    {
        scripted->throwOnInit = true;
        AdmobService service(nullptr);
        EXPECT_FALSE(service.adMobServiceInitiated);
        EXPECT_TRUE(log.contains("AdmobService has not been initiated."));
        // Without an initiated service no request goes out, but show and dispose still run the
        // pending action. A caller that waits for the advert to end would otherwise wait forever.
        service.interstitialInit();
        EXPECT_EQ(scripted->loads, 0);
        service.onAdClosedListener = [this] { ++actions; };
        service.showInterstitial();
        EXPECT_EQ(actions, 1);
        service.onAdClosedListener = [this] { ++actions; };
        service.interstitialDispose();
        EXPECT_EQ(actions, 2);
    }
    {
        scripted = std::make_shared<ScriptedAdvertPlatform>();
        scripted->throwOnLoad = true;
        AdmobService service(nullptr);
        service.interstitialInit();
        frames(2);
        EXPECT_TRUE(log.contains("AdMob Error loading Admob adRequest"));
        EXPECT_FALSE(service.interstitialAdIsLoaded);
    }
    {
        scripted = std::make_shared<ScriptedAdvertPlatform>();
        AdmobService service(nullptr);
        service.interstitialInit();
        frames(1);
        // The advert loads normally first, so the exception comes from the show itself. The action
        // then runs within the call, and the loaded flag is dropped.
        scripted->throwOnShow = true;
        service.onAdClosedListener = [this] { ++actions; };
        service.showInterstitial();
        EXPECT_EQ(actions, 3);
        EXPECT_FALSE(service.interstitialAdIsLoaded);
    }
    expectNoIdsLogged();
}

// The first request is due at 100 ms. The second is made after 3 frames, at 50 ms, and is due at
// 150 ms. At 7 frames, about 117 ms, only the replaced one could have loaded, so the flag must be
// false; at 11 frames, about 183 ms, the second has.
TEST_F(AdmobServiceTest, AnAdvertLoadedForAReplacedRequestOrAnotherTypeDoesNotCount) {
    scripted->loadDelayMs = 100.0;
    AdmobService service(nullptr);
    service.interstitialInit();
    frames(3);
    service.interstitialAdRequest();  // replaces the first
    frames(4);
    EXPECT_FALSE(service.interstitialAdIsLoaded);
    frames(4);
    EXPECT_TRUE(service.interstitialAdIsLoaded);
    service.interstitialAdRequest();
    // The platform reports an advert as ready, so only the type "banner" is left as the reason to
    // ignore the notification.
    scripted->loaded = true;
    scripted->listener.loaded("banner");
    EXPECT_FALSE(service.interstitialAdIsLoaded);
}

TEST_F(AdmobServiceTest, ThisBuildsPlatformFailsEveryRequestWithNoFillOnALaterFrame) {
    // With no maker set, the service uses the platform of the build itself, and scripted plays no
    // part in this test.
    AdmobService::platformMaker = nullptr;
    AdmobService service(nullptr);
    ASSERT_TRUE(service.adMobServiceInitiated);
    service.interstitialInit();
    EXPECT_FALSE(log.contains("AdmobService onAdFailed")) << "never inside the request";
    frames(1);
    EXPECT_TRUE(log.contains("AdmobService onAdFailed interstitial 3"));
    EXPECT_FALSE(service.interstitialAdIsLoaded);
    service.onAdClosedListener = [this] { ++actions; };
    // The action can also be run directly, without an advert having been shown, so a failed
    // request does not block what follows it.
    service.runOnAdClosedListener();
    EXPECT_EQ(actions, 1);
    expectNoIdsLogged();
}

TEST_F(AdmobServiceTest, ANotificationAfterTheServiceIsGoneDoesNothing) {
    scripted->loadDelayMs = 50.0;
    {
        AdmobService service(nullptr);
        service.interstitialInit();
    }
    // 5 frames are about 83 ms, past the 50 ms load delay, so the load, close and fail
    // notifications all come after the service was destroyed. The fixture still holds the
    // platform, so these calls reach a live object whose listener has lost its service.
    frames(5);
    scripted->close();
    scripted->fail(1);
    EXPECT_FALSE(log.contains("AdmobService onAdClosed"));
}

} // namespace
