#pragma once

#include <box2d/box2d.h>

#include <cstdint>

namespace game {

// Per-fixture report switches, kept in the fixture's user data: which contact callbacks the
// fixture takes part in. The contact rules look at them before acting on a contact.
class ContactReports final {
public:
    static constexpr std::uintptr_t BEGIN = 1, END = 2, PRE_SOLVE = 4, POST_SOLVE = 8;

    static void set(b2Fixture* fixture, bool begin, bool end, bool preSolve, bool postSolve) {
        fixture->GetUserData().pointer =
            (begin ? BEGIN : 0) | (end ? END : 0) | (preSolve ? PRE_SOLVE : 0) | (postSolve ? POST_SOLVE : 0);
    }
    static void setEnd(b2Fixture* fixture, bool on) {
        auto& bits = fixture->GetUserData().pointer;
        bits = on ? (bits | END) : (bits & ~END);
    }
    static bool has(const b2Fixture* fixture, std::uintptr_t flag) {
        return (const_cast<b2Fixture*>(fixture)->GetUserData().pointer & flag) != 0;
    }
};

} // namespace game
