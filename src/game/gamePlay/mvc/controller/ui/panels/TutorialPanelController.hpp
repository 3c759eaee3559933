#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace platform {
class Sprite;
}

namespace game {

class GamePlayController;
class TutorialPanelModel;
class TutorialPanelView;

// The tutorial panel, which types out the running level's tutorial text part by part (56 high a
// part, the text's top at 202 for part 0). `enable` opens it on top of the HUD (fading in over 0.5 s
// after 1 s, with the typewriter sound); a tap on its wall shows the next part, scrolling the text
// up over 0.3 s; past the text's end, or by its close button, it closes: the typewriter stops, the
// view fades out over 0.5 s and leaves the HUD, and the camera starts the level (its tutorial
// fly-over while the pre-tutorial picture has not been seen). Nothing in the game opens it.
class TutorialPanelController final : public AbstractController {
public:
    static constexpr double TEXT_START_Y = 202;
    static constexpr double SLIDE_HEIGHT = 56;

    // The panel opens on `hud`; its close starts `battle`'s camera.
    TutorialPanelController(std::shared_ptr<TutorialPanelModel> model, std::weak_ptr<platform::Sprite> hud,
                            std::weak_ptr<GamePlayController> battle);

    void enable();
    bool isOpen() const { return _open; }

    const double textStartYPos = TEXT_START_Y;
    const double slideHeight = SLIDE_HEIGHT;

protected:
    void onUpdate(MVCEvent& e) override;

private:
    void close();

    std::shared_ptr<TutorialPanelModel> _tutorialModel;
    std::shared_ptr<TutorialPanelView> _view;
    std::weak_ptr<platform::Sprite> _hud;
    std::weak_ptr<GamePlayController> _battle;
    bool _open = false;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
