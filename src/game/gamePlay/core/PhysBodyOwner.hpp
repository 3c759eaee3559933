#pragma once

#include <box2d/box2d.h>

namespace game {

class GameWorld;

// What a body's user data points at: a bunker element or a shell. The ground and the walls carry
// none. The owner outlives its body: the world keeps the owners of a level until it empties itself.
class PhysBodyOwner {
public:
    enum Kind { ELEMENT, SHELL };

    virtual ~PhysBodyOwner() = default;
    virtual Kind bodyOwnerKind() const = 0;
    // A shell's part of the world's processing pass (elements are stepped by the world itself).
    virtual void processStep(GameWorld& world) {}

    static PhysBodyOwner* of(const b2Body* body) {
        return body ? reinterpret_cast<PhysBodyOwner*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
    }
    static void attach(b2Body* body, PhysBodyOwner* owner) {
        body->GetUserData().pointer = reinterpret_cast<uintptr_t>(owner);
    }
};

} // namespace game
