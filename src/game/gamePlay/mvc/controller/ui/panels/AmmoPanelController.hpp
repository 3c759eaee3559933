#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "platform/core/Subscription.hpp"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class EditorClip;
class TextField;
} // namespace platform

namespace game {

class AmmoPanelView;
class GamePlayModel;
class HelpScreenView;

// The authority on the shell kinds of the running level: which one is chosen, whether a shot may be
// fired, the count after each shot (the next kind with shots is chosen 0.05 s after the chosen one
// runs out; "noAmmo" when every kind is spent), the reload mark, and the looks of the four kind
// buttons.
//
// Every update of the model (start, restart, supply shot) chooses the first kind with shots, in
// kind order, whatever was chosen before. The looks of a button, each set by one operation:
// - not available: grey veil shown, cross and red outline hidden, frame 1, coloured background at
//   alpha 0; a tap plays the denied sound;
// - available: veil and cross hidden, frame 1, coloured background at alpha 1; responses unchanged;
// - spent (only with the count text "0", else it makes the button selectable): cross shown, red
//   outline hidden; a tap plays the denied sound;
// - selectable: cross and veil hidden, red outline only on the chosen kind; a tap chooses the kind
//   (hover sound and frame 2 under the pointer, frame 3 pressed).
// A button is always in exactly one response state. Applying the choice marks every other button
// spent when its cross is hidden, so a button with no shots gets the cross over its veil until the
// next level start marks it not available again.
//
// With no kind chosen (no shots at all) nothing is indexed, `setLoad` does nothing and no
// "ammoTypeChange" is sent.
class AmmoPanelController final : public AbstractController {
public:
    enum class Response { Denied, Choosing };

    // One kind's button and the children the looks change. Without the packaged clips the view
    // leaves the controller's own stand-ins (plain objects, never on screen) in place.
    struct AmmoItem {
        std::shared_ptr<platform::EditorClip> button;
        std::shared_ptr<platform::TextField> TXT;
        std::shared_ptr<platform::DisplayObject> cross;
        std::shared_ptr<platform::DisplayObject> notAvailable;
        std::shared_ptr<platform::DisplayObject> loading;
        std::shared_ptr<platform::DisplayObject> outlineRed;
        std::shared_ptr<platform::DisplayObject> coloredBg;
        Response response = Response::Denied;
    };

    AmmoPanelController(std::shared_ptr<AmmoPanelModel> model, GamePlayModel& mission);
    static std::shared_ptr<AmmoPanelController> make(const std::shared_ptr<AmmoPanelModel>& model, GamePlayModel& mission);
    void init() override;

    // The model's count list itself: a change of an entry changes the panel's count.
    AmmoPanelModel::Counts dataArr;
    // The four kind buttons in kind order; filled by the view.
    std::array<AmmoItem, 4> ammoItemsArr;
    // Fetched on the first update.
    std::shared_ptr<AmmoPanelView> view;

    bool shotPermission() const;
    void onFire();
    void setLoad(bool show);
    void onLevelStarted();
    bool isNukeLoaded() const { return _index == 2; }
    // Opens the first-use help of the first kind with shots not yet explained, which calls `done`
    // when it is closed; with no such kind, `done` runs at once.
    void displayBulletHelpScreen(std::function<void()> done = {});
    // The kind that displayBulletHelpScreen would explain now, or -1.
    int bulletHelpKind() const;
    // The first-use pictures (made after the HUD, which they switch off while they show).
    void setHelpScreen(std::weak_ptr<HelpScreenView> help) { _helpScreen = std::move(help); }
    // A tap on the kind's button: a denied button only plays the denied sound.
    void selectAmmo(int kind);
    int index() const { return _index; }
    bool firstShot() const { return _firstShot; }

protected:
    void onUpdate(MVCEvent& e) override;

private:
    void onShot();
    void applyChoice();
    void advance();
    void moveLoading(int from, int to);
    void chooseByTap(int kind);
    void markNotAvailable(int kind);
    void markAvailable(int kind);
    void markSpent(int kind);
    void makeSelectable(int kind);
    bool anyShotLeft() const;
    bool countTextIsZero(int kind) const;

    std::shared_ptr<AmmoPanelModel> _model;
    GamePlayModel& _mission;
    std::weak_ptr<HelpScreenView> _helpScreen;
    int _index = -1;
    bool _firstShot = false;
    bool _viewFetched = false;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
