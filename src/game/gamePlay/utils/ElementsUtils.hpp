#pragma once

#include "game/gamePlay/mvc/model/GamePlayElementVO.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "vo/ElementVO.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Battlefield;
class MaterialBase;
class ShapeBase;

// The element factory: shape classes, pictures and materials by item id and material index.
class ElementsUtils final {
public:
    using ShapeClass = std::function<std::shared_ptr<ShapeBase>(const Battlefield&, std::shared_ptr<MaterialBase>,
                                                                const vo::ElementVO&, std::shared_ptr<platform::MovieClip>)>;
    using MaterialClass = std::function<std::shared_ptr<MaterialBase>()>;
    using Textures = std::vector<std::shared_ptr<platform::Texture>>;

    // The registry record of the new element, or nullptr when the record is refused (outside the
    // battlefield, or a position or rotation that is not a finite number).
    static std::shared_ptr<GamePlayElementVO> createElement(const Battlefield& field, const ShapeClass& shape, const MaterialClass& material,
                                                            const Textures& textures, const vo::ElementVO& record);
    static ShapeClass getShape(std::int32_t itemId, bool mirror);
    // The shape class's name (tests and tools), empty when there is none.
    static std::string getShapeName(std::int32_t itemId, bool mirror);
    static std::optional<std::string> getTextureName(std::int32_t itemId);
    // Every texture whose name is the id's texture name followed by a frame number; nullopt when none.
    static std::optional<Textures> getElementsTextures(std::int32_t itemId, bool mirror);
    static MaterialClass getMaterial(std::int32_t index);
    // The first frame of an element's picture: the soldier's rank, or its material's first frame.
    static int getFirstFrame(const vo::ElementVO& record);
    static std::optional<std::string> getBulletTextureName(std::int32_t ammoType);
    static std::vector<std::function<void()>> getDestroySounds();
    static std::vector<std::function<void()>> getImpactSounds();
};

} // namespace game
