/*
 * Fixes the contract of the event classes: the text of each type constant, the order and defaults
 * of the constructor arguments, and what a clone keeps. The last test sends events through a
 * two-step parent chain to show that the bubbling flag decides whether a listener on the parent
 * hears them.
 */
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "game/mvc/events/MVCGpuEvent.hpp"
#include "game/mvc/events/MenuEvents.hpp"
#include "game/mvc/events/OrientationEvent.hpp"
#include "platform/core/EventDispatcher.hpp"

#include <gtest/gtest.h>

using namespace game;

// MVCEvent and MVCGpuEvent use the same texts for UPDATE and HOOK_UP, so the type string alone
// does not tell a listener which class it has received. Listeners match on these texts, so
// changing one affects every place that spells it out.
TEST(EventTypes, TypeStrings) {
    const std::pair<const std::string&, const char*> rows[] = {
        {GameEvent::LEVEL_COMPLETED, "levelCompleted"}, {GameEvent::LEVEL_FAILED, "levelFailed"},
        {GameEvent::GAME_COMPLETED, "gameCompleted"},   {GameEvent::GAME_STATE_CHANGED, "gameStateChanged"},
        {GameEvent::SCORE_CHANGED, "scoreChanged"},     {GameEvent::LEVELS_STATE_CHANGED, "levelsStateChanged"},
        {GameEvent::MUTE, "muteSoundsChange"},          {MVCEvent::UPDATE, "updateEvt"},
        {MVCEvent::HOOK_UP, "hookUpEvent"},             {MVCGpuEvent::UPDATE, "updateEvt"},
        {MVCGpuEvent::HOOK_UP, "hookUpEvent"},          {MenuEvents::MENUEVENT, "menuEvent"},
        {MenuEvents::PLAY, "play"},                     {MenuEvents::MULTIPLAYER, "multiplayer"},
        {MenuEvents::OPTIONS, "options"},               {MenuEvents::TUNING, "tuning"},
        {MenuEvents::SHOP, "shop"},                     {MenuEvents::LEADERBOARD, "leaderboard"},
        {MenuEvents::HELP, "help"},                     {MenuEvents::NEXT, "next"},
        {MenuEvents::TOP_OFF, "topOff"},                {MenuEvents::BACK, "back"},
        {OrientationEvent::ORIENTATION_EVENT, "orientationEvent"},
    };
    for (const auto& [constant, text] : rows) EXPECT_EQ(constant, text);
}

TEST(EventTypes, ConstructorsAndPayloads) {
    // The payload is read back by its exact type. A bare literal put into a std::any would be a
    // const char*, and the any_cast to std::string would throw.
    GameEvent state(GameEvent::GAME_STATE_CHANGED, std::string("Menu"));
    EXPECT_FALSE(state.bubbles());
    EXPECT_FALSE(state.cancelable());
    EXPECT_EQ(std::any_cast<std::string>(state.value()), "Menu");
    EXPECT_FALSE(GameEvent(GameEvent::GAME_STATE_CHANGED).value().has_value()) << "the state none at boot";
    EXPECT_EQ(state.dataAs<std::string>(), state.valueAs<std::string>()) << "one payload slot";

    // The two classes take value and bubbling in opposite order: here 7 comes before true, while
    // MVCGpuEvent below takes false before its string. Code moved from one to the other must swap
    // them.
    MVCEvent update(MVCEvent::UPDATE, 7, true);  // value second
    EXPECT_EQ(std::any_cast<int>(update.value()), 7);
    EXPECT_TRUE(update.bubbles());

    MVCGpuEvent plain(MVCGpuEvent::UPDATE);
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.value().has_value());
    MVCGpuEvent withValue(MVCGpuEvent::UPDATE, false, std::string("F1M1L1"));  // value third
    EXPECT_FALSE(withValue.bubbles());
    EXPECT_EQ(std::any_cast<std::string>(withValue.value()), "F1M1L1");

    // An option may be absent or an empty string, and the two are kept apart: nullopt is printed
    // as null by toString, while the empty string comes back as a real value.
    MenuEvents next(MenuEvents::NEXT, std::nullopt);
    EXPECT_TRUE(next.bubbles()) << "menu events bubble unless told not to";
    EXPECT_FALSE(next.cancelable());
    EXPECT_FALSE(MenuEvents(MenuEvents::BACK, std::nullopt, false).bubbles());
    MenuEvents fromMap(MenuEvents::NEXT, std::string());
    EXPECT_EQ(fromMap.option(), std::string());
    // Type and option are separate: the type is "menuEvent" and "play" travels as the option. Both
    // flags are set to true, so that a clone falling back to a default of false for cancelable
    // would be noticed.
    MenuEvents play(MenuEvents::MENUEVENT, MenuEvents::PLAY, true, true);
    MenuEvents copy = play.clone();
    EXPECT_EQ(copy.type(), "menuEvent");
    EXPECT_EQ(copy.option(), "play");
    EXPECT_TRUE(copy.bubbles());
    EXPECT_TRUE(copy.cancelable());
    EXPECT_EQ(next.toString(), "[MenuEvent type=\"next\" option=null bubbles=true cancelable=false eventPhase=0]");

    OrientationEvent page(2);
    EXPECT_TRUE(page.bubbles());
    EXPECT_FALSE(page.cancelable());
    EXPECT_EQ(page.clone()._index, 2);
}

TEST(EventTypes, MenuEventsBubbleUpTheChain) {
    // Smallest dispatcher with a parent: eventParent() is the link that bubbling follows, and a
    // null parent ends the chain.
    struct Node : platform::EventDispatcher {
        Node* parent = nullptr;
        platform::EventDispatcher* eventParent() const override { return parent; }
    };
    Node menu, screen;
    screen.parent = &menu;
    std::vector<std::string> seen;
    auto sub = menu.addEventListener(MenuEvents::NEXT, [&](platform::Event& e) {
        // The cast holds because only MenuEvents are dispatched here. The fallback text separates
        // a missing option from an empty one.
        seen.push_back(static_cast<MenuEvents&>(e).option().value_or("(none)"));
    });
    screen.dispatchEvent(MenuEvents(MenuEvents::NEXT, std::string()));
    // This event does not bubble, so it stops at screen. Had it reached menu, seen would also hold
    // "(none)".
    screen.dispatchEvent(MenuEvents(MenuEvents::NEXT, std::nullopt, false));
    EXPECT_EQ(seen, std::vector<std::string>{""});
}
