#pragma once

#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The pre-tutorial picture (clip GameStartTutorialMC) stretched over the stage. `enable(done)` puts
// it on top of the HUD and waits for a tap on it; the tap takes it off, and `done` runs 0.3 s
// later. Only the camera's tutorial fly-over opens it, which the game never starts.
class PretutorialView final : public platform::Sprite {
public:
    // Opens on top of `hud`.
    static std::shared_ptr<PretutorialView> make(std::weak_ptr<platform::Sprite> hud);

    void enable(std::function<void()> done);

private:
    PretutorialView() = default;
    void onTap();

    std::function<void()> _funcOnClick;
    std::weak_ptr<platform::Sprite> _hud;
    std::shared_ptr<platform::EditorClip> _bmp;
    platform::Subscription _tap;
};

} // namespace game
