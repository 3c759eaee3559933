#include "platform/app/ScriptTarget.hpp"

#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A container made from a clip class, as editor clips are.
class ClassedBox : public Sprite {
public:
    static std::shared_ptr<ClassedBox> make(std::string cls) {
        auto box = std::shared_ptr<ClassedBox>(new ClassedBox());
        box->_class = std::move(cls);
        return box;
    }
    const std::string& className() const override { return _class; }

private:
    std::string _class;
};

template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> object, const std::string& name, float x = 0, float y = 0) {
    object->setName(name);
    object->setPosition(x, y);
    return object;
}

// A menu with a button, a title, a masked row of items (the last one hidden), a hidden second
// "menu", and a popup drawn over everything with a button of the same name as the menu's.
struct Scene {
    std::shared_ptr<Stage> stage = Stage::make(400, 300);
    std::shared_ptr<Sprite> menu = named(Sprite::make(), "menu");
    std::shared_ptr<Quad> menuPlay = named(Quad::make(100, 40), "play", 10, 10);
    std::shared_ptr<TextField> title = named(TextField::make(200, 30, "Hello \"you\"\n"), "title", 10, 60);
    std::shared_ptr<Sprite> row = named(Sprite::make(), "row", 0, 100);
    std::vector<std::shared_ptr<Quad>> items;
    std::shared_ptr<Quad> shade = named(Quad::make(400, 40), "shade", 0, 100);
    std::shared_ptr<Sprite> hiddenMenu = named(Sprite::make(), "menu");
    std::shared_ptr<ClassedBox> popup = named(ClassedBox::make("Popup"), "instance7", 200, 150);
    std::shared_ptr<Quad> popupPlay = named(Quad::make(50, 20), "play");
    std::shared_ptr<TextField> message = named(TextField::make(100, 20, "ok"), "msg", 0, 30);
    std::shared_ptr<TextField> hiddenText = named(TextField::make(100, 20, "not shown"), "off", 0, 50);

    Scene() {
        for (int i = 0; i < 3; ++i) items.push_back(named(Quad::make(20, 20), "item", 30.0f * float(i), 0));
        items[2]->setVisible(false);
        for (auto& item : items) row->addChild(item);
        menu->addChild(menuPlay);
        menu->addChild(title);
        menu->addChild(row);
        menu->addChild(shade);
        row->setMask(shade);
        hiddenMenu->addChild(named(Quad::make(10, 10), "secret"));
        hiddenMenu->setVisible(false);
        hiddenText->setVisible(false);
        popup->addChild(popupPlay);
        popup->addChild(message);
        popup->addChild(hiddenText);
        stage->battleLayer()->addChild(named(Quad::make(400, 300), "ground"));
        stage->menuLayer()->addChild(menu);
        stage->menuLayer()->addChild(hiddenMenu);
        stage->menuLayer()->addChild(popup);
    }
};

} // namespace

TEST(ScriptTarget, PathsAreNamesJoinedBySlashesWithAnOptionalIndex) {
    const auto steps = ScriptTarget::parsePath("menu/row#2/item#10");
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 3u);
    EXPECT_EQ((*steps)[0].name, "menu");
    EXPECT_EQ((*steps)[0].nth, 0);
    EXPECT_EQ((*steps)[1].name, "row");
    EXPECT_EQ((*steps)[1].nth, 2);
    EXPECT_EQ((*steps)[2].nth, 10);
    for (const char* bad : {"", "/a", "a/", "a//b", "#2", "a#0", "a#", "a#x", "a#+1", "a#-1", "a#1000001", "a#1#2"})
        EXPECT_FALSE(ScriptTarget::parsePath(bad)) << bad;
}

// Each row: a path, the object it reaches (nullptr: nothing visible there).
TEST(ScriptTarget, FindsVisibleObjectsInHitTestOrderOrByIndexInDrawingOrder) {
    Scene s;
    const struct {
        const char* path;
        std::shared_ptr<DisplayObject> want;
    } rows[] = {
        {"play", s.popupPlay},               // the popup is on top
        {"play#1", s.menuPlay},              // first drawn
        {"play#2", s.popupPlay},
        {"play#3", nullptr},
        {"menu/play", s.menuPlay},           // the hidden "menu" drawn later does not count
        {"Popup/play", s.popupPlay},         // by clip class
        {"instance7/play", s.popupPlay},     // by name
        {"item", s.items[1]},                // the hidden last item does not count
        {"row/item#1", s.items[0]},
        {"menu/row/item#2", s.items[1]},
        {"row/item#3", nullptr},
        {"secret", nullptr},                 // below a hidden container
        {"menu/secret", nullptr},
        {"shade", nullptr},                  // a mask is not drawn by itself
        {"menu/menu", nullptr},              // a step looks below the match, not at it
        {"ground", s.stage->battleLayer()->getChildAt(0)},
        {"msg/play", nullptr},               // nothing below a text field
        {"nothing", nullptr},
    };
    for (const auto& row : rows) {
        const auto steps = ScriptTarget::parsePath(row.path);
        ASSERT_TRUE(steps) << row.path;
        EXPECT_EQ(ScriptTarget::find(*s.stage, *steps), row.want) << row.path;
    }
    // The tap lands in the middle of the object's stage bounds.
    const Point centre = ScriptTarget::tapPoint(*s.popupPlay, *s.stage);
    EXPECT_FLOAT_EQ(centre.x, 225);
    EXPECT_FLOAT_EQ(centre.y, 160);
    s.popup->setScale(2);
    const Point scaled = ScriptTarget::tapPoint(*s.popupPlay, *s.stage);
    EXPECT_FLOAT_EQ(scaled.x, 250);
    EXPECT_FLOAT_EQ(scaled.y, 170);
}

TEST(ScriptTarget, TextsLineListsVisibleTextFieldsAsJsonStrings) {
    Scene s;
    EXPECT_EQ(ScriptTarget::textsLine("Popup", *s.popup), "script texts Popup: msg=\"ok\"");
    EXPECT_EQ(ScriptTarget::textsLine("menu", *s.menu), "script texts menu: title=\"Hello \\\"you\\\"\\n\"");
    EXPECT_EQ(ScriptTarget::textsLine("title", *s.title), "script texts title: title=\"Hello \\\"you\\\"\\n\"");
    EXPECT_EQ(ScriptTarget::textsLine("row", *s.row), "script texts row:");
    // Drawing order across the tree; bytes that are not UTF-8 do not stop the line.
    s.message->setText("caf\xc3\xa9 \xff");
    EXPECT_EQ(ScriptTarget::textsLine("all", *s.stage),
              "script texts all: title=\"Hello \\\"you\\\"\\n\" msg=\"caf\xc3\xa9 \xef\xbf\xbd\"");
    // Names and the path come from outside: a control character in them is escaped in its place, so
    // the JSON of the texts is never escaped a second time; so is a DEL, which JSON leaves alone.
    s.message->setName("m\x1b[2J");
    s.message->setText("tab\t del\x7f");
    EXPECT_EQ(ScriptTarget::textsLine("Pop\x01up", *s.popup),
              "script texts Pop\\x01up: m\\x1b[2J=\"tab\\t del\\u007f\"");
}
