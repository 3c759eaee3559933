#pragma once

#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace platform {
class Image;
}

namespace game {

// A button of the battle layer with the "fire_button" picture; it adds its picture to itself when
// it first reaches the stage.
class FireButton final : public platform::Sprite {
public:
    static std::shared_ptr<FireButton> make();

    std::shared_ptr<platform::Image> fire_button;

private:
    FireButton() = default;
    // Kept by the button itself and dropped at its first arrival on the stage: a listener on the
    // button's own dispatcher, so it can never outlive the button.
    platform::Subscription _addedToStage;
};

} // namespace game
