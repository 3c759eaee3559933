/*
 * Checks the menu, mute and fire buttons on the stage of a running app. Each test waits for the
 * menu, puts its own display objects on a stage layer and builds the button around them. The menu
 * button is driven by touches, by tweens advanced by hand and by the runtime clock, so its
 * animation and sounds are checked without running app frames. The mute button shares its state
 * with the game, the mixer and the stored config, and the test compares all of them.
 */
#include "StartupRig.hpp"

#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/buttons/FireButton.hpp"
#include "game/mvc/ui/buttons/MenuButton.hpp"
#include "game/mvc/ui/buttons/MuteButton.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sound/RecordingMixer.hpp"

namespace {

// Counts over the whole log, so callers compare with a count taken earlier. Gives -1 when the
// shared mixer does not record.
int plays(const std::string& name) {
    auto mixer = std::dynamic_pointer_cast<platform::RecordingMixer>(platform::Mixer::shared());
    if (!mixer) return -1;
    int n = 0;
    for (const auto& call : mixer->calls()) n += call.op == "play" && call.sound == name;
    return n;
}

// Splits the time into ten steps, 0.1 seconds into ten of 0.01, and moves only the tweener; the
// app's frames stand still.
void tweens(double seconds) {
    for (int i = 0; i < 10; ++i) platform::Tweener::instance().advanceTime(seconds / 10);
}

TEST(MenuButtons, MenuButtonGrowsUnderThePointerAndClicksOnPress) {
    StartupRig rig("buttons-menu");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    auto stage = rig.app->stage();
    auto holder = platform::Sprite::make();
    auto face = platform::Quad::make(100, 40);
    face->setPosition(200, 200);
    face->setScale(0.75f);
    holder->addChild(face);
    // A second child leaves the face at index 0, so that its move to index 1 under the pointer can
    // be seen.
    holder->addChild(platform::Quad::make(10, 10));
    stage->menuLayer()->addChild(holder);
    int taps = 0;
    game::MenuButton button(face, [&](platform::Event&) { ++taps; }, platform::Point{20, 0});
    EXPECT_FLOAT_EQ(button.restScale(), 0.75f);

    const int hovers = plays("Sfx_Menu_Hover_01"), clicks = plays("Sfx_Menu_Click_01");
    stage->touchMoved(220, 210);
    EXPECT_EQ(holder->getChildIndex(face.get()), 1) << "to the front";
    tweens(0.1);
    // Hovering grows the button by a twentieth of its rest scale: 0.75 * 1.05 = 0.7875.
    EXPECT_NEAR(face->scaleX(), 0.7875, 1e-4);
    EXPECT_NEAR(face->scaleY(), 0.7875, 1e-4);
    // A sound starts after the touch that asked for it, so the clock has to move on before the
    // plays are counted.
    platform::RuntimeClock::instance().advanceMilliseconds(1);
    EXPECT_EQ(plays("Sfx_Menu_Hover_01"), hovers + 1);

    stage->touchBegan(220, 210);
    tweens(0.2);
    EXPECT_FLOAT_EQ(face->x(), 220) << "the press offset";
    platform::RuntimeClock::instance().advanceMilliseconds(1);
    EXPECT_EQ(plays("Sfx_Menu_Click_01"), clicks + 1);
    // Slide off while pressed: back to rest.
    stage->touchMoved(600, 500);
    stage->touchEnded(600, 500);
    tweens(0.2);
    EXPECT_FLOAT_EQ(face->x(), 200);
    EXPECT_NEAR(face->scaleX(), 0.75, 1e-4);
    // The release fell outside the button, so the handler never ran, although the click had
    // already sounded on the press.
    EXPECT_EQ(taps, 0);
    platform::RuntimeClock::instance().advanceMilliseconds(1);
    EXPECT_EQ(plays("Sfx_Menu_Click_01"), clicks + 1) << "one click for one press";
}

TEST(MenuButtons, MuteButtonFollowsEveryMuteOfTheHub) {
    StartupRig rig("buttons-mute");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    auto clip = platform::ClipLibrary::shared()->create("QuillmarkMenuPost");
    ASSERT_TRUE(clip);
    // Any two children stand in for the muted look.
    auto frame = platform::Sprite::make();
    frame->setName("close_frame");
    auto bar = platform::Sprite::make();
    bar->setName("close_bar");
    clip->addChild(frame);
    clip->addChild(bar);
    rig.app->stage()->menuLayer()->addChild(clip);

    game::MuteButton button(clip);
    EXPECT_FALSE(button.muted());
    EXPECT_FALSE(frame->visible());
    rig.app->stage()->touchBegan(380, 300);  // on the card
    rig.app->stage()->touchEnded(380, 300);
    EXPECT_TRUE(button.muted());
    EXPECT_TRUE(frame->visible() && bar->visible());
    EXPECT_DOUBLE_EQ(platform::Mixer::shared()->masterVolume(), 0);
    // The choice must also reach the stored config, not just the mixer.
    auto config = game::StorageServiceProvider::getConfig();
    ASSERT_TRUE(config && config->contains("mute"));
    EXPECT_EQ((*config)["mute"], true);

    game::Game::instance().mute(false);  // from elsewhere (the pause screen)
    // The button was not touched here; it has to follow the game's own mute state.
    EXPECT_FALSE(button.muted());
    EXPECT_FALSE(frame->visible() || bar->visible());
    EXPECT_DOUBLE_EQ(platform::Mixer::shared()->masterVolume(), 1);

    // A second button made while muted starts in the muted look.
    game::Game::instance().mute(true);
    game::MuteButton later(clip);
    EXPECT_TRUE(later.muted());
}

} // namespace

namespace {

TEST(MenuButtons, FireButtonShowsItsPictureOnTheBattleLayer) {
    StartupRig rig("buttons-fire");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    auto button = game::FireButton::make();
    ASSERT_TRUE(button->fire_button);
    // The picture exists from the start but becomes a child only when the button is added to the
    // layer.
    EXPECT_EQ(button->numChildren(), 0);
    rig.app->stage()->battleLayer()->addChild(button);
    EXPECT_EQ(button->numChildren(), 1);
    EXPECT_FLOAT_EQ(button->fire_button->width(), 150);
}

} // namespace
