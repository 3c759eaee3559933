/*
 * Builds the fire button in two steps: make loads the picture, and the first arrival on the stage
 * attaches it.
 */
#include "game/mvc/ui/buttons/FireButton.hpp"

#include "cfg/loaders/AssetsLoader.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Image.hpp"

namespace game {

std::shared_ptr<FireButton> FireButton::make() {
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<FireButton> button(new FireButton());
    button->setName("FireButton");
    if (auto texture = cfg::AssetsLoader::manager().getTexture("fire_button")) {
        button->fire_button = platform::Image::make(texture);
        button->fire_button->setName("fire_button");
    } else {
        platform::Log::warn("FireButton: no texture fire_button");
    }
    // A strong pointer in the listener would let the button keep itself alive.
    std::weak_ptr<platform::DisplayObject> weak = button;
    button->_addedToStage = button->addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, [weak](platform::Event& e) {
        auto self = std::static_pointer_cast<FireButton>(weak.lock());
        if (!self || e.target() != self.get()) return;
        // Ends the subscription, so a later return to the stage does not add the picture again.
        self->_addedToStage.reset();
        if (self->fire_button) self->addChild(self->fire_button);
    });
    return button;
}

} // namespace game
