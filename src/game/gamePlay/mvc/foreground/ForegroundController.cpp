/*
 * Builds and tears down a level's ground as the mission starts and ends. A start runs one chain:
 * the outline becomes a scan shape, the shape a bitmap, the bitmap the surface points, and the
 * points place the decorations, so each step needs the one before it. Strata and decorations are
 * then rendered into two pictures, which become textures and finally images in the view. The
 * surface points go to the villain's controller once the ground is done.
 */
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/rarEvav/RarEvavController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

namespace game {

std::shared_ptr<ForegroundView> ForegroundView::make(std::shared_ptr<platform::EventDispatcher> model,
                                                     std::shared_ptr<IGpuController> controller) {
    std::shared_ptr<ForegroundView> view(new ForegroundView(std::move(model)));
    view->setName("ForegroundView");
    view->init(std::move(controller));
    return view;
}

// Creation has two steps because init() runs on an object that a shared_ptr already owns;
// listenTo() likewise needs that ownership for shared_from_this().
std::shared_ptr<ForegroundController> ForegroundController::make(std::shared_ptr<platform::EventDispatcher> model) {
    std::shared_ptr<ForegroundController> controller(new ForegroundController(std::move(model)));
    controller->init();
    return controller;
}

void ForegroundController::listenTo(GamePlayModel& model) {
    std::weak_ptr<ForegroundController> self = std::static_pointer_cast<ForegroundController>(shared_from_this());
    _subscriptions.push_back(platform::listen<GamePlayEvent>(
        model, GamePlayEvent::GAME_PLAY_START, self, [](ForegroundController& self, GamePlayEvent& e) {
            // A start whose event carries no level clears the ground instead, and the villain's
            // controller is then handed an empty list of points.
            const auto* level = e.valueAs<std::shared_ptr<const vo::LevelVO>>();
            if (level && *level) self.buildGround(**level);
            else self.releaseGround();
            if (auto villain = self.rarEvavController.lock()) villain->levelStart(self._surfacePoints);
        }));
    _subscriptions.push_back(platform::listen<GamePlayEvent>(
        model, GamePlayEvent::GAME_PLAY_END, self, [](ForegroundController& self, GamePlayEvent&) {
            // The decorations live on in the textures only; both go.
            self.releaseTextures();
            self._decorations->removeChildren();
        }));
}

void ForegroundController::buildGround(const vo::LevelVO& level) {
    auto view = std::dynamic_pointer_cast<ForegroundView>(getView());
    if (view) view->removeChildren();
    const auto colourSets = WorldCommonElemsData::getGroundColors();
    // An index outside the colour sets falls back to 0: with four sets, 4 and -1 both become 0.
    // The same corrected index picks the decorations further down, so colours and decorations stay
    // matched.
    const int location = level.location >= 0 && level.location < int(colourSets.size()) ? level.location : 0;
    if (location != level.location)
        platform::Log::warn("[ForegroundController] location " + std::to_string(level.location) +
                            " has no ground colours; those of location 0 are used");
    shapeToScan = GroundFactory::generateShapeToScan(level.groundCoordinates);
    foregroundBMD = GroundFactory::drawScanBitmap(shapeToScan);
    GroundFactory::drawGround(level.groundCoordinates, _strata, colourSets[location],
                              WorldCommonElemsData::foregroundLayersDistanceArr());
    _surfacePoints = GroundFactory::scanShape(*foregroundBMD, POINT_DISTANCE);
    // Nothing stands in front of the tank where it takes its turns.
    GroundFactory::Span tankSpot;
    if (!level.gameElements.empty()) {
        // The first element's x marks the tank's spot: at x = 500 the span is 260 to 740. A level
        // without elements leaves the span as it was constructed.
        const double x = level.gameElements.front().xPos;
        tankSpot = {x - TANK_SPOT_HALF_WIDTH, x + TANK_SPOT_HALF_WIDTH};
    }
    GroundFactory::generateOnGroundelems(*_decorations, DECORATION_SPACING, _surfacePoints,
                                         WorldCommonElemsData::getExtraOnElements()[location],
                                         platform::Random::cosmetic(), tankSpot);
    // A next level can start without an end before it, so the old images and textures are dropped
    // here, before the new pictures are rendered, and the two sets are not held together.
    releaseTextures();
    auto pictures = GroundFactory::renderGroundPair(_strata, *_decorations);
    for (int i = 0; i < 2; ++i) {
        // Texture pixels are turned back into world pixels: 1024 / 0.5 = 2048, so ground0 begins
        // at 0 and ground1 at 2048, each shown at scale 2.
        const double left = i * GroundFactory::TEXTURE_SIDE / GroundFactory::TEXTURE_SCALE;
        _textures[i] = platform::Texture::fromBitmapData(std::move(pictures[size_t(i)]));
        _images[i] = platform::Image::make(_textures[i]);
        _images[i]->setName(i == 0 ? "ground0" : "ground1");
        _images[i]->setScale(float(1 / GroundFactory::TEXTURE_SCALE));
        // Daylight is a tint on the image; the texture itself keeps the plain colours.
        _images[i]->setColor(WorldCommonElemsData::daylightOf(level.timeOfDay));
        _images[i]->setX(float(left));
        if (view) view->addChild(_images[i]);
    }
}

// Images leave the view and are disposed before the textures they draw from are dropped. Empty
// slots are skipped, so a call before the first start or a second call in a row does no harm.
void ForegroundController::releaseTextures() {
    for (auto& image : _images)
        if (image) {
            image->removeFromParent();
            image->dispose();
            image.reset();
        }
    for (auto& texture : _textures) texture.reset();
    if (auto view = std::dynamic_pointer_cast<ForegroundView>(getView())) view->removeChildren();
}

// Also drops what an end keeps: scan bitmap, shape, strata and surface points. The ten strata are
// emptied in place, as their array has a fixed size.
void ForegroundController::releaseGround() {
    releaseTextures();
    foregroundBMD.reset();
    shapeToScan.clear();
    for (auto& stratum : _strata) stratum.clear();
    _decorations->removeChildren();
    _surfacePoints.clear();
}

} // namespace game
