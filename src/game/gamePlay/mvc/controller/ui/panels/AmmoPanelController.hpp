#pragma once

#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "platform/core/Subscription.hpp"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class TextField;
}

namespace game {

class GamePlayModel;

// The authority on the shell kinds of the running level: which one is chosen, whether a shot may be
// fired, the count after each shot (the next kind with shots is chosen 0.05 s after the chosen one
// runs out; "noAmmo" when every kind is spent) and the reload mark.
class AmmoPanelController : public std::enable_shared_from_this<AmmoPanelController> {
public:
    // One kind's entry of the panel; `TXT` shows its count.
    struct AmmoItem {
        std::shared_ptr<platform::TextField> TXT;
        bool loadingShown = false;
        bool crossed = false;
        bool available = false;
    };

    static std::shared_ptr<AmmoPanelController> make(const std::shared_ptr<AmmoPanelModel>& model, GamePlayModel& mission);

    // The model's count list itself: a change of an entry changes the panel's count.
    AmmoPanelModel::Counts dataArr;
    std::array<AmmoItem, 4> ammoItemsArr;

    bool shotPermission() const;
    void onFire();
    void setLoad(bool show);
    void onLevelStarted();
    bool isNukeLoaded() const { return _index == 2; }
    // Until the first-use help pictures exist, `done` runs at once.
    void displayBulletHelpScreen(std::function<void()> done = {});
    // The player picks a kind (its button); a kind without shots is refused.
    void selectAmmo(int kind);
    int index() const { return _index; }

private:
    AmmoPanelController(std::shared_ptr<AmmoPanelModel> model, GamePlayModel& mission);
    void onUpdate(const AmmoPanelModel::Counts& counts);
    void onShot();
    void choose(int kind);
    void refreshTexts();

    std::shared_ptr<AmmoPanelModel> _model;
    GamePlayModel& _mission;
    int _index = -1;
    bool _firstShot = false;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
