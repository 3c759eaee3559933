#pragma once

#include "game/mvc/ui/screens/overlay/Overlay.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The end screen: the end of the Allied campaign (or, before it is won, the road to it) and more to
// come, all in its clip `EndscreensMC`, made once per overlay and placed at (7, 5). Its close
// button leaves through the overlay system's `none`; its share button is dimmed and does nothing.
class EndscreenOverlay final : public Overlay {
public:
    static std::shared_ptr<EndscreenOverlay> make();
    // Gives the overlay system its maker for "Endscreen".
    static void registerMaker();
    // Whether the player record holds the last level of the first faction won.
    static bool alliedCampaignWon();

    void defaultIntroTransition() override;
    void defaultOutroTransition() override;

    std::shared_ptr<platform::EditorClip> endscreenView;

protected:
    void onHideComplete() override;

private:
    EndscreenOverlay() = default;
    void build();
};

} // namespace game
