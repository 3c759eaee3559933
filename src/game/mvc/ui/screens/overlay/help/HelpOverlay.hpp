#pragma once

#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The help screen: how to aim, the four shells, the wind and the supply plane, in the clip
// `HelpScreen` (origin at its centre), made anew on every drop-in and placed at the centre of the
// design stage. Its close control leaves through the overlay system's `none`, silently and without
// changing frames.
class HelpOverlay final : public Overlay {
public:
    static std::shared_ptr<HelpOverlay> make();
    // Gives the overlay system its maker for "Help".
    static void registerMaker();

    void defaultIntroTransition() override;
    void defaultOutroTransition() override;

    std::shared_ptr<platform::EditorClip> endscreenView;

protected:
    void onHideComplete() override;

private:
    HelpOverlay() = default;
};

} // namespace game
