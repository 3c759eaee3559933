#pragma once

#include "platform/core/Subscription.hpp"

#include <memory>

namespace platform {
class Sprite;
}

namespace game {

class ScreenSystem;

// The root of every menu, full screen and overlay: full screens below, overlays above.
class ScreensManager {
public:
    static ScreensManager& instance();
    static void resetInstance();

    // Listens to the hub's state (first of its listeners), puts the two layers into the container
    // and makes the screen system. A second call does nothing.
    void init();

    const std::shared_ptr<platform::Sprite>& container() const { return _container; }
    const std::shared_ptr<platform::Sprite>& fullScreens() const { return _fullScreens; }
    const std::shared_ptr<platform::Sprite>& overlays() const { return _overlays; }
    ScreenSystem* screen() const { return _screen.get(); }

private:
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<platform::Sprite> _fullScreens;
    std::shared_ptr<platform::Sprite> _overlays;
    std::unique_ptr<ScreenSystem> _screen;
    platform::Subscription _stateListener;
};

} // namespace game
