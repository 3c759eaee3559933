/*
 * Builds the main sprite with a one-shot listener: its first arrival on a stage runs the boot
 * order, then gives that stage to the hub.
 */
#include "BrumvaleGame.hpp"

#include "cfg/boot/BootManager.hpp"
#include "game/Game.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"

namespace game {

std::shared_ptr<BrumvaleGame> BrumvaleGame::make() {
    auto game = std::shared_ptr<BrumvaleGame>(new BrumvaleGame());
    std::weak_ptr<BrumvaleGame> weak = game;
    game->_added = game->addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, [weak](platform::Event&) {
        auto self = weak.lock();
        if (!self) return;
        // Dropped first, so putting the sprite on a stage again does not boot twice.
        self->_added.reset();
        cfg::BootManager::core();
        platform::Stage* stage = self->stage();
        Game::instance().init(stage ? std::static_pointer_cast<platform::Stage>(stage->shared_from_this()) : nullptr);
    });
    return game;
}

} // namespace game
