#pragma once

#include "game/mvc/ui/screens/overlay/CreditsPanel.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace platform {
class EditorClip;
class Sprite;
} // namespace platform

namespace game {

// The credits: not an overlay but shown and hidden by the overlay system in the same way.
//
// - `show(parent)`: a new `CreditsMC` in the container, which is scaled to the device and fades
//   in over 0.25 s; the clip plays from its frame 200 (the roll of credits) while it slides from
//   y -700 to 300 in 0.6 s, at x = its width / 2 + 10. A tap anywhere on the credits leaves
//   through the overlay system's `none`. A close button is made too but never shown.
// - `hide()`: the credits stop and vanish at once; the container leaves its parent 1 s later, or
//   as soon as the credits are dropped.
class CreditsOverlay final : public CreditsPanel, private ScreenLifetime {
public:
    static std::shared_ptr<CreditsOverlay> make();
    // Gives the overlay system its maker for "Credis".
    static void registerMaker();
    ~CreditsOverlay() override;

    void show(const std::shared_ptr<platform::DisplayObjectContainer>& parent) override;
    void hide() override;

    std::shared_ptr<platform::Sprite> container;
    const std::shared_ptr<platform::EditorClip>& creditsMC() const { return _creditsMC; }

private:
    CreditsOverlay();

    std::shared_ptr<platform::EditorClip> _creditsMC;
    std::shared_ptr<platform::EditorClip> _btnClose;
};

} // namespace game
