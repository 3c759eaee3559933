#pragma once

#include "game/gamePlay/mvc/controller/ui/screens/BaseScreenController.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "game/mvc/data/tuning/UnlockedVO.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class EditorClip;
class Sprite;
} // namespace platform

namespace game {

class NewXPLevelPanelView;

// The new XP level panel, opened by the victory screen over itself when a mission raised the
// player's level (the stored level is already the new one).
//
// - `displayCustomView(d)`: every gained level's unlock is applied at once, in order; then the
//   first of them is announced: the faction's heads, the jingle, "YOU'VE REACHED LEVEL n", the
//   unlock's message, its picture fitted to the box under the padlock (played to its last frame at
//   every showing) and the analytics achievement.
// - OK fits the announced part to the player's tank and saves it (not for a tank), redraws the tank
//   in play; close only closes. With more levels gained, either shows the next one; after the last,
//   the panel hides and the overlay system's return callback runs once and is cleared.
// - The picture opens the workshop on the part (the garage on a tank) with the HUD hidden; the
//   return callback stays for whoever closes that.
class NewXPLevelPanelController final : public BaseScreenController {
public:
    NewXPLevelPanelController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission)
        : BaseScreenController(std::move(model)), _mission(mission) {}
    ~NewXPLevelPanelController() override;
    void init() override;

    void displayCustomView(int levelsGained);
    void hideView() override;
    void setUpView() override;
    bool viewVisible() const;

    std::shared_ptr<NewXPLevelPanelView> view;
    int xpDist = 0;
    int count = 0;
    int xpCount = 0;
    std::shared_ptr<platform::EditorClip> lockedMC;
    int containerWidth = 0, containerHeight = 0;
    int newLevel = 0;
    std::shared_ptr<platform::Sprite> pictureHolder;
    UnlockedVO lastUnlocked;

private:
    GamePlayModel& _mission;
    // A small unlocked picture (a sticker, an accessory) grows until its longer side is
    // READABLE_SHARE of the box's shorter side, at most MAX_GROWTH times; a larger one is left.
    static constexpr double READABLE_SHARE = 0.6;
    static constexpr double MAX_GROWTH = 8;
    void growToRead(platform::DisplayObject& picture) const;
    void announce();
    void onOk();
    void onClose();
    void onPicture();
    void finish();

    std::vector<UnlockedVO> _unlocks;
    std::vector<platform::Subscription> _pictureListeners;
    // The screen's show and hide fades, ended with the controller.
    ScreenLifetime _fades;
};

} // namespace game
