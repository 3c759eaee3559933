#include "game/GameMain.hpp"
#include "keyboard/VirtualKeyBoard.hpp"
#include "keyboard/vkb/KeyBoardEvent.hpp"
#include "keyboard/vkb/KeyBoardUI.hpp"
#include "keyboard/vkb/keys/DarkKey.hpp"
#include "keyboard/vkb/keys/LightKey.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "platform/vector/Shape.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::KeyBoardUI;
using game::VirtualKeyBoard;

// A stage of a device size with the keyboard started on it, and the clocks moved by hand. As at
// start-up, the keyboard is started before the device is measured.
struct KeyboardRig {
    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::Sprite> host = platform::Sprite::make();
    std::vector<std::string> heard;
    std::vector<int> codes;
    std::vector<platform::Subscription> listeners;
    game::DeviceSize device;

    KeyboardRig(int width, int height) {
        game::resetGameProcess();
        stage = platform::Stage::make(float(width), float(height));
        stage->addChild(host);
        keyboard().init(*host, [this] { return device; });
        device = {double(width), double(height), width / 760.0, height / 590.0};
        for (const std::string& type : {VirtualKeyBoard::CLOSE, game::KeyBoardEvent::DONE, game::KeyBoardEvent::ENTER})
            listeners.push_back(keyboard().addEventListener(type, [this, type](platform::Event&) { heard.push_back(type); }));
    }
    ~KeyboardRig() {
        listeners.clear();
        game::resetGameProcess();
    }
    VirtualKeyBoard& keyboard() { return VirtualKeyBoard::getInstance(); }
    KeyBoardUI& panel() { return *keyboard().keyboard(); }
    void seconds(double s) {
        const double step = 1.0 / 60;
        for (double t = 0; t < s - 1e-9; t += step) {
            platform::Juggler::main().advanceTime(step);
            platform::Tweener::instance().advanceTime(step);
        }
    }
    // A tap in the middle of the key showing that text, through the stage's pointer path.
    void press(const std::string& text) {
        auto key = panel().keyOf(text);
        ASSERT_TRUE(key) << text;
        const auto b = key->getBounds(nullptr);
        stage->touchBegan(b.x + b.width / 2, b.y + b.height / 2);
        stage->touchEnded(b.x + b.width / 2, b.y + b.height / 2);
        seconds(1.0 / 60);
    }
    void target(const std::shared_ptr<platform::TextField>& field) {
        keyboard().setTarget({field, [this](int code) { codes.push_back(code); }, std::nullopt});
    }
};

std::shared_ptr<platform::TextField> field(const std::string& text) { return platform::TextField::make(200, 40, text); }

// The panel at three device sizes: key faces scale with the device (cut to whole pixels), the gaps
// and the labels do not; rows are centred, so on a narrow screen the widest row loses equal parts
// at both ends; the black band is 40 px taller than the rows.
TEST(VirtualKeyBoard, ThePanelIsLaidOutFromTheDeviceSize) {
    struct Case {
        int width, height;
        int key_w, key_h, del_w, done_w;
        std::vector<float> rowWidths, rowYs;
        float bandHeight, shownY, hiddenY;
    };
    const std::vector<Case> cases = {
        {1280, 720, 117, 73, 134, 252, {1260, 1260, 1133, 1285}, {0, 83, 166, 249}, 362, 358, 770},
        {640, 360, 58, 36, 67, 126, {670, 670, 602, 679}, {0, 46, 92, 138}, 214, 146, 410},
        {1920, 1080, 176, 109, 202, 378, {1850, 1850, 1664, 1892}, {0, 119, 238, 357}, 506, 574, 1130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        KeyboardRig rig(c.width, c.height);
        EXPECT_EQ(rig.keyboard().getHeight(), 0) << "nothing is built before the first target";
        auto f = field("");
        rig.target(f);
        rig.seconds(0.6);
        auto q = rig.panel().keyOf("Q");
        ASSERT_TRUE(q);
        EXPECT_EQ(q->width(), c.key_w);
        EXPECT_EQ(q->height(), c.key_h);
        EXPECT_EQ(rig.panel().keyOf("{del}")->width(), c.del_w);
        EXPECT_EQ(rig.panel().keyOf("done")->width(), c.done_w);
        const auto rows = rig.panel().rowHolders();
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FLOAT_EQ(rows[i]->width(), c.rowWidths[i]) << "row " << i + 1;
            EXPECT_FLOAT_EQ(rows[i]->y(), c.rowYs[i]) << "row " << i + 1;
            // Centred: as much lost (or left) at the left as at the right.
            EXPECT_FLOAT_EQ(rows[i]->x(), c.width / 2.0f - c.rowWidths[i] / 2) << "row " << i + 1;
        }
        EXPECT_FLOAT_EQ(rig.panel().bg->width(), float(c.width));
        EXPECT_FLOAT_EQ(rig.panel().bg->height(), c.bandHeight);
        EXPECT_FLOAT_EQ(rig.keyboard().getHeight(), c.bandHeight);
        EXPECT_FLOAT_EQ(rig.panel().y(), c.shownY);
        EXPECT_EQ(rig.panel().parent(), rig.stage.get()) << "on the stage, above everything";
        // Labels keep their size on every screen.
        auto label = rig.panel().keyOf("A")->getDescendant<platform::TextField>("char/label");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->fontSize(), 30);
        rig.keyboard().hide();
        rig.seconds(0.6);
        EXPECT_FLOAT_EQ(rig.panel().y(), c.hiddenY);
        EXPECT_FALSE(rig.keyboard().isActive());
        // A change of the stage's size rebuilds the panel where it belongs: hidden, below the screen.
        rig.stage->setSize(float(c.width), float(c.height));
        EXPECT_FLOAT_EQ(rig.panel().y(), c.hiddenY);
    }
}

// The command keys are dark, the typing keys light; the six layouts as data.
TEST(VirtualKeyBoard, LayoutsAndKeyKinds) {
    const auto& all = KeyBoardUI::allLayouts();
    struct Case {
        std::string layout;
        std::vector<std::size_t> rowSizes;
    };
    for (const Case& c : std::vector<Case>{{"alphanum_upper", {10, 10, 9, 9}}, {"numeric", {10, 9, 9, 5}},
                                           {"number_pad", {3, 3, 3, 3, 2}}, {"numeric_alt", {10, 10, 9, 5}},
                                           {"alphabets_lower", {10, 9, 9, 5}}, {"alphabets_upper", {10, 9, 9, 5}}}) {
        ASSERT_TRUE(all.count(c.layout)) << c.layout;
        std::vector<std::size_t> sizes;
        for (const auto& row : all.at(c.layout)) sizes.push_back(row.size());
        EXPECT_EQ(sizes, c.rowSizes) << c.layout;
    }
    EXPECT_EQ(all.at("alphabets_upper")[2][1].c, "Z");
    EXPECT_EQ(all.at("number_pad")[4][0].w, 150);
    KeyboardRig rig(1280, 720);
    rig.target(field(""));
    EXPECT_TRUE(std::dynamic_pointer_cast<game::DarkKey>(rig.panel().keyOf("{del}")));
    EXPECT_TRUE(std::dynamic_pointer_cast<game::DarkKey>(rig.panel().keyOf("done")));
    EXPECT_TRUE(std::dynamic_pointer_cast<game::LightKey>(rig.panel().keyOf("A")));
}

// Typing into "Player 1", the "done" key, and the keys following the field last pointed at.
TEST(VirtualKeyBoard, KeysTypeIntoTheTargetAndDoneHides) {
    KeyboardRig rig(1280, 720);
    auto nickname = field("Player 1");
    auto other = field("World");
    rig.target(nickname);
    rig.press("A");
    EXPECT_EQ(nickname->text(), "Player 1A");
    rig.press("{del}");
    rig.press("{del}");
    EXPECT_EQ(nickname->text(), "Player ") << "the blank stays";
    EXPECT_EQ(rig.codes, (std::vector<int>{VirtualKeyBoard::NEXT, VirtualKeyBoard::BACKSPACE, VirtualKeyBoard::BACKSPACE}));

    // Another field while shown takes the keys from its own text; back on the first field, the
    // keys go on from that field's (shortened) text.
    rig.target(other);
    rig.press("B");
    EXPECT_EQ(nickname->text(), "Player ");
    EXPECT_EQ(other->text(), "WorldB");
    nickname->setText("Pl");
    rig.target(nickname);
    rig.press("C");
    EXPECT_EQ(nickname->text(), "PlC");
    EXPECT_EQ(other->text(), "WorldB");

    rig.codes.clear();
    rig.press("done");
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"close", "done"}));
    EXPECT_EQ(rig.codes, (std::vector<int>{VirtualKeyBoard::ENTER}));
    // Still sliding away: keys still type, into the field last pointed at.
    rig.seconds(0.2);
    EXPECT_TRUE(rig.keyboard().isActive());
    EXPECT_EQ(rig.keyboard().targetField(), nickname);
    rig.press("D");
    EXPECT_EQ(nickname->text(), "PlCD");
    rig.target(other);
    rig.press("E");
    EXPECT_EQ(nickname->text(), "PlCD");
    EXPECT_EQ(other->text(), "WorldBE");
    rig.seconds(0.35);
    EXPECT_FALSE(rig.keyboard().isActive());
    EXPECT_EQ(rig.keyboard().targetField(), nullptr);
    EXPECT_EQ(rig.keyboard().referenceText(), "");
    // Now the other field is taken.
    rig.target(other);
    EXPECT_EQ(rig.keyboard().targetField(), other);
}

// One press is one key: the click of a tap, whether the pointer is a mouse or a finger.
TEST(VirtualKeyBoard, OnePressIsOneKey) {
    KeyboardRig rig(1280, 720);
    auto f = field("");
    rig.target(f);
    for (const char* key : {"Q", "1", "M"}) rig.press(key);
    EXPECT_EQ(f->text(), "Q1M");
    EXPECT_EQ(rig.codes.size(), 3u);
}

// Under the pointer a key brightens (contrast 1.1, brightness 1.3) in 0.1 s, and goes back when
// the pointer leaves.
TEST(VirtualKeyBoard, AKeyLightsUpUnderThePointer) {
    KeyboardRig rig(1280, 720);
    rig.target(field(""));
    rig.seconds(0.6);
    auto key = rig.panel().keyOf("G");
    const auto b = key->getBounds(nullptr);
    rig.stage->hover(b.x + b.width / 2, b.y + b.height / 2);
    rig.seconds(0.05);
    EXPECT_GT(key->brightness(), 1.0f);
    EXPECT_LT(key->brightness(), 1.3f);
    rig.seconds(0.06);
    EXPECT_FLOAT_EQ(key->brightness(), 1.3f);
    EXPECT_FLOAT_EQ(key->contrast(), 1.1f);
    rig.stage->hover(5, 5);
    rig.seconds(0.12);
    EXPECT_FLOAT_EQ(key->brightness(), 1.0f);
    EXPECT_FLOAT_EQ(key->contrast(), 1.0f);
}

// Layout keys rebuild the panel in place; release() lets the next caller's field in at once.
TEST(VirtualKeyBoard, LayoutKeysAndRelease) {
    KeyboardRig rig(1280, 720);
    auto f = field("");
    rig.keyboard().setTarget({f, nullptr, std::string("alphabets_lower")});
    rig.seconds(0.6);
    const float y = rig.panel().y();
    struct Step {
        std::string key, layout;
    };
    for (const Step& s : std::vector<Step>{{"{shift}", "alphabets_upper"}, {"{shift}", "alphabets_lower"},
                                           {"?123", "numeric"}, {"ABC", "alphabets_lower"}}) {
        rig.press(s.key);
        rig.seconds(0.02);
        EXPECT_EQ(rig.panel().getCurrentType(), s.layout) << s.key;
        EXPECT_FLOAT_EQ(rig.panel().y(), y);
    }
    rig.press("{space}");
    rig.press("q");
    EXPECT_EQ(f->text(), " q");
    rig.keyboard().setTarget({f, nullptr, std::string("no such layout")});
    EXPECT_EQ(rig.panel().getCurrentType(), "alphabets_lower");

    rig.keyboard().release();
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"close"}));
    EXPECT_EQ(rig.keyboard().targetField(), nullptr);
    auto next = field("Next");
    rig.target(next);
    EXPECT_EQ(rig.keyboard().targetField(), next) << "taken while the old slide still runs";
    rig.press("x");
    EXPECT_EQ(next->text(), "Nextx");
    EXPECT_EQ(f->text(), " q");
}

} // namespace
