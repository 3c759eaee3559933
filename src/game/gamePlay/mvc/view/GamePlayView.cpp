/*
 * Builds the mission's layers and HUD off the display, then shows the layers when the model gives
 * its hook-up event. make() creates everything and sets the drawing order, and hookUp() attaches
 * the finished tree to the root. Other battle code adds its objects straight to the public layers,
 * as the supply drop does with ammoSupplyContainer and collectionsContainer. The view keeps only a
 * reference to the root, which must therefore outlive it.
 */
#include "game/gamePlay/mvc/view/GamePlayView.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/HelpScreenView.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/events/MVCGpuEvent.hpp"
#include "platform/core/Listen.hpp"
#include "platform/display/Quad.hpp"

namespace game {

std::shared_ptr<GamePlayView> GamePlayView::make(const std::shared_ptr<GamePlayModel>& model,
                                                 const std::shared_ptr<GamePlayController>& battle,
                                                 GamePlayElementsModel& registry, LevelsModel& levels,
                                                 platform::DisplayObjectContainer& root) {
    std::shared_ptr<GamePlayView> view(new GamePlayView(model, root));
    view->setName("GamePlayView");
    view->init(battle);
    // The HUD comes before this view's own listener on the model and before the help screen, which
    // is built from it.
    view->gamePlayUIView = GamePlayUIView::make(*model, registry, levels, battle);
    auto layer = [](const char* name) {
        auto s = platform::Sprite::make();
        s->setName(name);
        return s;
    };
    view->gameContainer = layer("gameContainer");
    view->skyContainer = layer("skyContainer");
    view->skyColor = platform::Quad::make(float(GameplayVals::BACKGROUND_WIDTH), float(GameplayVals::BACKGROUND_HEIGHT), 0x9CC8E8);
    view->skyColor->setName("skyColor");
    view->skyContainer->addChild(view->skyColor);
    view->gamePlayContainer = layer("gamePlayContainer");
    // The order of this list is the drawing order, so moving an entry changes what covers what.
    // The supply plane and its box, in ammoSupplyContainer, pass behind whatever is in
    // gameElementsContainer, while the star bursts in collectionsContainer show in front of it.
    for (auto* slot : {&view->backgroundContainer, &view->cloudsContainer, &view->ammoSupplyContainer,
                       &view->gameElementsContainer, &view->rarEvavContainer, &view->foregroundContainer,
                       &view->collectionsContainer, &view->bushContainer, &view->trajectoryContainer}) {
        *slot = platform::Sprite::make();
        view->gamePlayContainer->addChild(*slot);
    }
    view->backgroundContainer->setName("backgroundContainer");
    view->cloudsContainer->setName("cloudsContainer");
    view->ammoSupplyContainer->setName("ammoSupplyContainer");
    view->gameElementsContainer->setName("gameElementsContainer");
    view->rarEvavContainer->setName("rarEvavContainer");
    view->foregroundContainer->setName("foregroundContainer");
    view->collectionsContainer->setName("collectionsContainer");
    view->bushContainer->setName("bushContainer");
    view->trajectoryContainer->setName("trajectoryContainer");
    // The view has to be made before the model sends this event, or the layers never reach the
    // root. The listener holds the view weakly and so does not keep it alive.
    view->_hookUp = platform::listen<MVCGpuEvent>(*model, MVCGpuEvent::HOOK_UP, std::weak_ptr<GamePlayView>(view),
                                                  [](GamePlayView& self, MVCGpuEvent&) { self.hookUp(); });
    view->helpScreen = HelpScreenView::make(view->gamePlayUIView);
    // The ammo panel's controller already exists by now, made with the HUD, so the help screen is
    // handed to it afterwards.
    if (view->gamePlayUIView->ammoPanelController) view->gamePlayUIView->ammoPanelController->setHelpScreen(view->helpScreen);
    return view;
}

void GamePlayView::hookUp() {
    // Dropping the subscription first makes this run once, even if the event is sent again.
    _hookUp.reset();
    Game::instance().gamePlayUI = gamePlayUIView;
    // The sky goes in first and so lies behind the battle layers. As a sibling of
    // gamePlayContainer it is untouched when that one is moved or zoomed.
    gameContainer->addChild(skyContainer);
    gameContainer->addChild(gamePlayContainer);
    _root.addChild(gameContainer);
    // Added after gameContainer so that it covers the scene.
    _root.addChild(helpScreen);
}

} // namespace game
