#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A value that says when it goes, and may act on its object as it goes.
struct Token {
    std::string name;
    std::vector<std::string>* gone = nullptr;
    std::function<void()> onGone;
    ~Token() {
        if (gone) gone->push_back(name);
        if (onGone) onGone();
    }
};

std::shared_ptr<Token> token(std::string name, std::vector<std::string>& gone, std::function<void()> onGone = {}) {
    auto t = std::make_shared<Token>();
    t->name = std::move(name);
    t->gone = &gone;
    t->onGone = std::move(onGone);
    return t;
}

} // namespace

// One value per key and type: a key holding another type answers nullptr, setting a key again
// releases the value it held, nullptr removes the key, and other keys are left alone.
TEST(Attachment, OneValuePerKeyReplacedOrRemoved) {
    std::vector<std::string> gone;
    auto quad = Quad::make(10, 10);
    EXPECT_EQ(quad->attachment<Token>("a"), nullptr);

    quad->setAttachment("a", token("a1", gone));
    quad->setAttachment("b", std::make_shared<int>(7));
    ASSERT_NE(quad->attachment<Token>("a"), nullptr);
    EXPECT_EQ(quad->attachment<Token>("a")->name, "a1");
    EXPECT_EQ(*quad->attachment<int>("b"), 7);
    EXPECT_EQ(quad->attachment<int>("a"), nullptr) << "a key holding another type";
    EXPECT_EQ(quad->attachment<Token>("b"), nullptr);
    EXPECT_EQ(quad->attachment<Token>("c"), nullptr);

    quad->setAttachment("a", token("a2", gone));
    EXPECT_EQ(gone, std::vector<std::string>{"a1"});
    EXPECT_EQ(quad->attachment<Token>("a")->name, "a2");
    // The same key may change its type.
    quad->setAttachment("a", std::make_shared<int>(3));
    EXPECT_EQ(gone, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(quad->attachment<Token>("a"), nullptr);
    EXPECT_EQ(*quad->attachment<int>("a"), 3);

    quad->setAttachment<int>("a", nullptr);
    EXPECT_EQ(quad->attachment<int>("a"), nullptr);
    EXPECT_EQ(*quad->attachment<int>("b"), 7);
    quad->setAttachment<int>("never set", nullptr);
    EXPECT_EQ(quad->attachment<int>("never set"), nullptr);
}

// Values live as long as their object or until dispose(); a value going may look at and change
// the object's attachments without harm, and sees the list as it stands after the change.
TEST(Attachment, ValuesGoWithTheirObjectOrDispose) {
    std::vector<std::string> gone;
    auto sprite = Sprite::make();
    std::weak_ptr<Sprite> weak = sprite;
    std::string seenByOld;
    sprite->setAttachment("k", token("old", gone, [&] {
        if (auto s = weak.lock()) {
            const auto now = s->attachment<Token>("k");
            seenByOld = now ? now->name : "none";
        }
    }));
    sprite->setAttachment("k", token("new", gone));
    EXPECT_EQ(seenByOld, "new");

    // dispose() drops them all, even while a value going adds another; the object stays usable.
    sprite->setAttachment("other", token("other", gone, [&] {
        if (auto s = weak.lock()) s->setAttachment("late", std::make_shared<int>(1));
    }));
    sprite->dispose();
    EXPECT_EQ(gone, (std::vector<std::string>{"old", "new", "other"}));
    EXPECT_EQ(sprite->attachment<Token>("k"), nullptr);
    EXPECT_EQ(sprite->attachment<Token>("other"), nullptr);
    sprite->setAttachment("k", token("again", gone));
    EXPECT_EQ(sprite->attachment<Token>("k")->name, "again");

    // An attachment holding its object weakly keeps it from nothing; the object's end releases it.
    sprite.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(gone.back(), "again");
}
