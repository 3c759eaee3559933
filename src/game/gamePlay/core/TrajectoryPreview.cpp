/*
 * Draws the aiming dots for a shot. The ghost's body supplies only the start position and
 * velocity; each dot is then computed from its step number, tested against the ground and added to
 * the batch. GameWorld makes the preview on first use and passes in its own y gravity.
 */
#include "game/gamePlay/core/TrajectoryPreview.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/bullets/GhostBullet.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/Texture.hpp"

namespace game {

namespace {
std::shared_ptr<platform::Texture> traceTexture() {
    auto& assets = platform::AssetManager::instance();
    if (assets.hasTexture("trace")) return assets.getTexture("trace");
    return platform::Texture::fromColor(8, 8, 0xFFFFFFFF);
}
} // namespace

TrajectoryPreview::TrajectoryPreview() : _dot(platform::Image::make(traceTexture())), _batch(platform::QuadBatch::make()) {}

std::shared_ptr<platform::QuadBatch> TrajectoryPreview::draw(GhostBullet& ghost, double gravity, std::uint32_t color) {
    const bool bouncer = ghost.ammoType == 3;
    // Only even steps are drawn, so a bouncer gets up to 22 dots (n = 2 to 44) and the others up
    // to 12 (n = 2 to 24).
    const int limit = bouncer ? 45 : 26;
    const double factor = bouncer ? 0 : 1;

    _batch->reset();
    _points.clear();
    _dot->setColor(color);
    _dot->setScale(0.8f);
    _dot->setAlpha(1);

    b2Body* body = ghost.bodyModel();
    if (body) {
        const b2Vec2 c = body->GetWorldCenter();
        const b2Vec2 v = body->GetLinearVelocity();
        for (int n = 2; n < limit; n += 2) {
            // n steps of 1/30 s, velocity updated before position in each.
            const double x = c.x + n * v.x / 30.0;
            // Velocity grows by g/30 before each move, so the drop is (1 + 2 + ... + n) * g/900:
            // 3g/900 at n = 2, 10g/900 at n = 4.
            const double y = c.y + n * v.y / 30.0 + (double(n) * n + n) / 2.0 * (gravity * factor / 900.0);
            const platform::Point p(float(x * GameplayVals::PHYSICAL_SCALE), float(y * GameplayVals::PHYSICAL_SCALE));
            // The line ends where it meets the ground: no dot is drawn on or under the surface.
            if (p.y >= GroundUtils::getFirstYposition(p.x)) break;
            _dot->setPosition(p.x, p.y);
            _batch->addImage(*_dot);
            _points.push_back(p);
        }
    }
    // The body must be read before this point, since the ghost is used up here, even when no dot
    // was drawn.
    ghost.kill();
    return _batch;
}

TrajectoryPreview& GameWorld::trajectory() {
    if (!_trajectory) _trajectory = std::make_shared<TrajectoryPreview>();
    return *_trajectory;
}

std::shared_ptr<platform::QuadBatch> GameWorld::getBulletTrajectory(GhostBullet& ghost, std::uint32_t color) {
    return trajectory().draw(ghost, _game->GetGravity().y, color);
}

} // namespace game
