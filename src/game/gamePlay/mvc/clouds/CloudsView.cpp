/*
 * Holds three cloud bands, each a pair of sprites showing the same picture side by side.
 * setUpImages refills the pairs for a level and puts them at their starting places; the later
 * movement comes from CloudsController, which reaches the sprites through band().
 */
#include "game/gamePlay/mvc/clouds/CloudsView.hpp"

#include "cfg/loaders/AssetsLoader.hpp"
#include "platform/assets/AssetManager.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "platform/display/Image.hpp"

namespace game {

// Texture, scale, y and drift factor. A movement of -5 shifts the bands by -1, -1.5 and -2 pixels
// a step, so the third goes twice as fast as the first.
const std::array<CloudsView::Band, 3> CloudsView::BANDS = {{
    {"clouds01", 4, -50, 0.2},
    {"clouds02", 5.2, -200, 0.3},
    {"clouds03", 5.2, -300, 0.4},
}};

std::shared_ptr<CloudsView> CloudsView::make(std::shared_ptr<platform::EventDispatcher> model,
                                             std::shared_ptr<IGpuController> controller) {
    std::shared_ptr<CloudsView> view(new CloudsView(std::move(model)));
    view->setName("CloudsView");
    int i = 0;
    // Slots come in pairs, so i / 2 gives the band and an odd i the second copy: i = 3 is named
    // "layer2B".
    for (auto* slot : {&view->layer1, &view->layer1B, &view->layer2, &view->layer2B, &view->layer3, &view->layer3B}) {
        *slot = platform::Sprite::make();
        (*slot)->setName(std::string("layer") + char('1' + i / 2) + (i % 2 ? "B" : ""));
        view->addChild(*slot);
        ++i;
    }
    view->init(std::move(controller));
    return view;
}

// Any index other than 0 or 1 gives the third band.
std::array<std::shared_ptr<platform::Sprite>, 2> CloudsView::band(int index) const {
    switch (index) {
    case 0: return {layer1, layer1B};
    case 1: return {layer2, layer2B};
    default: return {layer3, layer3B};
    }
}

void CloudsView::setUpImages(const vo::LevelVO& level) {
    const std::uint32_t light = WorldCommonElemsData::daylightOf(level.timeOfDay);
    for (int b = 0; b < int(BANDS.size()); ++b) {
        const auto sprites = band(b);
        auto texture = cfg::AssetsLoader::manager().getTexture(BANDS[b].texture);
        for (const auto& sprite : sprites) {
            // Without this each new level would stack another image on the sprite. If the texture
            // is missing the sprite stays empty.
            sprite->removeChildren();
            if (texture) {
                auto image = platform::Image::make(texture);
                image->setScale(float(BANDS[b].scale));
                image->setColor(light);
                sprite->addChild(image);
            }
            sprite->setY(float(BANDS[b].y));
        }
        sprites[0]->setX(0);
        // Needs the scaled picture already in place: a width of 1000 puts the second copy at 1000
        // less the overlap, the same spacing the controller keeps when a copy wraps.
        sprites[1]->setX(float(sprites[0]->width() - COPY_OVERLAP));
    }
}

} // namespace game
