/*
 * Checks the battle's model in two tests that share nothing. The first drives a started fixture
 * battle through a restart, a next level, a split shot and a score, and reads the announcements
 * back with linesOf. Its steps run on one model, so each expected count builds on the steps before
 * it and their order matters. The second works on the element registry alone, with no battle.
 */
#include "../../BattleTestKit.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"

#include <gtest/gtest.h>

using namespace battle_test;
using game::GamePlayEvent;

TEST(GamePlayModel, StartsRestartsAndCountsShells) {
    Battle b;
    ASSERT_TRUE(b.startFixture());
    auto& m = b.model();
    EXPECT_EQ(m.games_played, 1);
    EXPECT_TRUE(m.gameplayStarted);
    m.restartGamePlay();
    EXPECT_EQ(m.games_played, 1);  // a restart is no new game
    std::string error;
    ASSERT_TRUE(b.sim.start(FIXTURE_LEVEL, &error));  // a next level: "gameStart" with no "gameEnd"
    EXPECT_EQ(m.games_played, 2);
    EXPECT_TRUE(b.linesOf("gameEnd").empty());
    b.sim.runFrames(1);

    // Three shells from a split: "bulletDestroyed" once, after the third, with the last one's group.
    m.fire(1);
    // The shot counts 1 and the split brings it to 3. The calls with -2 and 1 take it down to 1 in
    // silence; the one with -4 reaches 0 and announces.
    m.bulletTrippled();
    m.bulletDestroyed(-2);
    m.bulletDestroyed(1);
    EXPECT_TRUE(b.linesOf("bulletDestroyed").empty());
    m.bulletDestroyed(-4);
    auto destroyed = b.linesOf("bulletDestroyed");
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_NE(destroyed[0].find("\"group\":-4"), std::string::npos);
    m.bulletDestroyed(-2);  // none in flight: stays at 0 and still announces
    EXPECT_EQ(m.shellsInFlight(), 0);
    EXPECT_EQ(b.linesOf("bulletDestroyed").size(), 2u);

    m.addScore(3, 4);
    EXPECT_NE(b.linesOf("scoreChange").back().find("\"points\":3,\"xp\":4"), std::string::npos);
}

TEST(GamePlayElementsModel, EntersFindsAndRemovesByBody) {
    game::GamePlayElementsModel registry;
    auto a = std::make_shared<game::GamePlayElementVO>();
    auto b = std::make_shared<game::GamePlayElementVO>();
    a->body = platform::Sprite::make();
    b->body = platform::Sprite::make();
    registry.addElement(a);
    registry.addElement(b);
    EXPECT_EQ(registry.getElementByBody(b->body.get()), b);
    registry.removeElement(a);
    registry.removeElement(a);  // twice changes nothing more
    ASSERT_EQ(registry.gamePlayElements().size(), 1u);
    EXPECT_EQ(registry.getElementByBody(b->body.get()), b);
    // The element still holds its body here, so the null answer means the registry dropped the
    // entry.
    EXPECT_EQ(registry.getElementByBody(a->body.get()), nullptr);
    EXPECT_EQ(registry.getElementByBody(nullptr), nullptr);
    registry.clearAll();
    EXPECT_TRUE(registry.gamePlayElements().empty());
}
