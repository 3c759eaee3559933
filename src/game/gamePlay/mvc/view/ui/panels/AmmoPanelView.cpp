/*
 * Builds the shell picker of the HUD and passes its parts to the controller. `build` places the
 * clip, then walks `buttonNames` and fills the matching entries of `ammoItemsArr`. `onDisable` and
 * `onEnable` work on those entries and not on the clip, so `build` must run with the controller
 * already set for them to reach the clip's children.
 */
#include "game/gamePlay/mvc/view/ui/panels/AmmoPanelView.hpp"

#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/text/TextField.hpp"

namespace game {

// The place in this array is the index into `ammoItemsArr`: "nuke" at 2 fills entry 2. Reordering
// the names would bind buttons to other kinds.
const std::array<std::string, 4>& AmmoPanelView::buttonNames() {
    static const std::array<std::string, 4> names = {"piercing", "explosive", "nuke", "bouncer"};
    return names;
}

void AmmoPanelView::build() {
    setName("ammoPanelView");
    auto controller = std::dynamic_pointer_cast<AmmoPanelController>(getController());
    body = hud::clip("AmmoPanelBody");
    if (!body) return;
    body->setScale(float(GameplayVals::PLAY_SCREEN_SCALE));
    addChild(body);
    // The view moves and the body stays at its origin. Width is read after scaling: a body 100
    // wide puts x 50 left of the middle.
    setX(float(GameplayVals::DEVICE_WIDTH / 2 - body->width() / 2));
    setY(7);
    for (const char* arrow : {"next", "prev"})
        if (auto a = hud::child(body, arrow)) a->setVisible(false);
    if (!controller) return;
    for (std::size_t kind = 0; kind < 4; ++kind) {
        auto button = hud::child(body, buttonNames()[kind]);
        if (!button) continue;
        auto& item = controller->ammoItemsArr[kind];
        item.button = button;
        if (auto txt = hud::text(button, "TXT")) item.TXT = txt;
        // A slot changes only when the button has a child of that name; otherwise it keeps the
        // object it already held.
        auto take = [&button](std::shared_ptr<platform::DisplayObject>& slot, const char* name) {
            if (auto child = button->getChildByName(name)) slot = child;
        };
        take(item.cross, "cross");
        take(item.notAvailable, "notAvailable");
        take(item.loading, "loading");
        take(item.outlineRed, "outlineRed");
        take(item.coloredBg, "coloredBg");
        // The slot takes a touch anywhere on its pictures as one, itself the target.
        button->setTouchGroup(true);
    }
}

// Only alpha changes, so a mark hidden through its visible flag stays hidden when `onEnable` sets
// alpha back to 1.
void AmmoPanelView::onDisable() {
    auto controller = std::dynamic_pointer_cast<AmmoPanelController>(getController());
    if (!controller) return;
    for (auto& item : controller->ammoItemsArr) {
        item.cross->setAlpha(0);
        item.loading->setAlpha(0);
    }
}

void AmmoPanelView::onEnable() {
    auto controller = std::dynamic_pointer_cast<AmmoPanelController>(getController());
    if (!controller) return;
    for (auto& item : controller->ammoItemsArr) {
        item.cross->setAlpha(1);
        item.notAvailable->setAlpha(1);
        item.loading->setAlpha(1);
    }
}

} // namespace game
