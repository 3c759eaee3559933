#pragma once

#include "game/gamePlay/core/bullets/Bullet.hpp"

#include <memory>
#include <string>

namespace game {

// Makes the shell of a kind by its name; the shell the camera follows is the one made last.
class BulletsFactory final {
public:
    static inline const std::string PIERCING = "piercing", EXPLOSIVE = "explosive", NUKE = "nuke", BOUNCER = "bouncer";

    // nullptr for any other name, or when the battle has no world.
    static std::shared_ptr<Bullet> getBullet(const Battlefield& field, const std::string& typeName, double power, double angle,
                                             double barrelLength, const platform::Point& barrelPivot, std::int32_t kind);
    static const std::string& nameOf(std::int32_t kind);

    // The shell fired last, held weakly: a shell whose level has gone is not handed out.
    static std::shared_ptr<Bullet> lastBullet();
    static void spyBullet(const std::shared_ptr<Bullet>& bullet) { _last = bullet; }

private:
    static inline std::weak_ptr<Bullet> _last;
};

} // namespace game
