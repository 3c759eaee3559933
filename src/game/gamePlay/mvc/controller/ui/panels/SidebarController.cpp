/*
 * Connects the sidebar's button to the camera zoom. The work waits from init until a level starts,
 * when prepare fetches the view and sets up the button.
 */
#include "game/gamePlay/mvc/controller/ui/panels/SidebarController.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/ui/panels/SidebarView.hpp"
#include "game/gamePlay/utils/Zoomer.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Listen.hpp"

namespace game {

void SidebarController::init() {
    AbstractController::init();
    _start = platform::listen<GamePlayEvent>(_mission, GamePlayEvent::GAME_PLAY_START, weakSelf<SidebarController>(),
                                             [](SidebarController& self, GamePlayEvent&) { self.prepare(); });
}

void SidebarController::prepare() {
    // Once for the run.
    _start.reset();
    _view = std::dynamic_pointer_cast<SidebarView>(getView());
    // The subscription is already dropped here, so without a view or body the button stays
    // unconnected for the run.
    if (!_view || !_view->body) return;
    // The weak battle is looked up at each click, which does nothing once it is gone.
    UIMaker::makeThreeStateButtonOfMC(_view->body, [battle = _battle](platform::Event&) {
        auto controller = battle.lock();
        if (controller && controller->zoomer) controller->zoomer->zoomPlus();
    });
}

} // namespace game
