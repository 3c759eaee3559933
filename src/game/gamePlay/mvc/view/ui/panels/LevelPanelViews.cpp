/*
 * Builds the enemy count, wind and mission name panels, and supplies an empty collection panel.
 * The three clip panels share one path: fetch the clip, stop if there is none, scale and place it,
 * add it, then fill the controller's fields if the controller has the expected type. When the clip
 * is absent, those fields keep what they held before.
 */
#include "game/gamePlay/mvc/view/ui/panels/LevelPanelViews.hpp"

#include "game/gamePlay/mvc/controller/ui/panels/WindPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ZombiesPanelController.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/text/TextField.hpp"

namespace game {

void ZombiesPanelView::build() {
    setName("zombiesPanelView");
    setTouchable(false);
    auto controller = std::dynamic_pointer_cast<ZombiesPanelController>(getController());
    body = hud::clip("ZombiesPanelBody");
    if (!body) return;
    body->setX(float(GameplayVals::DEVICE_WIDTH / 4));
    body->setY(2);
    body->setScale(float(0.6 * GameplayVals::PLAY_PANEL_SCALE));
    addChild(body);
    if (!controller) return;
    for (std::size_t rank = 0; rank < 4; ++rank) {
        // Clip names count from 1 and the arrays from 0: rank 2 takes head3, with cross3 and txt3
        // inside it.
        const std::string n = std::to_string(rank + 1);
        auto head = hud::child(body, "head" + n);
        controller->headsArr[rank] = head;
        // Without its head a rank gets a null cross, a null text and position 0, so the four
        // arrays stay aligned by rank.
        controller->crossArr[rank] = head ? head->getChildByName("cross" + n) : nullptr;
        controller->txtArr[rank] = hud::text(head, "txt" + n);
        // The resting x is in the body's own coordinates, before the panel scale is applied.
        controller->posArr[rank] = head ? head->x() : 0.0;
    }
}

void WindPanelView::build() {
    setName("windPanelView");
    setTouchable(false);
    auto controller = std::dynamic_pointer_cast<WindPanelController>(getController());
    body = hud::clip("WindPanelBody");
    if (!body) return;
    body->setScale(float(GameplayVals::PLAY_PANEL_SCALE));
    addChild(body);
    // Here the view is moved and the body left at the view's origin, so mirroring the view turns
    // the panel about this point and not about the stage's edge.
    setX(float(GameplayVals::DEVICE_WIDTH * 0.75));
    setY(body->height() * 0.75f);
    if (!controller) return;
    auto inner = hud::child(body, "body");
    // `shared_from_this` needs a view already owned by a shared_ptr, so `build` cannot be called
    // from a constructor.
    controller->panel = std::static_pointer_cast<platform::DisplayObject>(shared_from_this());
    // The controller's `body` is the inner clip named "body", not the outer one kept by this view.
    // If it is absent, power and windmill become null too.
    controller->body = inner;
    controller->power = hud::child(inner, "power");
    controller->windmill = hud::child(inner, "windmill");
}

void BackgroundNamePanelView::build() {
    setName("backgroundNameView");
    setTouchable(false);
    auto controller = std::dynamic_pointer_cast<BackgroundNamePanelController>(getController());
    body = hud::clip("BackgroundNamePanelAsset");
    if (!body) return;
    body->setScale(float(GameplayVals::PLAY_PANEL_SCALE));
    body->setX(float((GameplayVals::DEVICE_WIDTH - body->width()) / 2));
    // Height is read after scaling: a body 40 high gets y = stage height - 47, which leaves 7
    // below it.
    body->setY(float(GameplayVals::DEVICE_HEIGHT - 7 - body->height()));
    addChild(body);
    if (controller) controller->TXT = hud::text(body, "TXT");
}

// This panel has no `build` and no controller; it is complete as returned.
std::shared_ptr<CollectionPanelView> CollectionPanelView::make() {
    auto view = std::make_shared<CollectionPanelView>();
    view->setName("collectionPanelView");
    view->setTouchable(false);
    return view;
}

// The array is made on the first call and shared by later ones, so the returned reference stays
// valid.
const std::array<std::string, 10>& CollectionPanelView::backgroundClasses() {
    static const std::array<std::string, 10> names = {
        "CollectionsBgBattleOfNormandy",  "CollectionsBgBattleOfTunisia",   "CollectionsBgBattleOfEgypt",
        "CollectionsBgBattleOFArdennes",  "CollectionsBgBattleOfBerlin",    "CollectionsBgBattleOfKursk",
        "CollectionsBgBattleOfLeningrad", "CollectionsBgBattleOfMoscow",    "CollectionsBgBattleOfStalingrad",
        "CollectionsBgBattleOfWolfenstein"};
    return names;
}

} // namespace game
