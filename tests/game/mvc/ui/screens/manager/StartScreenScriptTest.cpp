#include "StartupRig.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "platform/app/ScriptTarget.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

#include <gtest/gtest.h>

// The start screen driven by name: its texts read, a tap on the nickname, then a name that is not
// there ends the run.
TEST(StartScreenScript, TheStartScreenIsReadAndTappedByName) {
    StartupRig::Options options;
    options.script = "620 texts QuillmarkMenuPost\n"
                     "621 tapname QuillmarkMenuPost/nickname\n"
                     "630 tapname QuillmarkMenuPost/startBtn\n";
    StartupRig rig("start-card-script", options);
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 619)) << "no \"Menu\" before the script's first line";
    // The screen's art as the script finds it.
    auto card = platform::ScriptTarget::find(*rig.app->stage(), *platform::ScriptTarget::parsePath("QuillmarkMenuPost"));
    ASSERT_TRUE(card);
    std::vector<std::string> seen;
    rig.app->setPointerHandler([&](const platform::InputEvent& e) {
        const bool down = e.kind == platform::InputEvent::Kind::PointerDown;
        seen.push_back(std::string(down ? "down " : "up ") + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)) +
                       " @" + std::to_string(rig.app->frameCount()));
    });
    auto touches = card->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event& e) {
        auto& touch = static_cast<platform::TouchEvent&>(e);
        const auto* target = dynamic_cast<const platform::DisplayObject*>(touch.target());
        const std::string name = target ? target->name() : "?";
        if (touch.phase() == platform::TouchPhase::Began) seen.push_back(name + " pressed");
        if (touch.phase() == platform::TouchPhase::Ended) seen.push_back(name + " released");
    });

    rig.runTo(625);
    EXPECT_GE(rig.lineIndex("script texts QuillmarkMenuPost: nickname=\"Player 1\" label=\"PLAY\" label=\"GARAGE\" "
                            "label=\"MY TANK\" version=\"" + game::GameVals::GAME_VERSION + "\""),
              0);
    // The nickname's middle on the 1280 x 720 device: (210, 90) on the design stage, scaled.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 353,109 @621", "nickname pressed", "up 353,109 @622",
                                              "nickname released"}));
    EXPECT_FALSE(rig.app->quitRequested());

    rig.runTo(700);
    EXPECT_EQ(rig.app->frameCount(), 630);
    EXPECT_TRUE(rig.app->quitRequested());
    EXPECT_EQ(rig.app->exitStatus(), 1);
    EXPECT_GE(rig.lineIndex("brumvale: --script: " + (rig.dir / "input.txt").string() +
                            ":3: nothing visible at 'QuillmarkMenuPost/startBtn'"),
              0);
}

// A button reached by name: the software-renderer warning's close button, inside the warning, lets
// the start screen open.
TEST(StartScreenScript, TheWarningIsClosedByItsButtonsName) {
    StartupRig::Options options;
    options.settingsJson = R"({"renderer": {"driverInfo": "Software Rasterizer"}})";
    options.script = "400 tapname WarningPanelAsset/closeBtn\n"
                     "420 texts QuillmarkMenuPost/nickname\n";
    StartupRig rig("warning-script", options);
    rig.runTo(399);
    EXPECT_FALSE(rig.inMenu());
    rig.runTo(425);
    EXPECT_TRUE(rig.inMenu());
    EXPECT_GE(rig.lineIndex("script texts QuillmarkMenuPost/nickname: nickname=\"Player 1\""), 0);
    EXPECT_FALSE(rig.app->quitRequested());
}
