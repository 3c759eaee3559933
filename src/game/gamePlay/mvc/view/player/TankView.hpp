#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"
#include "game/gamePlay/mvc/view/player/TankViewUtils.hpp"
#include "game/mvc/data/tuning/TankSpritesheetVO.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Shape;
class Texture;
}

namespace game {

class TankController;
class TankModel;

// The player's tank on the battle layer. The tank body (moved, turned and mirrored by the tank
// controller) holds, back to front: aim tool, muzzle spot, parachute, barrel, head, body picture,
// bottom dust, flame, top dust. Its origin is the body picture's point at the body rotation point's
// x on the picture's bottom edge. The fire image (a lit copy of the tank shown 0.2 s at a shot) is
// rendered once per skin and goes into the body's layer just above it when it fires.
class TankView final : public AbstractGpuView {
public:
    static constexpr std::uint32_t AIM_COLOR = 0x48FF00;

    static std::shared_ptr<TankView> make(const std::shared_ptr<TankModel>& model,
                                          const std::shared_ptr<TankController>& controller);

    // Lays out a new skin and renders its fire texture.
    void setSpritesheet(const TankSpritesheetVO& sheet);
    // The firing effects, on the animation clock.
    void fire();
    void tintAim(double fraction);

    double barrelAngle() const { return _barrelAngle; }
    void setBarrelAngle(double degrees);
    double barrelLength() const;
    // Where a point of a tank on no layer is said to be.
    static inline const platform::Point OFF_LAYER{-1000, -1000};
    // The barrel pivot in the coordinates of the body's layer; OFF_LAYER off any layer.
    platform::Point barrelPivotGlobal() const;
    const std::shared_ptr<platform::Sprite>& body() const { return _body; }

    std::shared_ptr<platform::Sprite> cannonBody;
    std::shared_ptr<platform::Image> cannonImg;
    std::shared_ptr<platform::Image> headImg;
    std::shared_ptr<platform::Image> bodyImg;
    std::shared_ptr<platform::Sprite> aimTool;
    std::shared_ptr<platform::Image> aimToolArrow;
    std::shared_ptr<platform::Image> aimToolCorpus;
    std::shared_ptr<platform::Sprite> aimToolGhost;
    std::shared_ptr<platform::Image> parashoot;
    std::shared_ptr<platform::MovieClip> bottomDust, topDust, fireFlame;
    std::shared_ptr<platform::Image> topSpot1;
    std::shared_ptr<platform::Image> tankImage;
    TankSpritesheetVO tankSpritesheet;
    platform::Point cannon_end_point;

private:
    explicit TankView(std::shared_ptr<platform::EventDispatcher> model) : AbstractGpuView(std::move(model)) {}
    void build();
    void renderFireImage();
    void drawFireStep();
    void finishFireImage();

    std::shared_ptr<platform::Sprite> _body;
    double _barrelAngle = 0;
    std::vector<std::shared_ptr<platform::Image>> _parts;
    std::shared_ptr<platform::Shape> _yellowRect;
    std::shared_ptr<platform::DisplayObject> _gradient;
    std::shared_ptr<platform::Sprite> _tankCover;
    // The fire image of the current skin while it is still being drawn: the body's bounds and the
    // aim it is drawn for, taken when the skin was laid out, and the first step once done.
    struct PendingFire {
        platform::Rectangle bodyBounds;
        double aimRotation = 0;
        std::optional<TankViewUtils::FireSilhouette> silhouette;
    };
    std::optional<PendingFire> _pendingFire;
    platform::CallHandle _fireStep;
};

} // namespace game
