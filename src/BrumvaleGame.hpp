#pragma once

#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace game {

// The main game class, created by name when the sound library has loaded: on reaching the stage it
// runs the boot order and then the hub's init with the stage.
class BrumvaleGame final : public platform::Sprite {
public:
    static std::shared_ptr<BrumvaleGame> make();

private:
    BrumvaleGame() = default;
    platform::Subscription _added;
};

} // namespace game
