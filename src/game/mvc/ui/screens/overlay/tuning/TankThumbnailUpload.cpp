/*
 * Draws a tank's icon off screen and sends it to the picture service if no file of that name is
 * there yet. `start` asks first and `send` runs from the answer, so the callback holds the tank by
 * a shared pointer until then. `draw` stands apart and can be used without an upload.
 */
#include "game/mvc/ui/screens/overlay/tuning/TankThumbnailUpload.hpp"

#include "game/gamePlay/CustomFonts.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "game/mvc/services/uploader/UploadService.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>

namespace game {

void TankThumbnailUpload::start(const std::shared_ptr<TankVO>& tank, const std::string& tankName,
                                std::function<void()> settled) {
    UploadService::doesFileExists(std::string(UploadService::TANK_FOLDER) + "/" + tankName + ".png", settled,
                                  [tank, tankName, settled] { send(tank, tankName, settled); });
}

std::shared_ptr<platform::BitmapData> TankThumbnailUpload::draw(const std::shared_ptr<TankVO>& tank) {
    auto tile = CustomFonts::ICON_BG();
    if (!tank || !tile) return nullptr;
    // `test` empties the "set0" accessory slots for the picture; `untest` has to follow once it is
    // made, because the caller's own tank object is being changed.
    tank->test();
    auto picture = TankFactory::retrieveGarageTankVisualisation(tank).picture;
    tank->untest();
    auto icon = platform::BitmapData::make(tile->width(), tile->height());
    // The pixels are copied, so drawing leaves the shared icon tile as it was.
    std::copy(tile->data().begin(), tile->data().end(), icon->pixels());
    icon->markChanged();
    if (!picture) return icon;
    const platform::Rectangle b = picture->getBounds(picture.get());
    double scale = 1;
    // A picture of 200 x 120 gets 100 / 200 = 0.5 and becomes 100 x 60; smaller ones are not
    // enlarged.
    if (b.width > b.height && b.width > 100) scale = 100.0 / b.width;
    if (b.width <= b.height && b.height > 100) scale = 100.0 / b.height;
    // Moving comes before scaling, since `b.x` and `b.y` are in unscaled units.
    platform::Matrix m = platform::Matrix::translation(-b.x, -b.y);
    m.concat(platform::Matrix::scaling(float(scale), float(scale)));
    auto* renderer = platform::Renderer::current();
    static std::unique_ptr<platform::Renderer> own;
    // If no renderer is current, one headless renderer is made and kept for later calls.
    if (!renderer) {
        if (!own) own = platform::Renderer::createHeadless(1, 1);
        renderer = own.get();
    }
    renderer->draw(*icon, *picture, m, true);
    return icon;
}

void TankThumbnailUpload::send(const std::shared_ptr<TankVO>& tank, const std::string& tankName,
                               const std::function<void()>& settled) {
    auto icon = draw(tank);
    if (!icon) {
        platform::Log::info("upload failed!");
        return;
    }
    UploadService::uploadIcon(tankName + ".png", *icon, UploadService::TANK_FOLDER, settled,
                              [](const std::string&) { platform::Log::info("upload failed!"); });
}

} // namespace game
