#pragma once

#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

// Base of the selection panels (faction, mission, level). A subclass's `intro` and `outro` call
// the base first, run their tween and end it with `onIntroFinished` or `onOutro`; `isTransitioning`
// is true from `intro` or `outro` until that end, and the menu's back step waits for it. A panel
// reports a pick with a bubbling MenuEvents "next". Made scaled by the device factors. Its tweens,
// delayed calls and listeners go through its lifetime (`after`, `tween`, `on<E>`).
class MenuPanel : public platform::Sprite, protected ScreenLifetime {
public:
    int currentState() const { return _currentState; }
    void setCurrentState(int value) { _currentState = value; }

    virtual void backIntro();
    virtual void backOutro();
    virtual void intro();
    virtual void outro();
    // Takes the panel off its parent; no longer moving; out.
    virtual void onOutro();

    bool isTransitioning() const { return _isTransitioning; }
    bool hasOutroRun() const { return outroed; }

protected:
    MenuPanel();
    virtual void onIntroFinished();

    int _currentState = 0;
    bool _isTransitioning = false;
    bool outroed = false;
};

} // namespace game
