#pragma once

#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace game {

// Base of the menu overlays on the overlay layer: scaled to the device from the 760 x 590 design
// stage when made; drops in from y -700 in 0.5 s and rises back in 0.5 s, then leaves its parent.
// The tweens hold the overlay weakly: an overlay dropped meanwhile simply stops. Everything an
// overlay schedules goes through its lifetime (`after`, `tween`, `on<E>`): the outro ends what the
// intro left running, and nothing of an overlay runs once it is gone.
class Overlay : public platform::Sprite, protected ScreenLifetime {
public:
    ~Overlay() override = default;

    virtual void defaultIntroTransition();
    virtual void defaultOutroTransition();
    virtual bool isTweening() const { return tweening; }
    // Sends a bubbling MenuEvents "topOff" with the option "back", then rises.
    virtual void closeClickHandler();

protected:
    Overlay();
    virtual void onIntroComplete() { tweening = false; }
    virtual void onHideComplete();

    bool tweening = false;
};

} // namespace game
