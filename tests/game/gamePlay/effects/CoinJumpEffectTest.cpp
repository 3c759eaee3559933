/*
 * Checks the coins, medals and stars that jump out of destroyed elements and pay points and
 * experience when they arrive. Each start adds to a batch for blocks or for soldiers; a batch
 * leaves as one pair of icons when its wait is over or when it is full, and the pair goes back to
 * a stack after paying. Batches, stacks and the count of icons out are static in CoinJumpEffect,
 * so the tests compare with the free pairs counted before the first start. Time passes through
 * simulated frames, 30 to a second.
 */
#include "../BattleTestKit.hpp"

#include "game/gamePlay/effects/CoinJumpEffect.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/display/MovieClip.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace battle_test;
using game::CoinJumpEffect;
using game::GamePlayEvent;

namespace {

struct Pay {
    double points, xp, at;
};

// Collects the score changes together with the juggler's time, so that delays can be checked as
// well as sums. The listener captures this, so the object must stay in place while it is
// subscribed.
struct Payments {
    std::vector<Pay> paid;
    platform::Subscription sub;
    explicit Payments(game::GamePlayModel& model) {
        sub = model.addEventListener(GamePlayEvent::SCORE_CHANGE, [this](platform::Event& e) {
            const auto* v = e.dataAs<std::vector<double>>();
            paid.push_back({(*v)[0], (*v)[1], platform::Juggler::main().elapsedTime()});
        });
    }
    double points() const {
        double sum = 0;
        for (const auto& p : paid) sum += p.points;
        return sum;
    }
    double xp() const {
        double sum = 0;
        for (const auto& p : paid) sum += p.xp;
        return sum;
    }
};

double now() { return platform::Juggler::main().elapsedTime(); }

} // namespace

TEST(CoinJump, AWoodenBlockAlonePaysAPointAndTenXpOnItsTimings) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    Payments pay(b.model());
    const int free = CoinJumpEffect::freePairs(false);
    const double t0 = now();
    // On the ground: the landing points beside it lie lower, by less than the icon's drop.
    CoinJumpEffect::start(1600, 1000, 0, false);
    // 15 frames are exactly the 0.5 s that a batch of blocks waits for more of its kind. A pair is
    // taken from the stack when the batch leaves, not when it is started.
    b.sim.runFrames(15);
    EXPECT_EQ(CoinJumpEffect::freePairs(false), free - 1) << "the batch left at 0.5 s";
    b.sim.runFrames(300);
    ASSERT_EQ(pay.paid.size(), 2u);
    EXPECT_EQ(pay.paid[0].points, 0);
    EXPECT_EQ(pay.paid[0].xp, 10);
    EXPECT_EQ(pay.paid[1].points, 1);
    EXPECT_EQ(pay.paid[1].xp, 0);
    // Both drop the same way, so the coin's longer rest is all that separates them.
    EXPECT_NEAR(pay.paid[1].at - pay.paid[0].at, 1.5, 0.04);
    // Taking the fixed 3.534 s off the first payment's time leaves the time of the fall, which
    // depends on the ground beneath and must be positive but short.
    const double drop = (pay.paid[0].at - t0) - 0.5 - 0.034 - 1 - 2;
    EXPECT_GT(drop, 0);
    EXPECT_LT(drop, 0.5);
    EXPECT_EQ(CoinJumpEffect::freePairs(false), free);
    EXPECT_EQ(CoinJumpEffect::iconsOut(), 0);
}

TEST(CoinJump, TwentyFiveConcreteBlocksLeaveInBatchesOfTwelveTwelveAndOne) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    Payments pay(b.model());
    // The 25 starts are spread over 5 frames, far less than the 0.5 s wait, so the first two
    // batches can leave only because they are full.
    for (int i = 0; i < 25; ++i) {
        CoinJumpEffect::start(1600 + i, 1000, 1, false);
        if (i % 5 == 4) b.sim.runFrames(1);
    }
    // A batch sends out two icons whatever its size: two batches make 4, and the single block left
    // over makes 6 once its wait ends.
    EXPECT_EQ(CoinJumpEffect::iconsOut(), 4) << "two full batches left at the 12th and the 24th";
    b.sim.runFrames(15);
    EXPECT_EQ(CoinJumpEffect::iconsOut(), 6);
    b.sim.runFrames(300);
    std::vector<double> points;
    for (const auto& p : pay.paid)
        if (p.points > 0) points.push_back(p.points);
    // At 2 points a concrete block the batches pay 12 x 2, 12 x 2 and 1 x 2. The stars' payments
    // carry 0 points and are filtered out above; their experience adds up to 25 x 20 = 500.
    EXPECT_EQ(points, (std::vector<double>{24, 24, 2}));
    EXPECT_EQ(pay.xp(), 500);
}

TEST(CoinJump, AGeneralAlonePaysFortyPointsAndTwoHundredXpWithPictureZero) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    Payments pay(b.model());
    CoinJumpEffect::start(1600, 1000, 3, true);
    b.sim.runFrames(8);  // 0.2 s and the least launch delay: the medal and the star jump
    std::vector<std::pair<std::string, int>> out;
    for (const auto& child : b.sim.battle().collectionsContainer->children()) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
        // Children scaled to 0 are skipped, so the list holds just the icons on show.
        if (clip && clip->scaleX() > 0 && (clip->name() == "Medals" || clip->name() == "XPStar")) out.emplace_back(clip->name(), clip->currentFrame());
    }
    EXPECT_EQ(out, (std::vector<std::pair<std::string, int>>{{"Medals", 0}, {"XPStar", 0}}));
    b.sim.runFrames(300);
    EXPECT_EQ(pay.points(), 40);
    EXPECT_EQ(pay.xp(), 200);
}

TEST(CoinJump, RewardsOfAnAttemptArePaidNeitherAfterARestartNorANextStartNorAnEnd) {
    enum class Cut { Restart, NextStart, End };
    for (Cut cut : {Cut::Restart, Cut::NextStart, Cut::End}) {
        // The longest wait, 100 frames or about 3.3 s, must still end before the first payment,
        // because the totals below have to be 0 for the whole run.
        for (int wait : {5, 40, 100}) {  // batch not launched; icons jumping or resting; flying
            // The trace joins both loops in one number: 1040 is a next start after 40 frames.
            SCOPED_TRACE(int(cut) * 1000 + wait);
            Battle b;
            ASSERT_TRUE(b.startLevel(flatLevel({})));
            Payments pay(b.model());
            const int freeParts = CoinJumpEffect::freePairs(false);
            const int freeSoldiers = CoinJumpEffect::freePairs(true);
            CoinJumpEffect::start(1600, 1000, 2, false);
            CoinJumpEffect::start(1500, 1000, 1, true);
            b.sim.runFrames(std::uint64_t(wait));
            if (cut == Cut::Restart) b.sim.restart();
            else if (cut == Cut::NextStart) ASSERT_TRUE(b.startLevel(flatLevel({})));
            else b.model().exitGamePlay();
            // The cut puts the icons back at once, before another frame runs, so the next attempt
            // begins with full stacks.
            EXPECT_EQ(CoinJumpEffect::iconsOut(), 0);
            EXPECT_EQ(CoinJumpEffect::freePairs(false), freeParts);
            EXPECT_EQ(CoinJumpEffect::freePairs(true), freeSoldiers);
            b.sim.runFrames(300);
            EXPECT_EQ(pay.points(), 0);
            EXPECT_EQ(pay.xp(), 0);
        }
    }
}

TEST(CoinJump, AKindWithoutAFreePairTakesANewOneAndIconsBelowTheGroundStillLandAndPay) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    Payments pay(b.model());
    // A second init leaves one pair for each kind, so the second batch finds the stack empty while
    // the first pair is still out.
    CoinJumpEffect::init(b.model(), *b.sim.battle().collectionsContainer, 1, 1);
    // Below the ground: the landing points lie higher than the start.
    CoinJumpEffect::start(1600, 1300, 0, false);
    b.sim.runFrames(16);
    CoinJumpEffect::start(1000, 1300, 0, false);
    b.sim.runFrames(16);
    EXPECT_EQ(CoinJumpEffect::iconsOut(), 4);
    b.sim.runFrames(300);
    EXPECT_EQ(pay.points(), 2);
    EXPECT_EQ(pay.xp(), 20);
    // The stack has grown from 1 to 2: a pair made on demand is kept for later batches.
    EXPECT_EQ(CoinJumpEffect::freePairs(false), 2) << "the new pair joins the stacks";
}
