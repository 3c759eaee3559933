/*
 * Builds a shell of the class named by a string, notes it through spyBullet(), and gives out the
 * last noted shell until it is freed or retired. The note is a weak pointer, so it does not keep a
 * shell alive.
 */
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"

#include "platform/core/ResetRegistry.hpp"

namespace game {

// The class follows typeName while ammoType follows kind, and nothing here compares them, so pass
// a matching pair such as nameOf(kind) with kind. An unknown name gives null.
std::shared_ptr<Bullet> BulletsFactory::getBullet(const Battlefield& field, const std::string& typeName, double power, double angle,
                                                  double barrelLength, const platform::Point& pivot, std::int32_t kind) {
    std::shared_ptr<Bullet> shell;
    if (typeName == PIERCING) shell = Piercing::make(field, power, angle, barrelLength, pivot, kind);
    else if (typeName == EXPLOSIVE) shell = Explosive::make(field, power, angle, barrelLength, pivot, kind);
    else if (typeName == NUKE) shell = Nuke::make(field, power, angle, barrelLength, pivot, kind);
    else if (typeName == BOUNCER) shell = Bouncer::make(field, power, angle, barrelLength, pivot, kind);
    // A shell made without a game world has no body; it is dropped before spyBullet() can note it.
    if (shell && !shell->bodyModel()) shell.reset();
    if (shell) spyBullet(shell);
    return shell;
}

const std::string& BulletsFactory::nameOf(std::int32_t kind) {
    static const std::string none;
    switch (kind) {
        case 0: return PIERCING;
        case 1: return EXPLOSIVE;
        case 2: return NUKE;
        case 3: return BOUNCER;
        default: return none;
    }
}

std::shared_ptr<Bullet> BulletsFactory::lastBullet() {
    auto shell = _last.lock();
    if (shell && shell->retired()) return nullptr;
    return shell;
}

namespace {
const platform::ResetRegistry::Entry registered("BulletsFactory", platform::ResetRegistry::GAME, [] {
    BulletsFactory::spyBullet(nullptr);
});
} // namespace

} // namespace game
