/*
 * Lets a press split an explosive shell in flight into three. A fire event carrying the value 1
 * arms the split and attaches a touch listener to the stage; the first touch-down disarms it and
 * adds two shells at the flying shell's position, with their vertical speeds shifted either way. A
 * destroyed shell, or a start, reset or end of play, disarms it too.
 */
#include "game/gamePlay/core/ShotControl.hpp"

#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/ContactRules.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/Listen.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

std::shared_ptr<ShotControl> ShotControl::make(const Battlefield& field) {
    std::shared_ptr<ShotControl> control(new ShotControl(field));
    if (auto world = field.mission.gameWorld()) ContactRules::install(*world);
    // listen() hands out weak_from_this(), which is empty until a shared_ptr owns the object, so
    // it cannot run in the constructor.
    control->listen();
    return control;
}

void ShotControl::listen() {
    GamePlayModel& model = _field.mission;
    auto on = [&](const std::string& type, std::function<void(ShotControl&, GamePlayEvent&)> fn) {
        _subscriptions.push_back(platform::listen<GamePlayEvent>(model, type, weak_from_this(), std::move(fn)));
    };
    on(GamePlayEvent::FIRE, [](ShotControl& c, GamePlayEvent& e) {
        const auto* kind = e.valueAs<std::int32_t>();
        // A missing value or another kind disarms, so a new shot does not inherit the split from
        // the one before.
        c._splitArmed = kind && *kind == 1;
        if (c._splitArmed && !c._stageTouch) {
            if (platform::Stage* stage = c._field.clock.stage()) {
                c._stageTouch = platform::listen<platform::TouchEvent>(
                    *stage, platform::TouchEvent::TOUCH, c.weak_from_this(), [](ShotControl& self, platform::TouchEvent& ev) {
                        if (ev.phase() == platform::TouchPhase::Began) self.press();
                    });
            }
        }
    });
    auto drop = [](ShotControl& c, GamePlayEvent&) {
        c._splitArmed = false;
        c._stageTouch.reset();
    };
    on(GamePlayEvent::BULLET_DESTROYED, drop);
    on(GamePlayEvent::GAME_PLAY_START, drop);
    on(GamePlayEvent::GAME_PLAY_RESET, drop);
    on(GamePlayEvent::GAME_PLAY_END, drop);
}

void ShotControl::press() {
    if (!_splitArmed) return;
    breakBullet();
}

void ShotControl::breakBullet() {
    _splitArmed = false;
    _stageTouch.reset();
    auto shell = BulletsFactory::lastBullet();
    if (!shell || shell->ended() || !shell->bodyModel()) return;
    const platform::Point at(shell->x(), shell->y());
    _field.mission.bulletTrippled();
    SoundsPlayer::playTripplingSound();
    const b2Vec2 v = shell->bodyModel()->GetLinearVelocity();
    // Barrel length 0 puts the start point exactly at the shell, and launch = false skips the
    // impulse, so the velocity is set directly below.
    extra1Bullet = Explosive::make(_field, 0, 0, 0, at, 1, false);
    extra2Bullet = Explosive::make(_field, 0, 0, 0, at, 1, false);
    // With a shell moving at (20, -3) the extras get (20, 2) and (20, -8), and the original flies
    // on between them.
    if (extra1Bullet->bodyModel()) extra1Bullet->bodyModel()->SetLinearVelocity(b2Vec2(v.x, v.y + 5));
    if (extra2Bullet->bodyModel()) extra2Bullet->bodyModel()->SetLinearVelocity(b2Vec2(v.x, v.y - 5));
}

} // namespace game
