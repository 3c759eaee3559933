// The aiming preview: dot count, first and last dot, the bouncer's straight line, the mirror on
// levels fired right to left, the colour, the end of the line at the ground, and an empty ghost
// world afterwards.
#include "../BattleTestKit.hpp"

#include "game/gamePlay/core/TrajectoryPreview.hpp"
#include "game/gamePlay/core/bullets/GhostBullet.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"

#include <cmath>

using battle_test::Battle;
using game::GhostBullet;

namespace {

// Figures of one preview. Mass and speed belong to the ghost's body at launch; first and last keep
// their initial values when the line has no dots.
struct Preview {
    int dots;
    platform::Point first, last;
    double mass, speed;
};

// Makes a ghost, draws its line and collects the figures. The ghost has no body left after
// getBulletTrajectory, so mass and speed must be read before that call.
Preview preview(Battle& b, std::int32_t kind, double power, double angle, bool leftToRight,
                platform::Point pivot = {0, 0}, double barrel = 0) {
    auto ghost = GhostBullet::make(b.world(), leftToRight, power, angle, barrel, pivot, kind);
    Preview p{};
    p.mass = ghost->bodyModel()->GetMass();
    p.speed = ghost->bodyModel()->GetLinearVelocity().Length();
    auto batch = b.world().getBulletTrajectory(*ghost);
    const auto& pts = b.world().trajectory().points();
    p.dots = batch->numQuads();
    EXPECT_EQ(size_t(p.dots), pts.size());
    if (!pts.empty()) {
        p.first = pts.front();
        p.last = pts.back();
    }
    EXPECT_EQ(b.world().ghostPhxWorld()->GetBodyCount(), 0) << "the ghost's body is left in the ghost world";
    EXPECT_EQ(ghost->bodyModel(), nullptr);
    return p;
}

} // namespace

TEST(TrajectoryPreview, DotsFollowTheLaunchOfEachKind) {
    Battle b;
    struct Case {
        std::int32_t kind;
        int dots;
        double mass, speed;
        platform::Point first, last;  // px from the start point
    };
    // Gravity 20 from the shipped configuration; a shell body of radius 1/6 unit.
    const double gravityMass = 10 * M_PI / 36;
    // Launch speed is the impulse over the mass: 35 / 0.8727 = 40.107. The dots are evenly spaced
    // across, 12 x 145.4 = 1744.8 px, while gravity bends the height: twelve times the first dot's
    // 63.8 px would be 765.6, but the last dot is at 413.6.
    for (const Case& c : {Case{0, 12, gravityMass, 40.107, {145.4f, -63.8f}, {1744.8f, -413.6f}},
                          Case{1, 12, gravityMass, 40.107, {145.4f, -63.8f}, {1744.8f, -413.6f}},
                          Case{2, 12, gravityMass, 40.107, {145.4f, -63.8f}, {1744.8f, -413.6f}}}) {
        SCOPED_TRACE(c.kind);
        const Preview p = preview(b, c.kind, 35, -25, true);
        EXPECT_EQ(p.dots, c.dots);
        EXPECT_NEAR(p.mass, c.mass, 1e-3);
        EXPECT_NEAR(p.speed, c.speed, 0.01);
        EXPECT_NEAR(p.first.x, c.first.x, 0.2);
        EXPECT_NEAR(p.first.y, c.first.y, 0.2);
        EXPECT_NEAR(p.last.x, c.last.x, 0.3);
        EXPECT_NEAR(p.last.y, c.last.y, 0.3);
    }
    // No world is stepped for a preview.
    EXPECT_EQ(b.world().stepCount(), 0u);
}

TEST(TrajectoryPreview, BouncerShowsAStraightLineAlongTheAim) {
    Battle b;
    auto ghost = GhostBullet::make(b.world(), true, 35, -25, 0, {0, 0}, 3);
    EXPECT_NEAR(ghost->bodyModel()->GetLinearVelocity().Length(), 13.369, 0.01);
    EXPECT_FALSE(ghost->gravitated);
    b.world().getBulletTrajectory(*ghost);
    const auto pts = b.world().trajectory().points();
    ASSERT_EQ(pts.size(), 22u);
    const double a = -25 * M_PI / 180;
    // y cos a - x sin a is a dot's signed distance from the line through (0, 0) at angle a, so it
    // is 0 on the aim. A dot 53.5 px along the line lies near (48.5, -22.6). With no gravity the
    // speed stays constant, and so does the spacing.
    for (size_t i = 0; i < pts.size(); ++i) {
        // On the aim line through the start, 53.5 px apart.
        EXPECT_NEAR(pts[i].y * std::cos(a) - pts[i].x * std::sin(a), 0, 0.05) << i;
        if (i > 0) {
            EXPECT_NEAR(std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y), 53.5, 0.1) << i;
        }
    }
}

TEST(TrajectoryPreview, RightToLeftMirrorsAboutTheStartPoint) {
    Battle b;
    const platform::Point pivot(700, 1000);
    for (std::int32_t kind : {0, 3}) {
        SCOPED_TRACE(kind);
        auto right = GhostBullet::make(b.world(), true, 30, -40, 50, pivot, kind);
        const float startX = right->startPoint.x;
        b.world().getBulletTrajectory(*right);
        // The points are copied, since the next preview refills the same trajectory; a reference
        // would end up comparing the second line with itself.
        const auto ltr = b.world().trajectory().points();
        auto left = GhostBullet::make(b.world(), false, 30, -40, 50, pivot, kind);
        EXPECT_EQ(left->startPoint.x, startX) << "the start point does not depend on the direction";
        EXPECT_LT(left->startImpulse.x, 0);
        b.world().getBulletTrajectory(*left);
        const auto rtl = b.world().trajectory().points();
        ASSERT_EQ(ltr.size(), rtl.size());
        for (size_t i = 0; i < ltr.size(); ++i) {
            // Distances are taken from the start point, not from the pivot: a dot at startX + 100
            // must have its partner at startX - 100, at the same height.
            EXPECT_NEAR(rtl[i].x - startX, -(ltr[i].x - startX), 0.05) << i;
            EXPECT_NEAR(rtl[i].y, ltr[i].y, 0.05) << i;
        }
    }
}

TEST(TrajectoryPreview, ColourDefaultsToRedAndTheBatchIsReused) {
    Battle b;
    auto first = b.world().getBulletTrajectory(*GhostBullet::make(b.world(), true, 35, -10, 0, {0, 0}, 0));
    EXPECT_EQ(b.world().trajectory().dot()->color(), 0xFF0000u);
    auto tinted = b.world().getBulletTrajectory(*GhostBullet::make(b.world(), true, 35, -10, 0, {0, 0}, 3), 0x00FF00);
    // Both calls hand out the same batch object, so the pointer from the first call shows the
    // second line from here on.
    EXPECT_EQ(tinted, first);
    EXPECT_EQ(tinted->numQuads(), 22) << "a refill replaces the earlier dots";
    EXPECT_EQ(b.world().trajectory().dot()->color(), 0x00FF00u);
}

TEST(TrajectoryPreview, LineEndsAtTheGround) {
    Battle b;  // flat ground
    struct Case {
        std::int32_t kind;
        double angle;
        // Number of dots with no ground in the way, as counted in the tests above: 12 for kind 0
        // and 22 for kind 3.
        size_t fullLine;
    };
    // Aimed down at the ground from just above it: the dots stop at the surface instead of running
    // on through it.
    for (const Case& c : {Case{0, 20, 12}, Case{3, 30, 22}}) {
        SCOPED_TRACE(c.kind);
        const platform::Point pivot(300, 1000);
        b.world().getBulletTrajectory(*GhostBullet::make(b.world(), true, 30, c.angle, 50, pivot, c.kind));
        const auto pts = b.world().trajectory().points();
        ASSERT_FALSE(pts.empty());
        EXPECT_LT(pts.size(), c.fullLine);
        EXPECT_EQ(b.world().trajectory().batch()->numQuads(), int(pts.size()));
        // y grows downwards, so a smaller y than the surface's means that the dot is above the
        // ground.
        for (const auto& p : pts) EXPECT_LT(p.y, game::GroundUtils::getFirstYposition(p.x)) << p.x;
        // The last dot is the one before the line meets the ground.
        const float step = pts.size() > 1 ? std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y) : 0;
        // The height left under the last dot is measured in steps between the first two dots. At
        // least two dots are needed: with one the step is 0, and the gap, which is positive by the
        // loop above, can't be less than that.
        EXPECT_LT(game::GroundUtils::getFirstYposition(pts.back().x) - pts.back().y, 2.5 * step);
    }
}
