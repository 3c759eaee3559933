#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TextField;
}

namespace game {

class ExtraAmmoPanelView;
class GamePlayController;
class GamePlayModel;
class GamePlayUIView;

// The supply countdown's display. Every number the model announces is shown as "T-0n" (each text
// logged as "ExtraAmmoPanel: T-0n"); the first one after the panel was made fully transparent
// opens it: the camera's turn to the tank, the pause button hidden, a 0.5 s fade in and the
// ticking sound without end. "ammoSupply" closes it (invisible at once while its alpha fades out),
// stops the ticking and gives the pause button back; "extraAmmoLoaded" gives the pause button back.
//
// - Listeners: "gameStart" and "gameReset" of the mission (one handler: the panel closes, its fade
//   is killed so that its alpha stays 0 and the next countdown opens it again, the ticking stops);
//   "ammoSupply", "extraAmmoLoaded" and the updates of its model, in that order of registration.
// - A pause changes nothing here: the panel stays and the ticking goes on.
class ExtraAmmoPanelController final : public AbstractController {
public:
    ExtraAmmoPanelController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission,
                             std::weak_ptr<GamePlayUIView> hud, std::weak_ptr<GamePlayController> battle);
    void init() override;

    // Filled by the view: T, -, and the two digits.
    std::vector<std::shared_ptr<platform::TextField>> txtArr;

    // Opens the panel.
    void enable();
    const std::string& timeStr() const { return _timeStr; }
    // The four texts as shown.
    std::string shownText() const;

protected:
    void onUpdate(MVCEvent& e) override;

private:
    std::shared_ptr<ExtraAmmoPanelView> panelView();
    void close();
    void showPauseButton(bool shown);

    GamePlayModel& _mission;
    std::weak_ptr<GamePlayUIView> _hud;
    std::weak_ptr<GamePlayController> _battle;
    std::string _timeStr;
    std::array<std::string, 4> _shown{"T", "-", "0", "0"};
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
