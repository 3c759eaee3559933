/*
 * Checks that a pool hands released objects out again, never gives one object to two users, and
 * keeps no more free objects than its limit.
 */
#include "platform/core/ObjectPool.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using platform::ObjectPool;

namespace {
struct Dot {
    bool visible = true;
};
} // namespace

TEST(ObjectPool, ReusesReleasedObjectsAndNeverHandsOneOutTwice) {
    int cleaned = 0;
    // The second function runs on each accepted release, so cleaned stays at 1 after the two
    // refused ones.
    ObjectPool<Dot> pool([] { return std::make_shared<Dot>(); },
                         [&](Dot& d) {
                             d.visible = false;
                             ++cleaned;
                         });
    auto a = pool.acquire();
    auto b = pool.acquire();
    EXPECT_EQ(pool.madeCount(), 2u);
    EXPECT_TRUE(pool.release(a));
    EXPECT_FALSE(pool.release(a)) << "a second release of a free object is refused";
    EXPECT_FALSE(pool.release(nullptr));
    EXPECT_EQ(cleaned, 1);
    EXPECT_FALSE(a->visible);

    auto c = pool.acquire();
    auto d = pool.acquire();
    EXPECT_EQ(c, a) << "the released one comes back";
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    // The pool had one free object for two requests, so only d had to be made.
    EXPECT_EQ(pool.madeCount(), 3u);
    std::set<Dot*> distinct{b.get(), c.get(), d.get()};
    EXPECT_EQ(distinct.size(), 3u);
}

TEST(ObjectPool, KeepsAtMostMaxFreeAndPrefillsUpToIt) {
    ObjectPool<Dot> pool([] { return std::make_shared<Dot>(); }, {}, 2);
    // Asks for five but stops at the limit of 2, so the third acquire below has to make a new
    // object.
    pool.prefill(5);
    EXPECT_EQ(pool.freeCount(), 2u);
    auto a = pool.acquire(), b = pool.acquire(), c = pool.acquire();
    std::weak_ptr<Dot> third = c;
    EXPECT_TRUE(pool.release(a));
    EXPECT_TRUE(pool.release(b));
    EXPECT_FALSE(pool.release(c)) << "over the limit it is let go";
    // The pool did not keep the object, so this was its last owner.
    c.reset();
    EXPECT_TRUE(third.expired());
    pool.clear();
    EXPECT_EQ(pool.freeCount(), 0u);
}
