/*
 * Puts up the bush picture of a level's location when the mission starts and takes it down when it
 * ends. The controller does the work on both events, while the view is a sprite that holds the
 * current image. At most one image is shown, because setImage clears the old one before anything
 * else.
 */
#include "game/gamePlay/mvc/bush/BushController.hpp"

#include "cfg/loaders/AssetsLoader.hpp"
#include "platform/assets/AssetManager.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/utils/CommonConstants.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"

namespace game {

const std::array<std::string, 6> BushController::BUSH_TEXTURES = {"bush01", "bush02", "bush03",
                                                                  "bush04", "bush05", "bush06"};

std::shared_ptr<BushView> BushView::make(std::shared_ptr<platform::EventDispatcher> model,
                                         std::shared_ptr<IGpuController> controller,
                                         std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers) {
    std::shared_ptr<BushView> view(new BushView(std::move(model)));
    view->setName("BushView");
    // The list shares ownership of the view, and its place there depends on when make is called
    // relative to the other layers.
    parallaxLayers.push_back(view);
    view->init(std::move(controller));
    return view;
}

std::shared_ptr<BushController> BushController::make(std::shared_ptr<platform::EventDispatcher> model) {
    std::shared_ptr<BushController> controller(new BushController(std::move(model)));
    controller->init();
    return controller;
}

// Call it once per mission model: every call adds another pair of subscriptions, which the
// controller keeps. It needs a shared_ptr owner because of shared_from_this.
void BushController::listenTo(GamePlayModel& model) {
    std::weak_ptr<BushController> self = std::static_pointer_cast<BushController>(shared_from_this());
    _subscriptions.push_back(platform::listen<GamePlayEvent>(
        model, GamePlayEvent::GAME_PLAY_START, self, [](BushController& self, GamePlayEvent& e) {
            // A payload of another type, or a null level, leaves the present bushes as they are.
            const auto* level = e.valueAs<std::shared_ptr<const vo::LevelVO>>();
            if (level && *level) self.setImage(**level);
        }));
    _subscriptions.push_back(platform::listen<GamePlayEvent>(
        model, GamePlayEvent::GAME_PLAY_END, self, [](BushController& self, GamePlayEvent&) { self.clear(); }));
}

void BushController::setImage(const vo::LevelVO& level) {
    // Ahead of the checks, so moving to a location without bushes still removes the old picture.
    clear();
    auto view = std::dynamic_pointer_cast<BushView>(getView());
    if (!view) return;
    if (level.location < 0 || level.location >= int(BUSH_TEXTURES.size())) {
        platform::Log::info("[BushController] location " + std::to_string(level.location) + " has no bushes");
        return;
    }
    auto texture = cfg::AssetsLoader::manager().getTexture(BUSH_TEXTURES[level.location]);
    if (!texture) return;
    view->image = platform::Image::make(texture);
    view->image->setScale(float(SCALE));
    // Plain daylight with no lean toward the sky, the same tint the nearest strip of the backdrop
    // gets.
    view->image->setColor(WorldCommonElemsData::daylightOf(level.timeOfDay));
    view->image->setX(0);
    // Must come after setScale, since the height is the scaled one: a picture 100 high becomes
    // 800, and in a world 1000 high its y is 200.
    view->image->setY(float(CommonConstants::BACKGROUND_HEIGHT - view->image->height()));
    view->addChild(view->image);
}

// Can be called repeatedly: without an image it does nothing. The image leaves the display tree
// before it is disposed, and the reset marks the view as empty for the next call.
void BushController::clear() {
    auto view = std::dynamic_pointer_cast<BushView>(getView());
    if (!view || !view->image) return;
    view->image->removeFromParent();
    view->image->dispose();
    view->image.reset();
}

} // namespace game
