#pragma once

#include "game/mvc/ui/screens/major/MajorScreen.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The start screen, shown inside the menu in state "Post". Until its art is drawn it shows the
// plain start card. In: from beyond the right edge, fading in, 0.5 s after 0.3 s; out: to x -700,
// fading out, in 0.5 s, then off the display.
class StartScreen : public MajorScreen {
public:
    static std::shared_ptr<StartScreen> make(std::weak_ptr<platform::DisplayObjectContainer> parent);

    void beginIntro() override;
    void beginOutro() override;
    // Sends the bubbling "menuEvent" with the option "play".
    void playClickHandler();
    // Reads the player record again and shows what it holds (after the quit confirmation's key).
    void refreshUserConfig();

    const std::shared_ptr<platform::EditorClip>& card() const { return _card; }

private:
    explicit StartScreen(std::weak_ptr<platform::DisplayObjectContainer> parent) : MajorScreen(std::move(parent)) {}
    std::shared_ptr<platform::EditorClip> _card;
};

} // namespace game
