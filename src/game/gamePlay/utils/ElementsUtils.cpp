/*
 * Turns the item ids, material indices and ammo types of level records into shape constructors,
 * textures, materials and sounds, and builds level elements from them. The results of getShape,
 * getMaterial and getElementsTextures are the arguments createElement takes. It checks the record,
 * prepares the clip, constructs the shape, and hands it to the game world and to the battlefield's
 * element registry. An unknown id is reported by an empty function, an empty string or nullopt,
 * and createElement refuses an empty shape or material function.
 */
#include "game/gamePlay/utils/ElementsUtils.hpp"

#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/materials/Concrete.hpp"
#include "game/gamePlay/core/materials/Steel.hpp"
#include "game/gamePlay/core/materials/Titan.hpp"
#include "game/gamePlay/core/materials/Wood.hpp"
#include "game/gamePlay/core/shapes/BigBase1.hpp"
#include "game/gamePlay/core/shapes/BigBase2.hpp"
#include "game/gamePlay/core/shapes/BigBase3.hpp"
#include "game/gamePlay/core/shapes/FlagShape.hpp"
#include "game/gamePlay/core/shapes/MediumBase1.hpp"
#include "game/gamePlay/core/shapes/MediumBase2.hpp"
#include "game/gamePlay/core/shapes/MediumBase3.hpp"
#include "game/gamePlay/core/shapes/MirrorShapeL.hpp"
#include "game/gamePlay/core/shapes/ShapeBox.hpp"
#include "game/gamePlay/core/shapes/ShapeHugeBox.hpp"
#include "game/gamePlay/core/shapes/ShapeI.hpp"
#include "game/gamePlay/core/shapes/ShapeL.hpp"
#include "game/gamePlay/core/shapes/ShapeSmallT.hpp"
#include "game/gamePlay/core/shapes/SmallBase1.hpp"
#include "game/gamePlay/core/shapes/SmallBase2.hpp"
#include "game/gamePlay/core/shapes/SmallBase3.hpp"
#include "game/gamePlay/core/shapes/SmallCircle.hpp"
#include "game/gamePlay/core/shapes/SoldierShape.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"

#include <cmath>

namespace game {

namespace {

// The soldiers' item ids: four pictures, each in four ranks of the same shape.
constexpr std::int32_t FIRST_SOLDIER = 1000, LAST_SOLDIER = 1015;

// Wraps T's constructor in one common signature, so that the class can be chosen at run time.
// Nothing is constructed until the returned function is called.
template <class T>
ElementsUtils::ShapeClass shapeClass() {
    return [](const Battlefield& field, std::shared_ptr<MaterialBase> material, const vo::ElementVO& record,
              std::shared_ptr<platform::MovieClip> picture) -> std::shared_ptr<ShapeBase> {
        return std::make_shared<T>(field, std::move(material), record, std::move(picture));
    };
}

// The one id table behind both getShape and getShapeName. `mirror` matters for id 1 alone; the
// other shapes have no mirrored class.
const char* shapeName(std::int32_t id, bool mirror) {
    switch (id) {
        case 0: return "ShapeI";
        case 1: return mirror ? "MirrorShapeL" : "ShapeL";
        case 2: return "ShapeSmallT";
        case 3: return "ShapeBox";
        case 4: return "ShapeHugeBox";
        case 5: return "SmallCircle";
        case 100: return "SmallBase1";
        case 101: return "SmallBase2";
        case 102: return "SmallBase3";
        case 103: return "MediumBase1";
        case 104: return "MediumBase2";
        case 105: return "MediumBase3";
        case 106: return "BigBase1";
        case 107: return "BigBase2";
        case 108: return "BigBase3";
        default: break;
    }
    if (id >= FIRST_SOLDIER && id <= LAST_SOLDIER) return "SoldierShape";
    if (id >= 10000 && id <= 10002) return "FlagShape";
    return "";
}

} // namespace

// The strings compared here must match those of shapeName exactly, so a new shape needs an entry
// in both. An id without a match gives an empty function, which createElement refuses.
ElementsUtils::ShapeClass ElementsUtils::getShape(std::int32_t itemId, bool mirror) {
    const std::string name = shapeName(itemId, mirror);
    if (name == "ShapeI") return shapeClass<ShapeI>();
    if (name == "ShapeL") return shapeClass<ShapeL>();
    if (name == "MirrorShapeL") return shapeClass<MirrorShapeL>();
    if (name == "ShapeSmallT") return shapeClass<ShapeSmallT>();
    if (name == "ShapeBox") return shapeClass<ShapeBox>();
    if (name == "ShapeHugeBox") return shapeClass<ShapeHugeBox>();
    if (name == "SmallCircle") return shapeClass<SmallCircle>();
    if (name == "SmallBase1") return shapeClass<SmallBase1>();
    if (name == "SmallBase2") return shapeClass<SmallBase2>();
    if (name == "SmallBase3") return shapeClass<SmallBase3>();
    if (name == "MediumBase1") return shapeClass<MediumBase1>();
    if (name == "MediumBase2") return shapeClass<MediumBase2>();
    if (name == "MediumBase3") return shapeClass<MediumBase3>();
    if (name == "BigBase1") return shapeClass<BigBase1>();
    if (name == "BigBase2") return shapeClass<BigBase2>();
    if (name == "BigBase3") return shapeClass<BigBase3>();
    if (name == "SoldierShape") return shapeClass<SoldierShape>();
    if (name == "FlagShape") return shapeClass<FlagShape>();
    return nullptr;
}

std::string ElementsUtils::getShapeName(std::int32_t itemId, bool mirror) { return shapeName(itemId, mirror); }

// Ids count from zero within their group, texture names from one: 0 gives "Item1", 5 gives
// "Item6", 100 gives "Base1" and 108 gives "Base9".
std::optional<std::string> ElementsUtils::getTextureName(std::int32_t id) {
    if (id >= 0 && id <= 5) return "Item" + std::to_string(id + 1);
    if (id >= 100 && id <= 108) return "Base" + std::to_string(id - 99);
    // The picture changes with each id and the rank with every fourth: 1006 gives 6 % 4 + 1 = 3,
    // "Zombie3", as do 1002, 1010 and 1014.
    if (id >= FIRST_SOLDIER && id <= LAST_SOLDIER) return "Zombie" + std::to_string((id - FIRST_SOLDIER) % 4 + 1);
    if (id == 10000) return std::string("flag");
    return std::nullopt;
}

// The mirror flag is ignored, because a mirrored element uses the same textures and createElement
// flips the clip. A frame whose texture is missing is skipped, and the later ones move up a place.
std::optional<ElementsUtils::Textures> ElementsUtils::getElementsTextures(std::int32_t itemId, bool) {
    const auto name = getTextureName(itemId);
    if (!name) return std::nullopt;
    const auto& assets = platform::AssetManager::instance();
    Textures textures;
    for (const std::string& frame : assets.getTextureNames(*name))
        if (auto texture = assets.getTexture(frame)) textures.push_back(texture);
    if (textures.empty()) return std::nullopt;
    return textures;
}

// Each call of the returned function makes a new material, so elements never share one through it.
// An index outside 0 to 3 gives an empty function.
ElementsUtils::MaterialClass ElementsUtils::getMaterial(std::int32_t index) {
    switch (index) {
        case 0: return [] { return std::make_shared<Wood>(); };
        case 1: return [] { return std::make_shared<Concrete>(); };
        case 2: return [] { return std::make_shared<Steel>(); };
        case 3: return [] { return std::make_shared<Titan>(); };
        default: return nullptr;
    }
}

// A soldier's material field is used directly as the frame. For the rest the frames are grouped by
// material: wood starts at 0, concrete at 1, steel at 3 and titan at 6, and an index outside the
// table falls back to 0.
int ElementsUtils::getFirstFrame(const vo::ElementVO& record) {
    if (ShapeBase::kindOf(record.itemID) == ShapeBase::SOLDIER) return record.material;
    static const int firstFrames[4] = {0, 1, 3, 6};
    return record.material >= 0 && record.material < 4 ? firstFrames[record.material] : 0;
}

std::shared_ptr<GamePlayElementVO> ElementsUtils::createElement(const Battlefield& field, const ShapeClass& shape, const MaterialClass& material,
                                                                const Textures& textures,
                                                                const vo::ElementVO& record) {
    // This has to be tested apart from the range: every comparison with NaN is false, so a NaN
    // position would pass the range check below.
    if (!std::isfinite(record.xPos) || !std::isfinite(record.yPos) || !std::isfinite(record.rot)) {
        platform::Log::warn("[ElementsUtils] element " + std::to_string(record.itemID) +
                            " refused: its position or rotation is not a number");
        return nullptr;
    }
    // The edges themselves are accepted. All refusals come before anything is built or registered,
    // so a refused record leaves nothing behind.
    if (record.xPos < 0 || record.xPos > GameplayVals::BACKGROUND_WIDTH || record.yPos < 0 ||
        record.yPos > GameplayVals::BACKGROUND_HEIGHT)
        return nullptr;
    if (!shape || !material) return nullptr;

    auto clip = platform::MovieClip::make(textures);
    const int frame = getFirstFrame(record);
    // The frame is limited to the last one the clip has: with three textures, frame 6 becomes
    // frame 2.
    clip->gotoAndStop(std::min(frame, std::max(0, clip->numFrames() - 1)));
    // The pivot moves to the right edge before the flip, so the mirrored picture still extends to
    // the right from the clip's position instead of to the left.
    if (record.mirror) {
        clip->setPivotX(clip->width());
        clip->setScaleX(-1);
    }
    if (ShapeBase::kindOf(record.itemID) == ShapeBase::FLAG) {
        const auto& level = field.mission.currentLevelVO();
        // Stronger wind means faster waving: wind 0 plays at 12 frames per second, wind 3 at 12 +
        // 14 * 3 = 54.
        const int wind = level ? level->wind : 0;
        // A negative wind is read as calm rather than as a negative rate.
        clip->setFps(float(12 + 14 * double(std::max(0, wind))));
        // The scale goes back to 1 before the width is read, which undoes a mirror flip from
        // above; for a flag the wind direction alone decides the side. The picture's right edge
        // stays on the position, and the cloth lies to the left for direction 0 and to the right
        // otherwise.
        clip->setScaleX(1);
        clip->setPivotX(clip->width());
        clip->setScaleX(level && level->windDirection != 0 ? -1.0f : 1.0f);
        clip->setLoop(true);
        clip->play();
        // The juggler advances the flag's animation. Clips of other kinds stay stopped on their
        // frame and are not added.
        platform::Juggler::main().add(clip);
    }
    // Keep this order: finishConstruction runs on the complete object before the world or the
    // registry receives it, and the body container is read only afterwards.
    auto element = shape(field, material(), record, clip);
    element->finishConstruction();
    field.mission.gameWorld()->retain(element);

    auto entry = std::make_shared<GamePlayElementVO>();
    entry->body = element->bodyContainer();
    entry->elementVO = record;
    entry->physShape = element;
    field.elements.addElement(entry);
    return entry;
}

std::optional<std::string> ElementsUtils::getBulletTextureName(std::int32_t ammoType) {
    switch (ammoType) {
        case 0: return std::string("Piercing");
        case 1: return std::string("Explosive");
        case 2: return std::string("Nuclear");
        case 3: return std::string("Bouncer");
        default: return std::nullopt;
    }
}

std::vector<std::function<void()>> ElementsUtils::getDestroySounds() {
    return {&SoundsPlayer::playDestructionWood, &SoundsPlayer::playDestructionConcrete,
            &SoundsPlayer::playDestructionMetal};
}

// This list starts with concrete, while the one from getDestroySounds starts with wood, so the
// same index stands for different materials in the two.
std::vector<std::function<void()>> ElementsUtils::getImpactSounds() {
    return {&SoundsPlayer::playImpactConcrete, &SoundsPlayer::playImpactMetal, &SoundsPlayer::playImpactTitan};
}

} // namespace game
