#pragma once

#include "game/mvc/ui/screens/major/menu/core/MenuPanel.hpp"
#include "platform/core/TweenOptions.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

// What the three selection panels share: their slides and the "next" they send for a pick.
// Panels are made anew for every visit; the tweens hold the panel weakly.
class SelectionPanel : public MenuPanel {
protected:
    using Props = std::vector<std::pair<std::string, double>>;

    // Tweens the panel; `then` runs with the panel when the tween ends (not when it is gone).
    void slide(double duration, const Props& props, double delay, void (SelectionPanel::*then)());
    void finishIntro() { onIntroFinished(); }
    void finishOutro() { onOutro(); }
    // The usual ways in and out: from above (or the right) in 0.5 s after 0.3 s, down and away in 0.5 s.
    void slideInFromAbove();
    void slideOutDown();
    // Sends the bubbling "next" with an empty option.
    void dispatchNext();
};

} // namespace game
