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

// What the garage offers the overlay system beyond the base: the sideways hand-over with the
// tuning workshop and opening on a tank's page.
class GarageHandover {
public:
    virtual ~GarageHandover() = default;
    virtual void showFromTuning() = 0;
    virtual void hideFromTuning() = 0;
    virtual void openOnTankPage(const std::string& tankName) = 0;
};

// What the tuning workshop offers the overlay system beyond the base.
class TuningHandover {
public:
    using Callback = std::function<void()>;
    virtual ~TuningHandover() = default;
    virtual void introFromGarage() = 0;
    virtual void outroToGarage() = 0;
    virtual void openOnPart(const std::string& slot, const std::string& partName, Callback callback) = 0;
    virtual void saveOnPart(const std::string& slot, const std::string& partName, Callback callback) = 0;
};

// The credits: not an overlay, but shown and hidden by the overlay system the same way.
class CreditsPanel {
public:
    virtual ~CreditsPanel() = default;
    virtual void show(const std::shared_ptr<platform::DisplayObjectContainer>& parent) = 0;
    virtual void hide() = 0;
};

// The profile dialog: opened over the start screen without a state of its own.
class ProfileDialog {
public:
    virtual ~ProfileDialog() = default;
    virtual void attachTo(const std::shared_ptr<platform::DisplayObjectContainer>& parent) = 0;
    virtual void setWhenFinished(std::function<void()> onFinished) = 0;
    virtual void defaultIntroTransition() = 0;
    virtual void defaultOutroTransition() = 0;
    // Closes without storing anything, as its close button does (the device's Back key).
    virtual void onClose() = 0;
};

} // namespace game
