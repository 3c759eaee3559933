#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
}

namespace game {

class GamePlayUIView;

// The first-use help of the shell kinds, on the battle root above the whole scene: one full-screen
// picture per kind ("help_screen0" to "help_screen3" of the packaged textures, keyed by the shell
// names of the player record's `first_bullet`), all hidden at first.
//
// `displayHelpScreen(kind, done)` slides the kind's picture in from above (0.5 s on the animation
// clock, from alpha 0 to 1), stretched to the device, and switches the HUD's panels off. Only when
// it has arrived does it take touches; the first touch closes it: the picture goes for the rest of
// the run, `done` is called once, the kind's `first_bullet` flag is stored true and the HUD is
// switched on again. A kind already explained, or one without a picture, calls `done` at once.
class HelpScreenView final : public platform::Sprite {
public:
    static constexpr double SLIDE_SECONDS = 0.5;

    // Switches `hud`'s panels off while a picture shows.
    static std::shared_ptr<HelpScreenView> make(std::weak_ptr<GamePlayUIView> hud);

    void displayHelpScreen(int kind, std::function<void()> done = {});
    // The kind whose picture will show soon: it is decoded ahead (nothing for -1 or a kind without one).
    void expect(int kind) const;
    // The kind whose picture is on show (sliding or waiting), or -1.
    int showing() const { return _showing ? _ammoType : -1; }
    // Whether the picture on show takes touches yet.
    bool waitingForTouch() const;
    // Closes the picture on show as a touch on it does (nothing when none is on show).
    void close();

    std::map<std::string, std::shared_ptr<platform::Image>> help_screens;

private:
    HelpScreenView() = default;
    void build();
    void arrive(const std::shared_ptr<platform::Image>& picture);
    static std::string kindName(int kind);

    int _ammoType = -1;
    bool _showing = false;
    std::function<void()> _callbackFnc;
    platform::CallHandle _slide;
    // Behind the picture, over the whole screen: the picture keeps its shape on any screen, and the
    // strips it leaves are dimmed and take the closing touch like the picture.
    std::weak_ptr<GamePlayUIView> _hud;
    std::shared_ptr<platform::Quad> _backdrop;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
