#pragma once

#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
} // namespace platform

namespace game {

class Overlay;

// Shows the mechanic over everything, with a shade of its own, on a container above the overlays.
// The mechanic stays until it is tapped: a tap while he still moves is ignored; after that the
// kept callback runs once, and he leaves (the shade 0.6 s later).
class PopupSystem final {
public:
    using MechanicMaker = std::function<std::shared_ptr<Overlay>()>;
    // The mechanic's screen registers how he is made (tests register a stand-in).
    static void setMechanicMaker(MechanicMaker maker);

    explicit PopupSystem(std::shared_ptr<platform::DisplayObjectContainer> overlayLayer);
    ~PopupSystem();

    void mechanicOnSaveTank(std::function<void()> callback = {});
    void mechanicOnFullGarage();
    void mechanicOnShareTank();
    void mechanicOnLevelSharing();

    std::shared_ptr<Overlay> mechanic;
    std::shared_ptr<platform::DisplayObject> shadeMask;
    std::function<void()> func;
    std::shared_ptr<platform::Sprite> container;

private:
    void show();
    void onTap();
    void hide();

    platform::Subscription _tap;
    platform::CallHandle _shadeRemoval;
    bool _shown = false;
    ScreenLifetime _calls;
};

} // namespace game
