#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace game {

class ExitScreenView;

// Drives the quit confirmation over the menus. Shown and hidden at once (no fade); continue hides
// it, quit ends the application, the sound toggle mutes and unmutes the game. Set up once, on the
// first display or the first "muteSoundsChange" of the hub, whichever comes first; every
// "muteSoundsChange" shows the toggle's face for the new setting.
class ExitScreenController final : public AbstractController {
public:
    using AbstractController::AbstractController;

    void init() override;
    void displayView() override;
    void hideView() override;
    void setUpView() override;

    bool isMuted() const { return muted; }

protected:
    std::shared_ptr<ExitScreenView> view;
    bool muted = false;

private:
    void showMuteFace();

    platform::Subscription _muteListener;
};

} // namespace game
