#pragma once

#include "game/gamePlay/utils/LevelUtils.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/Point.hpp"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

namespace game {

class Bullet;
class GamePlayModel;

// The battle camera. It scales the mission view's `gamePlayContainer` so that the battlefield's
// whole width fills the screen (the fit scale, device width / 3210, taken once when the camera is
// made), keeps that layer inside the battlefield's bounds, and moves the backdrop's parallax layers
// with it. During a supply drop it follows the falling box; it keeps the shell fired last; it
// offers zoom steps and a shake.
//
// - Listeners on the mission model, in this order, registered when the camera is made (right
//   after the mission controller's own): "gameEnd", "gameReset", "levelCompleted", "gameStart".
//   "bulletDestroyed" and "gameReset" are added for the held shell by each `spyBullet`, and
//   "gameReset" for the follow by `spyPlane`; each is one member subscription, replaced, never
//   stacked.
// - Every move of the layer is followed by `keepInBounds` (bounds in a fixed order, then the
//   parallax step once the root's list has its 7 entries). Without a measured device size there
//   is nothing to frame: `start` keeps the layer as it is.
// - Zoom states: 3 the whole field, 2 tank and bunker, 1 the bunker, 0 the tank. The view stays
//   at the fit scale; the zoom operations change only the state.
// - The follow runs on the layer's enter-frame event; the shake's steps on the animation clock
//   (a mission pause stops neither). Both hold the camera weakly.
class Zoomer final : public std::enable_shared_from_this<Zoomer> {
public:
    static constexpr double EASING = 0.1;
    static constexpr double SHAKE_RANGE = 15;
    static constexpr double SHAKE_INTERVAL = 2, SHAKE_STEP_DELAY = 0.03;
    static constexpr int FIT = 3, MIDDLE_VIEW = 2, BUNKER_VIEW = 1, TANK_VIEW = 0;
    static constexpr std::size_t PARALLAX_ENTRIES = 7;
    // Share of the layer's x that each backdrop layer 1 to 5 moves by (nearest first is layer 1).
    static constexpr std::array<double, 5> PARALLAX_SHARES = {0.9, 0.7, 0.5, 0.4, 0.2};

    // `parallaxLayers` is the battle's list (the backdrop's six, then the bush strip), filled after
    // the camera is made and kept for the run.
    static std::shared_ptr<Zoomer> make(GamePlayModel& mission,
                                        const std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers);

    // Told when the start-up animation is over (the mission controller sets it).
    std::function<void()> startUpDone;

    // The layer's bounds at scales sx, sy on a device of width w and height d.
    struct Bounds {
        double left = 0, right = 0, top = 0, bottom = 0;
    };
    static Bounds boundsAt(double sx, double sy, double w, double d);
    // `position` kept in those bounds, compared in the order left, right, top, bottom: when the
    // top and bottom bounds cross, the bottom one wins.
    static platform::Point keptInBounds(platform::Point position, double sx, double sy, double w, double d);
    // The x of backdrop layers 1 to 5 for the main layer at x and scale sx.
    static std::array<double, 5> parallaxX(double x, double sx, double fitScale);

    double totalMaxZoomValue() const { return _fitScale; }
    int zoomState() const { return _zoomState; }
    const std::shared_ptr<platform::Sprite>& objectToZoom() const { return _objectToZoom; }
    const LevelUtils::ZoomerPoints& levelPoints() const { return _points; }
    bool following() const { return bool(_followFrame); }
    bool spyStart() const { return _spyStart; }
    bool lookRight() const { return _lookRight; }

    // The shell fired last (nullptr once it has been retired with its level).
    std::shared_ptr<Bullet> bullet() const;
    // The shell hold's "bulletDestroyed" listener is registered.
    bool holdingShell() const { return bool(_bulletDestroyed); }

    void start(const std::shared_ptr<platform::Sprite>& layer, const LevelUtils::ZoomerPoints& points);
    void spyBullet(const std::shared_ptr<Bullet>& shell);
    void spyPlane(const std::shared_ptr<platform::DisplayObject>& box);
    void stopSpyAmmo();
    void explosionShake(int count = 8);
    void zoomPlus();
    void zoomMaxOut(double delay = 0);
    void zoomOut(double delay = 0);
    void extraAmmotankZoom(double delay);
    void stopAllAnim();
    void startUpAnimation();
    void startupTutorialAnimation();

    // Keeps the layer in bounds at its current scale, then moves the parallax layers.
    void keepInBounds();

private:
    Zoomer(GamePlayModel& mission, const std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers);
    void registerListeners();
    void endShellHold();
    void followFrame();
    void shakeStep();
    bool takeLookRight();
    double layerScale(float scale) const;

    GamePlayModel& _mission;
    const std::vector<std::shared_ptr<platform::Sprite>>& _parallaxLayers;
    double _fitScale = 0;
    std::shared_ptr<platform::Sprite> _objectToZoom;
    LevelUtils::ZoomerPoints _points{};
    int _zoomState = FIT;
    std::weak_ptr<Bullet> _bullet;
    std::weak_ptr<platform::DisplayObject> _box;
    bool _spyStart = false;
    bool _lookRight = true;
    platform::Point _shakeFrom;
    double _shakeRange = 0;
    int _shakeSteps = 0, _shakeCount = 0;
    std::vector<platform::Subscription> _subscriptions;
    platform::Subscription _bulletDestroyed, _bulletReset, _planeReset, _followFrame;
};

} // namespace game
