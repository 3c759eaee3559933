/*
 * Moves the battlefield layer as a camera: it fits the level to the screen, follows a box, shakes
 * on explosions and shifts the parallax layers along. Position changes end in keepInBounds, which
 * clamps the layer and then places the parallax from the clamped x. Mission events start and end
 * the follow state, and the callbacks hold the zoomer weakly so that they do not keep it alive.
 * Before start has supplied a layer, the moving methods do nothing.
 */
#include "game/gamePlay/utils/Zoomer.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/core/bullets/Bullet.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

double deviceWidth() { return GameplayVals::DEVICE_WIDTH; }
double deviceHeight() { return GameplayVals::DEVICE_HEIGHT; }

} // namespace

std::shared_ptr<Zoomer> Zoomer::make(GamePlayModel& mission,
                                     const std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers) {
    std::shared_ptr<Zoomer> zoomer(new Zoomer(mission, parallaxLayers));
    // Has to follow construction: weak_from_this yields an empty pointer until a shared_ptr owns
    // the object.
    zoomer->registerListeners();
    return zoomer;
}

Zoomer::Zoomer(GamePlayModel& mission, const std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers)
    : _mission(mission), _parallaxLayers(parallaxLayers) {
    const double w = deviceWidth();
    // The scale at which the whole field width fills the screen. It is 0 when either width is not
    // positive, and start then leaves the layer untouched.
    _fitScale = w > 0 && GameplayVals::BACKGROUND_WIDTH > 0 ? w / GameplayVals::BACKGROUND_WIDTH : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", _fitScale);
    platform::Log::info(std::string("totalMaxZoomValue = ") + text);
}

void Zoomer::registerListeners() {
    std::weak_ptr<Zoomer> weak = weak_from_this();
    auto on = [&](const std::string& type, std::function<void(Zoomer&, GamePlayEvent&)> fn) {
        _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, type, weak, std::move(fn)));
    };
    on(GamePlayEvent::GAME_PLAY_END, [](Zoomer& self, GamePlayEvent&) {
        self._bulletDestroyed.reset();
        self._followFrame.reset();
    });
    on(GamePlayEvent::GAME_PLAY_RESET, [](Zoomer&, GamePlayEvent&) {});
    on(GamePlayEvent::LEVEL_COMPLETED, [](Zoomer& self, GamePlayEvent&) { self._zoomState = FIT; });
    on(GamePlayEvent::GAME_PLAY_START, [](Zoomer& self, GamePlayEvent&) {
        // stopSpyAmmo leaves MIDDLE_VIEW behind, so FIT has to be assigned after it.
        self.stopSpyAmmo();
        self.endShellHold();
        self._zoomState = FIT;
    });
}

// Limits for the layer's position, not for the view: left and top are the largest x and y, right
// and bottom the smallest. With a screen 1000 wide and a field of 2000, scale 1 allows x from
// -1000 to 0, and scale 0.5 allows only 0.
Zoomer::Bounds Zoomer::boundsAt(double sx, double sy, double w, double d) {
    Bounds b;
    b.left = 0;
    b.right = w - GameplayVals::BACKGROUND_WIDTH * sx;
    // At the fit scale (w / width) the right bound is 0, not a rounding error beside it.
    if (std::abs(b.right) <= 1e-9 * std::abs(w)) b.right = 0;
    b.top = -double(GameplayVals::TOP_BOUND) * sx;
    b.bottom = d - GameplayVals::BACKGROUND_HEIGHT * sy;
    return b;
}

platform::Point Zoomer::keptInBounds(platform::Point position, double sx, double sy, double w, double d) {
    const Bounds b = boundsAt(sx, sy, w, d);
    double x = position.x, y = position.y;
    if (x > b.left) x = b.left;
    // The right and bottom limits are applied last and win when the scaled field is smaller than
    // the screen and the limits cross.
    if (x < b.right) x = b.right;
    if (y > b.top) y = b.top;
    if (y < b.bottom) y = b.bottom;
    return {float(x), float(y)};
}

std::array<double, 5> Zoomer::parallaxX(double x, double sx, double fitScale) {
    const double f = sx - fitScale;
    std::array<double, 5> out{};
    // At the fit scale f is 0, so a layer at x = 0 puts every entry at 0. Further in, x = -100, f
    // = 0.1 and a share of 0.5 give 50 - 60 = -10.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = -x * PARALLAX_SHARES[i] - 600 * f;
    return out;
}

double Zoomer::layerScale(float scale) const {
    // The layer holds its scale as a float: at the fit scale the bounds use the exact value, so
    // that the right bound is 0 and not a rounding error beside it.
    return scale == float(_fitScale) ? _fitScale : double(scale);
}

void Zoomer::keepInBounds() {
    if (!_objectToZoom || deviceWidth() <= 0 || deviceHeight() <= 0) return;
    const double sx = layerScale(_objectToZoom->scaleX()), sy = layerScale(_objectToZoom->scaleY());
    const platform::Point p =
        keptInBounds({_objectToZoom->x(), _objectToZoom->y()}, sx, sy, deviceWidth(), deviceHeight());
    _objectToZoom->setPosition(p.x, p.y);
    const auto& layers = _parallaxLayers;
    // With too few layers the battlefield has already been clamped, and only the parallax is left
    // out.
    if (layers.size() < PARALLAX_ENTRIES) return;
    const auto xs = parallaxX(p.x, sx, _fitScale);
    // Entry i drives layer i + 1, so the first parallax layer is never moved here. Null layers are
    // skipped.
    for (std::size_t i = 0; i < xs.size(); ++i)
        if (const auto& layer = layers[i + 1]) layer->setX(float(xs[i]));
}

void Zoomer::start(const std::shared_ptr<platform::Sprite>& layer, const LevelUtils::ZoomerPoints& points) {
    _zoomState = FIT;
    _objectToZoom = layer;
    _points = points;
    // State, layer and points are stored even when the fit cannot be applied. A null layer thus
    // switches off later movement.
    if (!layer || _fitScale <= 0 || deviceHeight() <= 0) return;
    layer->setScale(float(_fitScale));
    keepInBounds();
}

bool Zoomer::takeLookRight() {
    const auto& level = _mission.currentLevelVO();
    // A missing level counts as looking right. The result is kept for followFrame, which needs it
    // to tell when the box has crossed the middle.
    _lookRight = !level || level->direction == 0;
    return _lookRight;
}

std::shared_ptr<Bullet> Zoomer::bullet() const {
    auto shell = _bullet.lock();
    // A shell that is retired but still owned elsewhere is treated like one that is gone.
    if (shell && shell->retired()) return nullptr;
    return shell;
}

void Zoomer::spyBullet(const std::shared_ptr<Bullet>& shell) {
    // Held weakly, so watching a shell does not prolong its life. Assigning the two listeners
    // below replaces those of the previous shell.
    _bullet = shell;
    takeLookRight();
    std::weak_ptr<Zoomer> weak = weak_from_this();
    _bulletDestroyed = platform::listen<GamePlayEvent>(_mission, GamePlayEvent::BULLET_DESTROYED, weak,
                                                       [](Zoomer& self, GamePlayEvent&) { self.endShellHold(); });
    _bulletReset = platform::listen<GamePlayEvent>(_mission, GamePlayEvent::GAME_PLAY_RESET, weak,
                                                   [](Zoomer& self, GamePlayEvent&) { self.endShellHold(); });
}

void Zoomer::endShellHold() { _bulletDestroyed.reset(); }

void Zoomer::spyPlane(const std::shared_ptr<platform::DisplayObject>& box) {
    _box = box;
    _spyStart = true;
    takeLookRight();
    std::weak_ptr<Zoomer> weak = weak_from_this();
    _planeReset = platform::listen<GamePlayEvent>(_mission, GamePlayEvent::GAME_PLAY_RESET, weak,
                                                  [](Zoomer& self, GamePlayEvent&) { self.stopSpyAmmo(); });
    // The old frame listener goes first, so that without a layer no earlier follow remains.
    _followFrame.reset();
    if (!_objectToZoom) return;
    _followFrame = _objectToZoom->addEventListener(platform::DisplayEvents::ENTER_FRAME, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->followFrame();
    });
}

void Zoomer::followFrame() {
    auto box = _box.lock();
    if (!box || !_objectToZoom) return;
    const double w = deviceWidth(), d = deviceHeight();
    const double sx = layerScale(_objectToZoom->scaleX()), sy = layerScale(_objectToZoom->scaleY());
    const double x = _objectToZoom->x(), y = _objectToZoom->y();
    // The layer position that would centre the box: a box at 1600 with scale 0.5 on a screen 1000
    // wide gives -800 + 500 = -300, and the box then shows at 800 - 300 = 500.
    const double targetX = -box->x() * sx + w / 2, targetY = -box->y() * sy + d / 2;
    // A fixed share of the remaining distance per frame, so the layer slows as it nears the target
    // and its pace depends on the frame rate.
    const double vx = (targetX - x) * EASING, vy = (targetY - y) * EASING;
    // The wait also ends early when the layer has to move down more than sideways, which means the
    // box is high above the view, or when MIDDLE_VIEW is set.
    if (_spyStart && (vy > std::abs(vx) || _zoomState == MIDDLE_VIEW)) _spyStart = false;
    if (_spyStart) {
        // Wait until the box, coming from the far side, has passed the middle of the screen.
        const double onScreen = box->x() * sx + x;
        // This frame still returns without moving; following begins with the next one.
        if ((_lookRight && onScreen > w / 2) || (!_lookRight && onScreen < w / 2)) _spyStart = false;
        return;
    }
    _objectToZoom->setPosition(float(x + vx), float(y + vy));
    keepInBounds();
}

void Zoomer::stopSpyAmmo() {
    endShellHold();
    _followFrame.reset();
    _planeReset.reset();
    _box.reset();
    _zoomState = MIDDLE_VIEW;
}

void Zoomer::explosionShake(int count) {
    if (!_objectToZoom || count <= 0) return;
    // Remembered so that the last step can put the layer back. The counters must be set before the
    // calls are scheduled, since shakeStep reads them.
    _shakeFrom = {_objectToZoom->x(), _objectToZoom->y()};
    _shakeRange = SHAKE_RANGE;
    _shakeSteps = 0;
    _shakeCount = count;
    std::weak_ptr<Zoomer> weak = weak_from_this();
    auto& clock = platform::Juggler::main();
    clock.repeatCall(
        [weak] {
            if (!weak.lock()) return;
            // Each repeat only schedules a step a little later. Both levels hold the zoomer
            // weakly, so pending calls do nothing once it is gone.
            platform::Juggler::main().delayCall(
                [weak] {
                    if (auto self = weak.lock()) self->shakeStep();
                },
                SHAKE_STEP_DELAY, platform::CallOptions(weak));
        },
        SHAKE_INTERVAL, count, platform::CallOptions(weak));
}

void Zoomer::shakeStep() {
    if (!_objectToZoom) return;
    auto& random = platform::Random::cosmetic();
    const double sx = layerScale(_objectToZoom->scaleX());
    // The factor 2 - sx strengthens the shake when zoomed out: 1.5 times the range at scale 0.5,
    // and exactly the range at scale 1.
    const double dx = random.nextRange(-_shakeRange, _shakeRange) * (2 - sx);
    const double dy = random.nextRange(-_shakeRange, _shakeRange) * (2 - sx);
    // Offsets add to the current position, so the layer wanders from step to step until the final
    // one returns it to the start.
    _objectToZoom->setPosition(float(_objectToZoom->x() + dx), float(_objectToZoom->y() + dy));
    keepInBounds();
    if (++_shakeSteps == _shakeCount) {
        _objectToZoom->setPosition(_shakeFrom.x, _shakeFrom.y);
        keepInBounds();
    }
}

void Zoomer::zoomPlus() {
    const auto& state = Game::instance().state();
    // Presses outside the running game, or before any state is set, are ignored.
    if (!state || *state != "GamePlay") return;
    // Steps one state down and wraps: from 0 it goes to MIDDLE_VIEW, and a result still at FIT or
    // beyond becomes TANK_VIEW. Only the state number changes here; the layer is not moved.
    int next = _zoomState - 1;
    if (next == -1) next = MIDDLE_VIEW;
    else if (next >= FIT) next = TANK_VIEW;
    _zoomState = next;
}

void Zoomer::zoomMaxOut(double) { _zoomState = FIT; }
void Zoomer::zoomOut(double) { _zoomState = MIDDLE_VIEW; }
void Zoomer::extraAmmotankZoom(double) {}
void Zoomer::stopAllAnim() {}
void Zoomer::startUpAnimation() {
    // There is no animation to wait for, so the callback, if set, runs at once within this call.
    if (startUpDone) startUpDone();
}
void Zoomer::startupTutorialAnimation() {}

} // namespace game
