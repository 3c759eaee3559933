/*
 * Fills the six scenery layers either with a level's sky and strips or with the three menu
 * pictures. Both ways clear what the layers held before, so the modes can follow each other in
 * either order. A level's time of day picks the sky and the strips' tint, while its location picks
 * the strip pictures, their heights from layers.xml and the music. A picture that cannot be found
 * leaves its layer empty.
 */
#include "game/gamePlay/mvc/background/BackgroundView.hpp"

#include "cfg/loaders/AssetsLoader.hpp"
#include "platform/assets/AssetManager.hpp"
#include "cfg/loaders/ConfigLoader.hpp"
#include "data/xml/XmlNumber.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace game {

// Indexed by timeOfDay in the same order as TIME_TINTS; reorder one and the other must follow.
const std::array<std::string, 5> BackgroundView::SKY_TEXTURES = {"dusk01", "sunrise01", "noon01", "sunset01", "night01"};
// The row is the location and the column is the layer less one. The first three locations leave
// the two farthest layers empty.
const std::array<std::array<std::string, 5>, 6> BackgroundView::SCENERY = {{
    {"", "", "dday04", "dday03", "dday02"},
    {"", "", "Tunisia04", "Tunisia03", "Tunisia02"},
    {"", "", "Egypt04", "Egypt03", "Egypt02"},
    {"Bulge06", "Bulge05", "Bulge04", "Bulge03", "Bulge02"},
    {"Berlin06", "Berlin05", "Berlin04", "Berlin03", "Berlin02"},
    {"Wolfenstein06", "Wolfenstein05", "Wolfenstein04", "Wolfenstein03", "Wolfenstein02"},
}};
// Same column order as SCENERY, so layer 1 takes its y from key "06" and layer 5 from "02".
const std::array<std::string, 5> BackgroundView::LAYER_KEYS = {"06", "05", "04", "03", "02"};
const std::array<std::string, 3> BackgroundView::MENU_TEXTURES = {"MenuBackground1", "MenuBackground3", "MenuBackground4"};
// dusk, sunrise, noon, sunset, night
const std::array<double, 5> BackgroundView::TIME_TINTS = {0.35, 0.3, 0, 0.4, 0.65};

std::uint32_t BackgroundView::stripTint(int layer, int timeOfDay) {
    if (timeOfDay < 0 || timeOfDay >= int(TIME_TINTS.size())) return 0xFFFFFF;
    const double depth = (5 - std::clamp(layer, 1, 5)) / 4.0; // 1 for the farthest, 0 for the nearest
    const double amount = TIME_TINTS[timeOfDay] * depth;
    const std::uint32_t light = WorldCommonElemsData::daylightOf(timeOfDay);
    // The range check above also stands for this index, so the sky colours need an entry for every
    // tint.
    const std::uint32_t sky = WorldCommonElemsData::getSkyColors()[timeOfDay];
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double from = double((light >> shift) & 0xFF), to = double((sky >> shift) & 0xFF);
        // The amount stays between 0 and 1, so the rounded value lies between the two channels and
        // cannot spill into the neighbouring one.
        out |= std::uint32_t(std::lround(from + (to - from) * amount)) << shift;
    }
    return out;
}

std::shared_ptr<BackgroundView> BackgroundView::make(std::shared_ptr<platform::EventDispatcher> model,
                                                     std::shared_ptr<IGpuController> controller, GamePlayView& battleView,
                                                     std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers) {
    std::shared_ptr<BackgroundView> view(new BackgroundView(std::move(model), battleView));
    view->setName("BackgroundView");
    // The loop order fixes three things at once: the index in layers, the order among the children
    // and the order in parallaxLayers. The caller's list shares these sprites, so they are emptied
    // and refilled later but not replaced.
    for (int i = 0; i < LAYERS; ++i) {
        auto layer = platform::Sprite::make();
        layer->setName("layer" + std::to_string(i));
        view->layers[i] = layer;
        view->addChild(layer);
        parallaxLayers.push_back(layer);
    }
    view->init(std::move(controller));
    return view;
}

void BackgroundView::resetLayer(int index) {
    auto& layer = layers[index];
    // A pan or bob still running would move the layer away from 0 again.
    platform::Tweener::instance().killTweensOf(layer);
    layer->setX(0);
    layer->setY(0);
    layer->removeChildren();
}

namespace {

// The level's first frame shows it: its picture decodes on a worker before the others asked for.
std::shared_ptr<platform::Image> picture(const std::string& key) {
    // Gives null when the manager has no such texture; the callers then skip the picture.
    auto texture = cfg::AssetsLoader::manager().getTexture(key);
    if (texture) texture->decodeAhead(true);
    return texture ? platform::Image::make(texture) : nullptr;
}

} // namespace

void BackgroundView::setImage(const vo::LevelVO& level) {
    // Clearing comes before the checks below, so a level with an unknown time or location does not
    // keep the last level's pictures.
    for (int i = 0; i < LAYERS; ++i) resetLayer(i);
    // A battle never shows the menus' backdrop: its pictures go back to their file, and the way
    // back to the menus asks for them again (setMenuBackground, and ahead of it the victory).
    for (const std::string& key : MENU_TEXTURES)
        if (auto texture = cfg::AssetsLoader::manager().getTexture(key)) texture->returnToFile();
    // The sky, across the screen from y 150, in the unzoomed sky container.
    if (layers[0]->parent() != _battleView.skyContainer.get()) _battleView.skyContainer->addChild(layers[0]);
    const int time = level.timeOfDay;
    if (time >= 0 && time < int(SKY_TEXTURES.size())) {
        if (auto sky = picture(SKY_TEXTURES[time])) {
            // The width is still unscaled here: a picture 500 wide on a device width of 1000 gets
            // scale 2. The test avoids dividing by zero.
            if (sky->width() > 0) sky->setScale(float(GameplayVals::DEVICE_WIDTH / sky->width()));
            sky->setX(0);
            sky->setY(float(SKY_Y));
            layers[0]->addChild(sky);
        }
    } else {
        platform::Log::warn("[BackgroundView] no sky for time of day " + std::to_string(time));
    }
    // Called ahead of the location check because it also sets the music, which therefore changes
    // even where there is no scenery.
    const auto ys = getLayerConfig(level.location);
    if (level.location < 0 || level.location >= int(SCENERY.size())) {
        platform::Log::info("[BackgroundView] location " + std::to_string(level.location) +
                            " has no scenery: the strips stay empty");
        return;
    }
    for (int layer = 1; layer < LAYERS; ++layer) {
        const std::string& key = SCENERY[level.location][layer - 1];
        if (key.empty()) continue;
        auto strip = picture(key);
        if (!strip) continue;
        strip->setScale(float(STRIP_SCALE));
        strip->setX(0);
        // A key absent from layers.xml puts its strip at y 0.
        const auto y = ys.find(LAYER_KEYS[layer - 1]);
        strip->setY(y == ys.end() ? 0.f : float(y->second));
        strip->setColor(stripTint(layer, time));
        layers[layer]->addChild(strip);
    }
}

void BackgroundView::setMenuBackground() {
    setX(0);
    setY(0);
    for (int i = 0; i < 3; ++i) resetLayer(i);
    // These layers are just emptied: their tweens and positions are left for resetLayer at the
    // next level.
    for (int i = 3; i < LAYERS; ++i) layers[i]->removeChildren();
    const double deviceW = GameplayVals::DEVICE_WIDTH, deviceH = GameplayVals::DEVICE_HEIGHT;
    for (int i = 0; i < 3; ++i) {
        auto image = picture(MENU_TEXTURES[i]);
        if (!image) continue;
        // Scaled first, because the offsets below use the scaled size.
        if (image->height() > 0) image->setScale(float(deviceH / image->height()));
        platform::Tweener::instance().killTweensOf(layers[i]);
        layers[i]->addChild(image);
        // A quarter of the spare width: on a device 1000 wide a picture 1400 wide starts at x
        // -100. For layer 2 this is where the menu pan begins and returns to.
        layers[i]->setX(float((deviceW - image->width()) * 0.25));
        layers[i]->setY(float((deviceH - image->height()) * 0.25));
    }
}

// More than a lookup: each call also sets the gameplay music, before anything is read. Without the
// document the map is empty and the caller places its strips at y 0.
std::map<std::string, int> BackgroundView::getLayerConfig(int location) {
    MusicPlayer::setGameplayMusic(MusicPlayer::trackForLocation(location));
    std::map<std::string, int> out;
    const auto& document = cfg::ConfigLoader::layersXML;
    if (!document) {
        platform::Log::warn("[BackgroundView] layers.xml is not loaded");
        return out;
    }
    const std::string id = std::to_string(location);
    for (pugi::xml_node background : data::XmlNumber::root(*document).children("background")) {
        if (data::XmlNumber::text(background.attribute("id")) != id) continue;
        for (pugi::xml_node layer : background.children("layer")) {
            std::string key = layer.child_value();
            // For a key of nothing but blanks the search gives npos, so this erases the whole
            // string; on the next line npos + 1 wraps to 0, which is harmless on an empty string.
            // The check below then skips the layer.
            key.erase(0, key.find_first_not_of(" \t\r\n"));
            key.erase(key.find_last_not_of(" \t\r\n") + 1);
            const pugi::xml_attribute y = layer.attribute("y");
            if (key.empty() || !y) {
                platform::Log::warn("[BackgroundView] layers.xml: background " + id +
                                    " has a layer without a key or a y; it is skipped");
                continue;
            }
            // If a key appears twice in one background, the later y wins.
            out[key] = data::XmlNumber::int32(y);
        }
        // The first background with a matching id is used; later ones with the same id are
        // ignored.
        break;
    }
    return out;
}

} // namespace game
