#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/Point.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class EditorClip;
class MovieClip;
} // namespace platform

namespace game {

class AmmoPlaneModel;
class AmmoPlaneView;
class GamePlayModel;
class GamePlayUIView;
class GamePlayController;
class GamePlayView;

// The supply drop. On "ammoSupply" of the HUD's supply countdown the HUD fades to 0.2, the plane
// crosses the field above the tank from the far side (bobbing), the box follows it out of sight and
// is let go once the plane has passed the tank (the first update of the crossing that finds it so);
// the box falls on its parachute, swinging, and lands on the tank once: the box icon flies to the
// shells panel, where the supply kind gets one shot 0.6 s later ("+1"), and "extraAmmoLoaded" is
// announced on the countdown's model.
//
// - Listeners, registered when it is made: "ammoSupply" on the countdown's model (after the
//   countdown panel's own), then "gameReset" and "gameEnd" on the mission model: the clean-up.
// - Every tween and delayed call of a drop (plane, box, box icon, "+1", the HUD's fades) belongs to
//   the drop's scope; the clean-up cancels it, takes the box and the plane out of their layer and
//   hides the icon, so a restart or an exit at any point of a drop, also while the icon flies,
//   adds no shot and resumes nothing.
// - The crossing and the release run on the tween engine's clock; the star bursts on the animation
//   clock, each removed at the end of its own run.
class AmmoPlaneController final : public AbstractGpuController {
public:
    static std::shared_ptr<AmmoPlaneController> make(const std::shared_ptr<AmmoPlaneModel>& model, GamePlayModel& mission,
                                                     GamePlayView& battleView, GamePlayController& camera);

    // The table of the crossing, by the tank's facing.
    struct Course {
        double planeStartX, boxStartX, planeEndX, planeTime, bobTime, boxEndX, boxTime, fallTime;
    };
    static constexpr Course FACING_RIGHT{3300, 3000, -500, 4, 0.6, -500, 4.5, 4};
    static constexpr Course FACING_LEFT{-700, -200, 3300, 6, 1.2, 3300, 6, 6};
    static constexpr double START_Y = -300, BOB_Y = -450, BOX_DELAY = 0.2;
    static constexpr double LANDED_SCALE = 0.7, SHRINK_TIME = 1.5, SHRINK_DELAY = 4.5;
    static constexpr double SWING_DEGREES = 20, LEFT_RELEASE_MARGIN = 40;
    static constexpr double ICON_SCALE = 0.4, ICON_FLIGHT = 0.6, PANEL_STEP = 45;

    // Sees "flight", "boxReleased", "boxLanded", "collected" (the shot added) as they happen.
    static inline std::function<void(const std::string&, const AmmoPlaneController&)> observer;

    // Set when a flight starts, cleared when the box is let go.
    bool updateAmmoWithPlane = false;
    bool facingRight() const { return _facingRight; }
    const platform::Point& tankPoint() const { return _tankPoint; }
    bool landed() const { return _landed; }
    std::shared_ptr<AmmoPlaneView> view();
    // The box icon and the "+1" of the HUD (nullptr without the HUD's clips).
    std::shared_ptr<platform::EditorClip> ammoBoxAsset, ammoPlusOne;
    // The star bursts still playing.
    std::vector<std::shared_ptr<platform::MovieClip>> starBursts() const;

    // "ammoSupply": the flight.
    void flight();
    // "gameReset", "gameEnd".
    void cleanUp();

private:
    AmmoPlaneController(std::shared_ptr<AmmoPlaneModel> model, GamePlayModel& mission, GamePlayView& battleView,
                        GamePlayController& camera);
    void registerListeners();
    void releaseTest();
    void release();
    void land();
    void collect();
    void starBurst(double x, double y);
    GamePlayUIView* hud() const;

    GamePlayModel& _mission;
    GamePlayView& _battleView;
    GamePlayController& _camera;
    std::weak_ptr<AmmoPlaneView> _planeView;
    platform::Point _tankPoint;
    bool _facingRight = true;
    bool _landed = false;
    platform::CallScope _drop;
    struct Burst {
        std::shared_ptr<platform::MovieClip> clip;
        platform::Subscription ended;
    };
    std::vector<Burst> _bursts;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
