#pragma once

namespace game {

// What the tank hands to the world: a real shell or the aiming preview's ghost.
class IBullet {
public:
    virtual ~IBullet() = default;
};

} // namespace game
