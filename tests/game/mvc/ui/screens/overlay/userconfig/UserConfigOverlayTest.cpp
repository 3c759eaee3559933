#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "game/mvc/data/flags/FlagsHolder.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/overlay/userconfig/UserConfigOverlay.hpp"
#include "keyboard/VirtualKeyBoard.hpp"
#include "keyboard/vkb/KeyBoardEvent.hpp"
#include "keyboard/vkb/KeyBoardUI.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::UserConfigOverlay;
using game::VirtualKeyBoard;

// The start screen with the profile dialog opened as a tap on the nickname opens it, resting.
struct DialogRig : OverlayRig {
    int refreshed = 0;
    std::shared_ptr<UserConfigOverlay> dialog;

    explicit DialogRig(const std::string& name) : OverlayRig(name) { open(); }
    void open() {
        overlays().displayConfigEnter([this] { ++refreshed; });
        dialog = std::dynamic_pointer_cast<UserConfigOverlay>(overlays().userConfigOverlay);
        EXPECT_TRUE(dialog);
        seconds(0.6);
    }
    VirtualKeyBoard& keyboard() { return VirtualKeyBoard::getInstance(); }
    platform::TextField& place() { return *dialog->countryField(); }
    platform::TextField& nickname() { return *dialog->nicknameField(); }
    // A key as the panel reports it (the panel's own tap handling is covered by the keyboard's
    // tests and the scripted run).
    void key(const std::string& text) {
        game::KeyBoardEvent update(game::KeyBoardEvent::UPDATE, false, false, text);
        keyboard().keyboard()->dispatchEvent(update);
    }
    void keys(const std::vector<std::string>& texts) {
        for (const auto& t : texts) key(t);
    }
    // A fresh, empty place field with the keyboard on it.
    void emptyPlace() {
        tapOn(place());
        keyboard().reset();
        key("{del}");
    }
    bool flagShown() const { return dialog->flag_holder && dialog->flag_holder->visible() && dialog->flag_holder->parent(); }
    std::string stored(const char* key) const {
        auto user = game::StorageServiceProvider::getUserData();
        if (!user || !user->contains(key)) return "<none>";
        return (*user)[key].get<std::string>();
    }
};

// A new player sees "Player 1" and "World" with the fallback flag above the place.
TEST(UserConfigOverlay, ANewPlayerSeesTheDefaults) {
    DialogRig rig("profile-defaults");
    EXPECT_EQ(rig.nickname().text(), "Player 1");
    EXPECT_EQ(rig.place().text(), "World");
    ASSERT_TRUE(rig.flagShown());
    EXPECT_EQ(rig.dialog->flag_holder->texture(), game::FlagsHolder::getFlag(std::string("Unknown")));
    EXPECT_LT(rig.dialog->flag_holder->y(), rig.dialog->configScreen->getChildByName("country")->y()) << "above the place field";
    EXPECT_EQ(rig.nickname().maxChars(), 16);
    EXPECT_EQ(rig.app->stage()->focus().get(), &rig.nickname()) << "the nickname holds the caret";
    EXPECT_FLOAT_EQ(rig.dialog->configScreen->scaleX(), 0.6f);
    EXPECT_FLOAT_EQ(rig.dialog->configScreen->y(), rig.dialog->initialY);
    rig.shoot("profile_defaults.png");
}

// The longest texts the fields can hold fit their boxes at full size: sixteen of the widest letter,
// the longest place name (two lines) and the warning.
TEST(UserConfigOverlay, TheLongestTextsFit) {
    DialogRig rig("profile-longest");
    struct Case {
        platform::TextField* field;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{&rig.nickname(), std::string(16, 'W')},
                                           {&rig.place(), "South Georgia And The South Sandwich Islands"},
                                           {&rig.place(), "Tap to enter"}}) {
        c.field->setText(c.text);
        const auto box = c.field->textBounds();
        EXPECT_LE(box.width, c.field->fieldWidth()) << c.text;
        EXPECT_LE(box.height, c.field->fieldHeight()) << c.text;
        EXPECT_FLOAT_EQ(c.field->textLayout().size, c.field->fontSize()) << c.text << ": not shrunk";
        EXPECT_EQ(c.field->textLayout().glyphs.size(), std::size_t(std::count_if(c.text.begin(), c.text.end(), [](char ch) { return ch != ' '; })))
            << c.text << ": every letter shown";
    }
    rig.place().setText("South Georgia And The South Sandwich Islands");
    rig.shoot("profile_longest.png");
}

// The place's type-ahead: a name completes at the first typed prefix no other name shares, shows
// its flag, hides the keyboard and puts the content back at rest.
TEST(UserConfigOverlay, ThePlaceCompletesByTypeAhead) {
    struct Case {
        std::vector<std::string> keys;
        std::string text;
        std::string flagOf;
    };
    const std::vector<Case> cases = {
        {{"C", "A", "N"}, "Canada", "Canada"},
        {{"F", "R", "A"}, "France", "France"},
        {{"G", "E", "O"}, "Georgia", "Texas"},  // a state's row comes last: the United States flag
        {{"U", "N", "I", "{del}", "K", "N"}, "Unknown", "Unknown"},
        {{"A", "N", "T"}, "Antigua and Barbuda", "Antigua and Barbuda"},
    };
    DialogRig rig("profile-type-ahead");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rig.emptyPlace();
        ASSERT_TRUE(rig.keyboard().isActive());
        EXPECT_NE(rig.dialog->configScreen->y(), rig.dialog->initialY) << "lifted above the keyboard";
        rig.keys(c.keys);
        EXPECT_EQ(rig.place().text(), c.text);
        ASSERT_TRUE(rig.flagShown());
        EXPECT_EQ(rig.dialog->flag_holder->texture(), game::FlagsHolder::getFlag(c.flagOf));
        EXPECT_FLOAT_EQ(rig.dialog->configScreen->y(), rig.dialog->initialY);
        EXPECT_EQ(rig.dialog->min_chars_required, 2);
        rig.seconds(0.6);
        EXPECT_FALSE(rig.keyboard().isActive()) << "hidden by the completion";
    }
    // Canada, a new tap and one {del}: the field empties and the flag goes.
    rig.emptyPlace();
    rig.keys({"C", "A", "N"});
    rig.seconds(0.6);
    rig.tapOn(rig.place());
    rig.key("{del}");
    EXPECT_EQ(rig.place().text(), "");
    EXPECT_FALSE(rig.dialog->flag_holder);
    // After Canada a letter hides the flag; {del} completes Canada again.
    rig.keys({"C", "A", "N"});
    rig.seconds(0.6);
    rig.tapOn(rig.place());
    rig.key("X");
    EXPECT_FALSE(rig.flagShown());
    rig.key("{del}");
    EXPECT_EQ(rig.place().text(), "Canada");
    EXPECT_TRUE(rig.flagShown());
}

// Names that a longer name or a shared first word keep open at every typable prefix: typing all
// their letters and digits leaves the typed capitals.
TEST(UserConfigOverlay, ThirtyEightNamesNeverComplete) {
    const std::vector<std::string> names = {
        "British Columbia", "British Indian Ocean Territory", "British Virgin Islands", "Dominica", "French Polynesia",
        "French Southern And Antarctic Lands", "India", "Netherlands", "Netherlands Antilles", "New Brunswick",
        "New Hampshire", "New Jersey", "New Mexico", "New York", "New Zealand", "Niger", "North Carolina", "North Dakota",
        "North Korea", "Saint Helena", "Saint Kitts And Nevis", "Saint Lucia", "Saint Vincent And The Grenadines",
        "South Afrika", "South Carolina", "South Dakota", "South Georgia And The South Sandwich Islands", "South Korea",
        "The Central African Republic", "The Comoros", "The Democratic Republic Of The Congo", "The Republic Of The Congo",
        "The Seychelles", "The_Gambia", "United Arab Emirates", "United Kingdom", "United States",
        "United States Virgin Islands"};
    ASSERT_EQ(names.size(), 38u);
    DialogRig rig("profile-never");
    for (const auto& name : names) {
        rig.emptyPlace();
        std::string typed;
        for (char ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) continue;
            const std::string k(1, char(std::toupper(static_cast<unsigned char>(ch))));
            typed += k;
            rig.key(k);
        }
        EXPECT_EQ(rig.place().text(), typed) << name;
        EXPECT_FALSE(rig.flagShown()) << name;
        EXPECT_TRUE(rig.keyboard().isActive()) << name;
    }
}

// Save with an empty place: "Tap to enter" and a red glow on the place only, for 0.7 s; nothing is
// stored, not even by a Save during the glow; a 17th nickname character never stays.
TEST(UserConfigOverlay, SaveJudgesWhatWasTyped) {
    DialogRig rig("profile-save-empty");
    rig.tapOn(rig.nickname());
    rig.keyboard().reset();
    rig.key("done");
    rig.seconds(0.6);
    rig.emptyPlace();
    ASSERT_EQ(rig.place().text(), "");
    ASSERT_EQ(rig.nickname().text(), "");
    rig.key("done");
    rig.seconds(0.6);
    rig.dialog->onSave();
    EXPECT_EQ(rig.place().text(), "Tap to enter");
    auto countryClip = rig.dialog->configScreen->getChildByName("country");
    ASSERT_TRUE(countryClip->filter());
    EXPECT_EQ(countryClip->filter()->color(), 0xFF0000u);
    EXPECT_FLOAT_EQ(countryClip->filter()->strength(), 5);
    EXPECT_FALSE(rig.nickname().filter()) << "only the place is marked";
    rig.seconds(0.3);
    rig.dialog->onSave();  // the warning on show is no place
    rig.seconds(0.75);
    EXPECT_EQ(rig.place().text(), "");
    EXPECT_EQ(rig.stored("country"), "World");
    EXPECT_EQ(rig.stored("nickname"), "Player 1");
    EXPECT_EQ(rig.refreshed, 0);
    EXPECT_TRUE(rig.dialog->parent()) << "the dialog stays open";

    // Now a place but no nickname: the nickname is marked, with the stronger glow.
    rig.place().setText("France");
    rig.dialog->onSave();
    EXPECT_EQ(rig.nickname().text(), "Tap to enter");
    ASSERT_TRUE(rig.nickname().filter());
    EXPECT_FLOAT_EQ(rig.nickname().filter()->strength(), 10);
    rig.seconds(0.75);
    EXPECT_EQ(rig.nickname().text(), "");
    EXPECT_EQ(rig.stored("nickname"), "Player 1");

    // Sixteen characters at most: a 17th never stays, {del} then takes the 16th.
    rig.tapOn(rig.nickname());
    for (int i = 0; i < 17; ++i) rig.key(i < 16 ? "W" : "Q");
    EXPECT_EQ(rig.nickname().text(), std::string(16, 'W'));
    rig.key("{del}");
    EXPECT_EQ(rig.nickname().text(), std::string(15, 'W'));
    rig.key("done");
    rig.seconds(0.6);
    rig.dialog->onSave();
    EXPECT_EQ(rig.stored("nickname"), std::string(15, 'W'));
    EXPECT_EQ(rig.stored("country"), "France");
    EXPECT_EQ(rig.refreshed, 1);
}

// Close stores nothing but still runs the refresh; a double tap closes once; closing takes the
// keyboard off the dialog, and the next dialog's fields take it.
TEST(UserConfigOverlay, ClosingOnceAndLettingTheKeyboardGo) {
    DialogRig rig("profile-close");
    rig.tapOn(rig.nickname());
    rig.key("Z");
    EXPECT_EQ(rig.nickname().text(), "Player 1Z");
    auto close = rig.dialog->configScreen->getClipByName("closeBtn");
    ASSERT_TRUE(close);
    auto first = rig.dialog;
    rig.tapOn(*close);
    rig.tapOn(*close);
    first->onSave();
    EXPECT_EQ(rig.refreshed, 1) << "one closing, one callback";
    EXPECT_EQ(rig.stored("nickname"), "Player 1");
    EXPECT_EQ(rig.overlays().userConfigOverlay, nullptr);
    EXPECT_EQ(rig.keyboard().targetField(), nullptr);
    rig.key("Y");
    EXPECT_EQ(first->nicknameField()->text(), "Player 1Z") << "nothing types into a dialog that has gone";
    rig.seconds(0.6);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(rig.keyboard().isActive());

    rig.open();
    ASSERT_NE(rig.dialog, first);
    rig.tapOn(rig.place());
    EXPECT_EQ(rig.keyboard().targetField().get(), &rig.place());
}

// A tap on the place while the keys go to the nickname lifts the dialog for the place, and the
// keys and the caret go to the place from then on; the lift is undone when the keyboard hides.
TEST(UserConfigOverlay, TheOtherFieldTakesTheLiftTheKeysAndTheCaret) {
    DialogRig rig("profile-other-field");
    rig.tapOn(rig.nickname());
    const float nicknameLift = rig.dialog->configScreen->y();
    EXPECT_LT(nicknameLift, rig.dialog->initialY + 1);
    // Above the keyboard: the field's bottom over the keyboard's top.
    auto field = rig.dialog->configScreen->getChildByName("username");
    rig.seconds(0.6);
    EXPECT_LT(field->getBounds(nullptr).bottom(), 720 - rig.keyboard().getHeight());
    rig.shoot("profile_nickname_keyboard.png");
    rig.tapOn(rig.place());
    EXPECT_LT(rig.dialog->configScreen->y(), nicknameLift);
    rig.key("Q");
    EXPECT_EQ(rig.nickname().text(), "Player 1");
    EXPECT_EQ(rig.place().text(), "WorldQ");
    EXPECT_EQ(rig.app->stage()->focus().get(), &rig.place()) << "the caret goes where the keys go";
    rig.tapOn(rig.nickname());
    rig.key("R");
    EXPECT_EQ(rig.nickname().text(), "Player 1R");
    EXPECT_EQ(rig.place().text(), "WorldQ");
    rig.key("done");
    EXPECT_FLOAT_EQ(rig.dialog->configScreen->y(), rig.dialog->initialY);
}

} // namespace
