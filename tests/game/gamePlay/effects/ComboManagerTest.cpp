/*
 * Drives the combo counter by hand and checks what it shows, when it pays and what stops it.
 * Destructions are added with hits() on a level without elements, a dispatched FIRE event starts
 * the periodic check, and the simulation then runs frame by frame to chosen moments of the
 * animation clock. Results are read from the shared ComboManager instance, its banner and the
 * recorded SCORE_CHANGE events. The last two tests cover the count of leftover shells, which pays
 * through the same event and ends in a callback. Times are measured from a clock value taken just
 * before the action under test.
 */
#include "../BattleTestKit.hpp"

#include "game/gamePlay/effects/ComboManager.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace battle_test;
using game::ComboManager;
using game::GamePlayEvent;

namespace {

struct Pay {
    double points, xp, at;
};

// Every score payment of the mission with the animation clock's time, from the moment it is made.
struct Payments {
    // The listener captures this, so the object has to stay where it was constructed.
    std::vector<Pay> paid;
    platform::Subscription sub;
    explicit Payments(game::GamePlayModel& model) {
        sub = model.addEventListener(GamePlayEvent::SCORE_CHANGE, [this](platform::Event& e) {
            // The event's data holds points first and xp second; both are read without a size
            // check, so a payment must carry two numbers.
            const auto* v = e.dataAs<std::vector<double>>();
            paid.push_back({(*v)[0], (*v)[1], platform::Juggler::main().elapsedTime()});
        });
    }
};

// Seconds of the juggler's clock, the same one that stamps each payment, so the two can be
// subtracted.
double now() { return platform::Juggler::main().elapsedTime(); }

// Runs the battle until `seconds` of animation clock have passed since `from`.
void runUntil(Battle& b, double from, double seconds) {
    while (now() - from < seconds - 1e-6) b.sim.runFrames(1);
}

// With no elements in the level, the destruction count comes from hits() alone. Callers must
// assert the result before they use the battle.
bool startEmpty(Battle& b) { return b.startLevel(flatLevel({})); }

void hits(int n) {
    for (int i = 0; i < n; ++i) ComboManager::instance().hit();
}

// A missing banner and a hidden one both give an empty string, so comparing with "" means that
// nothing is shown.
std::string bannerText() {
    const auto& banner = ComboManager::instance().banner;
    return banner && banner->visible() ? banner->text() : std::string();
}

} // namespace

TEST(ComboRating, TableOfDestructionCounts) {
    // An empty banner stands for "no rating"; k is then not compared.
    struct Case {
        int n;
        std::optional<std::string> banner;
        int k;
    };
    // The counts sit on both sides of a step: 2 has no rating and 3 has one, 5 is still GOOD and 6
    // is not. 20 repeats the result of 15, as the top rating has no upper end here.
    const std::vector<Case> cases = {{2, std::nullopt, 0}, {3, "GOOD", 2},         {5, "GOOD", 2},
                                     {6, "EXCELLENT", 3},  {9, "AWESOME", 4},      {12, "MARVELOUS", 5},
                                     {15, "LIKE A BOSS", 10}, {20, "LIKE A BOSS", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto r = ComboManager::rating(c.n);
        // This has to be an assertion that stops the test, because both optionals are dereferenced
        // below.
        ASSERT_EQ(r.has_value(), c.banner.has_value());
        if (!r) continue;
        EXPECT_EQ(r->banner, *c.banner);
        EXPECT_EQ(r->multiplier, c.k);
    }
}

// One combo from end to end: the count at 2 s, the rating at 3.5 s, the two texts by 3.6 s and the
// payments at 4.5 s. The amount is count times multiplier, 20 x 10 = 200, paid once as points and
// once as xp.
TEST(ComboManagerFlow, TwentyDestructionsShowTheCountThenTheRatingAndPayTwice) {
    Battle b;
    ASSERT_TRUE(startEmpty(b));
    auto& combo = ComboManager::instance();
    EXPECT_EQ(bannerText(), "Go! Go! Go!");
    Payments pay(b.model());
    hits(20);
    const double t0 = now();
    b.model().dispatchEvent(GamePlayEvent(GamePlayEvent::FIRE, 0));
    EXPECT_TRUE(combo.checking());
    runUntil(b, t0, 2.0);
    EXPECT_EQ(bannerText(), "20x COMBO!!!");
    // Showing the count takes the destructions out of the counter, so later hits belong to the
    // next combo, and ready stays false until the payments are made.
    EXPECT_FALSE(combo.ready);
    EXPECT_EQ(combo.destructions, 0);
    runUntil(b, t0, 3.5);
    EXPECT_EQ(bannerText(), "LIKE A BOSS");
    runUntil(b, t0, 3.6);
    ASSERT_TRUE(combo.pointsText && combo.xpText);
    EXPECT_EQ(combo.pointsText->text(), "+200");
    EXPECT_EQ(combo.xpText->text(), "+200");
    EXPECT_TRUE(pay.paid.empty());
    runUntil(b, t0, 4.6);
    ASSERT_EQ(pay.paid.size(), 2u);
    EXPECT_EQ(pay.paid[0].points, 200);
    EXPECT_EQ(pay.paid[0].xp, 0);
    EXPECT_EQ(pay.paid[1].points, 0);
    EXPECT_EQ(pay.paid[1].xp, 200);
    // The tolerance is a little over one frame of 1/30 s, since a payment can only land on a
    // frame.
    EXPECT_NEAR(pay.paid[0].at - t0, 4.5, 0.04);
    EXPECT_TRUE(combo.ready);
    EXPECT_EQ(bannerText(), "");
}

// Checks come every 2 s after the shot. The one at 2 s leaves two hits in place, the one at 4 s
// takes all six, the one at 6 s is skipped and the one at 8 s takes the three that waited. Each
// combo pays 2.5 s after its check, at 6.5 s and 10.5 s.
TEST(ComboManagerFlow, TwoDestructionsWaitAndABusyBannerDefersTheNextCount) {
    Battle b;
    ASSERT_TRUE(startEmpty(b));
    auto& combo = ComboManager::instance();
    Payments pay(b.model());
    hits(2);
    const double t0 = now();
    b.model().dispatchEvent(GamePlayEvent(GamePlayEvent::FIRE, 0));
    runUntil(b, t0, 2.1);
    EXPECT_EQ(combo.destructions, 2) << "two never show a combo";
    EXPECT_TRUE(combo.ready);
    hits(4);                       // 6 by the check at 4 s
    runUntil(b, t0, 4.1);
    EXPECT_EQ(bannerText(), "6x COMBO!!!");
    hits(3);                       // counted while the banner runs (it pays at 6.5 s)
    runUntil(b, t0, 6.1);
    EXPECT_EQ(combo.destructions, 3) << "the check at 6 s finds the banner busy";
    runUntil(b, t0, 8.1);
    EXPECT_EQ(bannerText(), "3x COMBO!!!");
    runUntil(b, t0, 10.6);
    ASSERT_EQ(pay.paid.size(), 4u);
    // Each combo adds a points entry and then an xp entry, so indexes 0 and 1 belong to the first
    // combo, 2 and 3 to the second.
    EXPECT_EQ(pay.paid[0].points, 18);  // 6 x 3
    EXPECT_EQ(pay.paid[2].points, 6);   // 3 x 2
    EXPECT_EQ(pay.paid[3].xp, 6);
}

TEST(ComboManagerFlow, PauseRemovesTheCheckAndResumeStartsIt) {
    Battle b;
    ASSERT_TRUE(startEmpty(b));
    auto& combo = ComboManager::instance();
    EXPECT_FALSE(combo.checking()) << "no check before the first shot";
    b.model().pauseGamePlay();
    EXPECT_FALSE(combo.checking());
    b.model().resumeGamePlay();
    EXPECT_TRUE(combo.checking()) << "a resume behaves like a shot";
    b.model().pauseGamePlay();
    EXPECT_FALSE(combo.checking());
    hits(5);
    // 90 frames are 3 s, longer than the 2 s between checks; a check still running would have
    // taken the five hits and left 0.
    b.sim.runFrames(90);
    EXPECT_EQ(combo.destructions, 5) << "no check runs while paused";
    b.model().resumeGamePlay();
}

TEST(ComboManagerFlow, AComboUnderWayPaysNothingAfterARestartStartOrEnd) {
    enum class Cut { Restart, NextStart, End };
    for (Cut cut : {Cut::Restart, Cut::NextStart, Cut::End}) {
        SCOPED_TRACE(int(cut));
        Battle b;
        ASSERT_TRUE(startEmpty(b));
        auto& combo = ComboManager::instance();
        Payments pay(b.model());
        hits(5);
        const double t0 = now();
        b.model().dispatchEvent(GamePlayEvent(GamePlayEvent::FIRE, 0));
        runUntil(b, t0, 3.6);  // the rating is showing, the flights are about to start
        // Makes sure a combo really is under way; otherwise the empty payment list below would
        // prove nothing.
        ASSERT_FALSE(combo.ready);
        // The count was already cleared at 2 s, so these two hits are what makes the later 0 show
        // a reset.
        hits(2);
        if (cut == Cut::Restart) b.sim.restart();
        else if (cut == Cut::NextStart) ASSERT_TRUE(startEmpty(b));
        else b.model().exitGamePlay();
        EXPECT_TRUE(combo.ready);
        EXPECT_EQ(combo.destructions, 0);
        EXPECT_FALSE(combo.coin && combo.coin->visible());
        // This also passes 4.5 s, when the interrupted combo would have paid.
        runUntil(b, t0, 6.8);  // the start banner of the new attempt hides at 6.6 s
        EXPECT_TRUE(pay.paid.empty());
        if (cut != Cut::End) {
            EXPECT_EQ(bannerText(), "") << "the start banner is hidden 3 s after it showed";
        }
    }
}

TEST(ComboManagerAmmoLeft, CountsOneShellEveryFifthOfASecondThenCallsBack) {
    Battle b;
    ASSERT_TRUE(startEmpty(b));
    auto& hud = *b.sim.battle().gamePlayView->gamePlayUIView;
    // A reference to the panel's own array: writing it sets the shells left, and reading it later
    // shows what the count took away.
    auto& counts = *hud.ammoPanelController->dataArr;
    counts = {2, 0, 1, 0};
    Payments pay(b.model());
    std::vector<double> called;
    const double t0 = now();
    ComboManager::countAmmoLeft([&called] { called.push_back(now()); });
    runUntil(b, t0, 1.2);
    ASSERT_EQ(pay.paid.size(), 3u);
    // Payments fall at 0.2, 0.4 and 0.6 s. The kind with no shells between the two others takes no
    // step of its own, and the callback follows one step after the last shell, at 0.8 s.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(pay.paid[i].at - t0, 0.2 * double(i + 1), 0.01);
        EXPECT_EQ(pay.paid[i].points, game::ScoreData::LEFT_AMMO_POINTS);
        EXPECT_EQ(pay.paid[i].xp, game::ScoreData::LEFT_AMMO_XP);
    }
    ASSERT_EQ(called.size(), 1u);
    EXPECT_NEAR(called[0] - t0, 0.8, 0.01);
    EXPECT_EQ(counts, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    for (const auto& item : hud.ammoPanelController->ammoItemsArr)
        if (item.TXT) {
            EXPECT_EQ(item.TXT->text(), "0");
        }
    EXPECT_FALSE(ComboManager::instance().counting());
}

// The first half has nothing to count and still waits one step of 0.2 s before the callback. The
// second half restarts at 0.3 s, after the first of three shells was paid and before the second
// falls due at 0.4 s.
TEST(ComboManagerAmmoLeft, NoShellLeftCallsBackAfterOneStepAndARestartStopsTheCount) {
    Battle b;
    ASSERT_TRUE(startEmpty(b));
    auto& counts = *b.sim.battle().gamePlayView->gamePlayUIView->ammoPanelController->dataArr;
    counts = {0, 0, 0, 0};
    int called = 0;
    double at = 0;
    const double t0 = now();
    ComboManager::countAmmoLeft([&] { ++called, at = now(); });
    runUntil(b, t0, 1.0);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(at - t0, 0.2, 0.01);

    counts = {3, 0, 0, 0};
    Payments pay(b.model());
    const double t1 = now();
    ComboManager::countAmmoLeft([&] { ++called; });
    runUntil(b, t1, 0.3);
    b.sim.restart();
    const size_t paidAtRestart = pay.paid.size();
    runUntil(b, t1, 2.0);
    EXPECT_EQ(paidAtRestart, 1u);
    // Other score events may follow the restart, so the list may grow; just the shell amount is
    // ruled out.
    for (size_t i = paidAtRestart; i < pay.paid.size(); ++i)
        EXPECT_NE(pay.paid[i].points, game::ScoreData::LEFT_AMMO_POINTS) << "the count stopped at the restart";
    EXPECT_EQ(called, 1) << "a stopped count runs no callback";
}
