#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace platform {
class Quad;
}

namespace game {

class GamePlayController;
class GamePlayElementsModel;
class GamePlayModel;
class GamePlayUIView;
class HelpScreenView;
class LevelsModel;

// The mission's view: the fixed stack of battle layers every battle component draws into, and the
// HUD root, made first so that the HUD's mission listeners come right after the controller's.
//
//   gameContainer
//     skyContainer > skyColor (3210 x 1415; the camera never moves it)
//     gamePlayContainer (moved and zoomed by the camera), back to front: backgroundContainer,
//       cloudsContainer, ammoSupplyContainer, gameElementsContainer, rarEvavContainer,
//       foregroundContainer, collectionsContainer, bushContainer, trajectoryContainer
//   helpScreen (above the whole scene)
//
// At the model's "hookUpEvent" (once) it publishes the HUD as the hub's `gamePlayUI` and puts
// gameContainer, then helpScreen, on the battle root.
class GamePlayView final : public AbstractGpuView {
public:
    // The HUD is handed `registry`, `levels` and `battle` (the mission controller).
    static std::shared_ptr<GamePlayView> make(const std::shared_ptr<GamePlayModel>& model,
                                              const std::shared_ptr<GamePlayController>& battle,
                                              GamePlayElementsModel& registry, LevelsModel& levels,
                                              platform::DisplayObjectContainer& root);

    std::shared_ptr<GamePlayUIView> gamePlayUIView;
    std::shared_ptr<platform::Sprite> gameContainer;
    std::shared_ptr<platform::Sprite> skyContainer;
    std::shared_ptr<platform::Quad> skyColor;
    std::shared_ptr<platform::Sprite> gamePlayContainer;
    std::shared_ptr<platform::Sprite> backgroundContainer;
    std::shared_ptr<platform::Sprite> cloudsContainer;
    std::shared_ptr<platform::Sprite> ammoSupplyContainer;
    std::shared_ptr<platform::Sprite> gameElementsContainer;
    std::shared_ptr<platform::Sprite> rarEvavContainer;
    std::shared_ptr<platform::Sprite> foregroundContainer;
    std::shared_ptr<platform::Sprite> collectionsContainer;
    std::shared_ptr<platform::Sprite> bushContainer;
    std::shared_ptr<platform::Sprite> trajectoryContainer;
    std::shared_ptr<HelpScreenView> helpScreen;

private:
    GamePlayView(std::shared_ptr<platform::EventDispatcher> model, platform::DisplayObjectContainer& root)
        : AbstractGpuView(std::move(model)), _root(root) {}
    void hookUp();

    platform::DisplayObjectContainer& _root;
    platform::Subscription _hookUp;
};

} // namespace game
