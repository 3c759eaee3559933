#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/overlay/userconfig/UserConfigOverlay.hpp"
#include "keyboard/VirtualKeyBoard.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::UserConfigOverlay;
using game::VirtualKeyBoard;

// The start screen of a fresh profile at a device size, with the profile dialog one tap away.
struct ProfileRig : OverlayRig {
    explicit ProfileRig(const std::string& name, const std::string& size = "1280x720")
        : OverlayRig(name, sized(size)) {}
    static Options sized(const std::string& size) {
        Options o;
        o.size = size;
        return o;
    }
    std::shared_ptr<UserConfigOverlay> dialog() const {
        return std::dynamic_pointer_cast<UserConfigOverlay>(overlays().userConfigOverlay);
    }
    static VirtualKeyBoard& keyboard() { return VirtualKeyBoard::getInstance(); }
    std::string nickname() const { return dialog() ? dialog()->nicknameField()->text() : "<closed>"; }
    std::string place() const { return dialog() ? dialog()->countryField()->text() : "<closed>"; }
    std::shared_ptr<platform::DisplayObject> focus() const { return app->stage()->focus(); }
    std::string stored(const char* key) const {
        auto user = game::StorageServiceProvider::getUserData();
        if (!user || !user->contains(key)) return "<none>";
        return (*user)[key].get<std::string>();
    }
    bool logged(const std::string& line) const { return lineIndex(line) >= 0; }
};

// The controls of the profile dialog and its keyboard, each tapped by name on the stage, in the
// order a player uses them, with what each must change.
TEST(ProfileControls, EveryControlTappedByName) {
    ProfileRig rig("profile-controls");
    const std::vector<OverlayRig::Step> steps = {
        {"nickname", 0.6, [&] {
             ASSERT_TRUE(rig.dialog());
             EXPECT_TRUE(rig.logged("OverlaySystem displayConfigEnter"));
             EXPECT_EQ(rig.nickname(), "Player 1");
         }},
        {"ConfigScreen/username", 0.6, [&] {
             EXPECT_TRUE(rig.keyboard().isActive());
             EXPECT_EQ(rig.keyboard().targetField(), rig.dialog()->nicknameField());
             EXPECT_EQ(rig.focus(), rig.dialog()->nicknameField());
         }},
        {"KeyBoardUI/X", 0, [&] { EXPECT_EQ(rig.nickname(), "Player 1X"); }},
        {"KeyBoardUI/{del}", 0, [&] { EXPECT_EQ(rig.nickname(), "Player 1"); }},
        {"KeyBoardUI/Y", 0, [&] { EXPECT_EQ(rig.nickname(), "Player 1Y"); }},
        // The place tapped while the keys go to the nickname: from now on they go to the place.
        {"ConfigScreen/country", 0, [&] {
             EXPECT_EQ(rig.keyboard().targetField(), rig.dialog()->countryField());
             EXPECT_EQ(rig.focus(), rig.dialog()->countryField());
         }},
        {"KeyBoardUI/{del}", 0, [&] { EXPECT_EQ(rig.place(), "") << "the completed place empties at once"; }},
        {"KeyBoardUI/C", 0, [&] { EXPECT_EQ(rig.place(), "C"); }},
        {"KeyBoardUI/A", 0, [&] { EXPECT_EQ(rig.place(), "CA"); }},
        {"KeyBoardUI/N", 0.6, [&] {
             EXPECT_EQ(rig.place(), "Canada");
             EXPECT_EQ(rig.nickname(), "Player 1Y") << "no key went into the nickname";
             EXPECT_FALSE(rig.keyboard().isActive()) << "the completion hid the keyboard";
         }},
        {"ConfigScreen/username", 0.6, [&] { EXPECT_EQ(rig.keyboard().targetField(), rig.dialog()->nicknameField()); }},
        {"KeyBoardUI/done", 0.6, [&] {
             EXPECT_FALSE(rig.keyboard().isActive());
             EXPECT_EQ(rig.nickname(), "Player 1Y");
         }},
        {"ConfigScreen/saveBtn", 0.6, [&] {
             EXPECT_TRUE(rig.logged("UserConfigOverlay saved nickname=\"Player 1Y\" country=\"Canada\""));
             EXPECT_EQ(rig.stored("nickname"), "Player 1Y");
             EXPECT_EQ(rig.stored("country"), "Canada");
             EXPECT_FALSE(rig.dialog());
         }},
        {"nickname", 0.6, [&] { ASSERT_TRUE(rig.dialog()); }},
        {"ConfigScreen/username", 0.6, [&] {}},
        {"KeyBoardUI/Z", 0, [&] { EXPECT_EQ(rig.nickname(), "Player 1YZ"); }},
        {"KeyBoardUI/done", 0.6, [&] { EXPECT_FALSE(rig.keyboard().isActive()); }},
        {"ConfigScreen/closeBtn", 0.6, [&] {
             EXPECT_FALSE(rig.dialog());
             EXPECT_EQ(rig.stored("nickname"), "Player 1Y") << "Close stores nothing";
             EXPECT_FALSE(rig.keyboard().isActive());
         }},
    };
    rig.walk(steps);
    if (HasFatalFailure()) return;
    // A control that is not drawn takes no tap: the closed dialog's buttons are gone.
    EXPECT_FALSE(rig.tapName("ConfigScreen/saveBtn"));
}

// The device's own keyboard types into the focused field (text, Backspace, Enter), E is a letter
// there and not the menu's key, and Back closes the dialog without storing and without the quit
// question.
TEST(ProfileControls, TheDevicesKeyboardAndBack) {
    ProfileRig rig("profile-device-keys");
    ASSERT_TRUE(rig.tapName("nickname"));
    rig.seconds(0.6);
    ASSERT_TRUE(rig.dialog());
    ASSERT_EQ(rig.focus(), rig.dialog()->nicknameField()) << "the nickname has the focus on opening";
    struct Input {
        std::string text;  // typed, or a key name after "key "
        std::string nickname, place;
    };
    const std::vector<Input> inputs = {
        {"key Backspace", "Player ", "World"},
        {"key E", "Player ", "World"},
        {"e", "Player e", "World"},
        {"v a", "Player ev a", "World"},
        {"key Backspace", "Player ev ", "World"},
        {"key Enter", "Player ev ", "World"},
    };
    for (const Input& in : inputs) {
        SCOPED_TRACE(in.text);
        if (in.text.rfind("key ", 0) == 0) rig.key(in.text.substr(4));
        else rig.type(in.text);
        EXPECT_EQ(rig.nickname(), in.nickname);
        EXPECT_EQ(rig.place(), in.place);
    }
    rig.seconds(0.6);
    EXPECT_FALSE(rig.keyboard().isActive()) << "Enter finished the typing";
    EXPECT_FALSE(rig.logged("Menu key E in Post: quit confirmation shown"));
    // Typed text follows the focus to the place, where it completes a name.
    ASSERT_TRUE(rig.tapName("ConfigScreen/country"));
    rig.key("Backspace");
    rig.type("fra");
    EXPECT_EQ(rig.place(), "France");
    rig.seconds(0.6);

    rig.key("Back");
    EXPECT_TRUE(rig.logged("Menu key Back in Post: profile dialog closed"));
    EXPECT_FALSE(rig.dialog());
    EXPECT_FALSE(rig.logged("Menu key Back in Post: quit confirmation shown"));
    EXPECT_EQ(rig.stored("nickname"), "Player 1") << "Back stores nothing";
    rig.seconds(0.6);
    EXPECT_FALSE(rig.tapName("ConfigScreen/closeBtn")) << "the dialog has gone";
}

// The dialog rising away after Close is still drawn but takes nothing more: a press on its
// nickname opens no keyboard, and typed keys change no field.
TEST(ProfileControls, TheRisingDialogTakesNoTap) {
    ProfileRig rig("profile-rising");
    ASSERT_TRUE(rig.tapName("nickname"));
    rig.seconds(0.6);
    const auto closing = rig.dialog();
    ASSERT_TRUE(closing);
    ASSERT_TRUE(rig.tapName("ConfigScreen/closeBtn"));
    ASSERT_TRUE(closing->parent()) << "the dialog is still rising";
    // Pressed and released at the field's centre within one frame, so the moving field is under
    // both.
    using platform::InputEvent;
    for (const auto kind : {InputEvent::Kind::TapNameDown, InputEvent::Kind::TapNameUp})
        rig.app->handleInput(InputEvent::named(kind, "ConfigScreen/username", "test", 4999));
    rig.frames(1);
    EXPECT_FALSE(rig.app->quitRequested()) << "the field is drawn";
    EXPECT_FALSE(rig.keyboard().isActive());
    EXPECT_NE(rig.focus(), closing->nicknameField());
    rig.type("x");
    rig.key("Backspace");
    EXPECT_EQ(closing->nicknameField()->text(), "Player 1");
    rig.seconds(0.6);
    EXPECT_FALSE(closing->parent()) << "the rise ended off the display";
    EXPECT_FALSE(rig.keyboard().isActive());
}

// The flag stands beside the "COUNTRY" caption at every screen size, never over it.
TEST(ProfileControls, TheFlagLeavesTheCaptionFree) {
    for (const std::string size : {"1280x720", "2560x1440", "1920x1080", "1024x768"}) {
        SCOPED_TRACE(size);
        ProfileRig rig("profile-flag", size);
        ASSERT_TRUE(rig.tapName("nickname"));
        rig.seconds(0.6);
        auto dialog = rig.dialog();
        ASSERT_TRUE(dialog && dialog->flag_holder);
        const auto flag = dialog->flag_holder->getBounds(nullptr);
        const auto caption = dialog->configScreen->getChildByName("countryCaption")->getBounds(nullptr);
        const auto field = dialog->configScreen->getChildByName("country")->getBounds(nullptr);
        EXPECT_LE(flag.right(), caption.x) << "the flag ends left of the caption";
        EXPECT_LE(flag.bottom(), field.y) << "the flag stands above the place field";
        EXPECT_GT(flag.width, caption.height) << "the flag reads";
        rig.shoot("profile_flag_" + size + ".png");
    }
}

} // namespace
