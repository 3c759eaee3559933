#pragma once

#include <box2d/box2d.h>

namespace game {

class GameWorld;

// What a touch in the game world means, from the collision groups of the two fixtures, the kind of
// shell and the element's record. The rules only set marks and pending energy; the world's
// processing pass acts on them after the advance.
class ContactRules final {
public:
    // Sets the begin and end rules on the world's contact listener.
    static void install(GameWorld& world);

    // Answers true when the contact is to be disabled.
    static bool beginContact(b2Contact* contact);
    static void endContact(b2Contact* contact, float maxNormalImpulse);
};

} // namespace game
