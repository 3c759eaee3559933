/*
 * Turns destroyed elements into flying icons that pay score when they arrive. start() adds each
 * element to the soldier or the part batch; a full batch or a timer flushes it, and launch() sends
 * out one points icon and one XP icon. jump() drops each to the ground and flies it off, then
 * arrive() pays the mission and returns the icon for reuse. All of this shares one State, which
 * init() must fill before start() is used, and whose mission must outlive it.
 */
#include "game/gamePlay/effects/CoinJumpEffect.hpp"

#include "game/gamePlay/GpuPool.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundChannel.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace game {

namespace {

using Clip = std::shared_ptr<platform::MovieClip>;

// Sums what the waiting elements are worth. The position is that of the last one added, and both
// icons start there.
struct Batch {
    int count = 0;
    double points = 0;
    double xp = 0;
    double x = 0;
    double y = 0;
};

// One role of icon of one kind: its pool, its free stack, its side and its payment.
struct Role {
    std::string pool;
    std::vector<Clip> free;
    double side;
    // Seconds the icon lies on the ground before it flies off.
    double rest;
    double targetX;
    bool paysPoints;
    const std::string* sound;
    // Kept so that the next arrival in this role can stop a sound still playing.
    std::shared_ptr<platform::SoundChannel> channel;
};

struct State {
    GamePlayModel* mission = nullptr;
    std::weak_ptr<platform::DisplayObjectContainer> layer;
    Batch parts, soldiers;
    // [soldier points, soldier XP, part points, part XP]
    std::array<Role, 4> roles{{
        {"Medals", {}, -CoinJumpEffect::SIDE_OFFSET, 2.5, 50, true, &Sounds::COLLECT_POINT_SOUND1, nullptr},
        {"XPStar", {}, CoinJumpEffect::SIDE_OFFSET, 1, 3160, false, &Sounds::COLLECT_POINT_SOUND2, nullptr},
        {"Coins", {}, -CoinJumpEffect::SIDE_OFFSET, 2.5, 50, true, &Sounds::COLLECT_POINT_SOUND1, nullptr},
        {"Star", {}, CoinJumpEffect::SIDE_OFFSET, 1, 3160, false, &Sounds::COLLECT_POINT_SOUND2, nullptr},
    }};
    // Icons in use, each with its role index. An icon is either here or on its role's free stack,
    // not on both.
    std::vector<std::pair<Clip, int>> out;
    // Groups the delayed calls and tweens of one attempt so that they can be cancelled together.
    platform::CallScope attempt;
    std::vector<platform::Subscription> subscriptions;
};

std::unique_ptr<State>& state() {
    static std::unique_ptr<State> s = std::make_unique<State>();
    return s;
}

const platform::ResetRegistry::Entry resetCoins("CoinJumpEffect", platform::ResetRegistry::GAME,
                                                [] { state() = std::make_unique<State>(); });

// Returns null when the pool gives no clip. The icon joins the layer once and stays there, hidden
// by scale 0 while it is free.
Clip newIcon(Role& role) {
    auto icon = GpuPool::getFrameClip(role.pool);
    if (!icon) return nullptr;
    icon->alignPivotToCenter();
    icon->setScale(0);
    icon->stop();
    if (auto layer = state()->layer.lock()) layer->addChild(icon);
    return icon;
}

void backToStack(const Clip& icon, int roleIndex) {
    auto& s = *state();
    icon->setScale(0);
    auto it = std::find_if(s.out.begin(), s.out.end(), [&](const auto& e) { return e.first == icon; });
    // An icon not listed as out has already been returned; pushing it again would let two launches
    // share it.
    if (it == s.out.end()) return;
    s.out.erase(it);
    s.roles[size_t(roleIndex)].free.push_back(icon);
}

void playCollect(Role& role) {
    if (role.channel && role.channel->isPlaying()) role.channel->stop();
    role.channel.reset();
    if (auto sound = platform::AssetManager::instance().getSound(*role.sound)) role.channel = sound->play();
}

// Pays first, then frees the icon. The amount goes to points or to XP by role, with 0 for the
// other.
void arrive(const Clip& icon, int roleIndex, double amount) {
    auto& s = *state();
    auto& role = s.roles[size_t(roleIndex)];
    if (s.mission) {
        if (role.paysPoints) s.mission->addScore(amount, 0);
        else s.mission->addScore(0, amount);
    }
    playCollect(role);
    backToStack(icon, roleIndex);
}

void jump(const Clip& icon, int roleIndex, double x, double y, double amount, platform::CallGroup group) {
    const auto& role = state()->roles[size_t(roleIndex)];
    icon->setScale(1.3f);
    icon->setPosition(float(x), float(y));
    const double xl = x + role.side;
    // Half the icon's height is taken off so that it rests on the ground; the height is read after
    // the scale is set, as the scale changes it.
    const double yl = GroundUtils::getFirstYposition(xl) - icon->height() / 2;
    // The fall takes 0.2 s per 100 px, so 250 px takes 0.5 s. A start at or below the landing
    // height gives no positive time and gets the least one.
    double drop = (yl - y) / 100 * 0.2;
    if (!(drop > 0)) drop = CoinJumpEffect::LEAST_DROP_TIME;
    auto& tweens = platform::Tweener::instance();
    // The tween callbacks hold the icon weakly, so a pending flight does not keep it alive.
    std::weak_ptr<platform::MovieClip> weak = icon;
    const double rest = role.rest;
    const double targetX = role.targetX;
    tweens.to(icon, drop, {{"x", xl}, {"y", yl}},
              platform::TweenOptions().ease(platform::Easing::backOut).group(group).onComplete(
                  [weak, rest, targetX, roleIndex, amount, group] {
                      auto me = weak.lock();
                      if (!me) return;
                      platform::Tweener::instance().to(
                          me, CoinJumpEffect::FLIGHT_TIME, {{"x", targetX}, {"y", -500}, {"scale", 1.2}},
                          platform::TweenOptions().delay(rest).ease(platform::Easing::quadIn).group(group).onComplete(
                              [weak, roleIndex, amount] {
                                  if (auto icon = weak.lock()) arrive(icon, roleIndex, amount);
                              }));
                  }));
}

void launch(bool soldiers, int picture, double points, double xp, double x, double y, double launchDelay) {
    auto& s = *state();
    // Roles come in pairs, points before XP: 0 and 1 for soldiers, 2 and 3 for parts.
    const int base = soldiers ? 0 : 2;
    std::array<Clip, 2> pair;
    for (int i = 0; i < 2; ++i) {
        auto& role = s.roles[size_t(base + i)];
        if (!role.free.empty()) {
            pair[size_t(i)] = role.free.back();
            role.free.pop_back();
        } else {
            pair[size_t(i)] = newIcon(role);
        }
        if (!pair[size_t(i)]) continue;
        pair[size_t(i)]->setCurrentFrame(picture);
        // Listed as out before the delayed call runs, so newAttempt() also recovers icons that
        // have not jumped yet.
        s.out.emplace_back(pair[size_t(i)], base + i);
    }
    const double delay = launchDelay > 0 ? launchDelay : CoinJumpEffect::LEAST_LAUNCH_DELAY;
    const auto group = s.attempt.group();
    platform::Juggler::main().delayCall(
        [pair, base, points, xp, x, y, group] {
            if (pair[0]) jump(pair[0], base, x, y, points, group);
            if (pair[1]) jump(pair[1], base + 1, x, y, xp, group);
        },
        delay, platform::CallOptions::inGroup(group));
}

void flushParts(double launchDelay) {
    auto& b = state()->parts;
    // Flush timers often find the batch already sent; the zero count makes them harmless.
    if (b.count <= 0) return;
    b.count = 0;
    launch(false, 2, b.points, b.xp, b.x, b.y, launchDelay);
    b.points = b.xp = 0;
}

// Same as flushParts(), but the caller picks the frame to show the number of soldiers in the
// batch.
void flushSoldiers(int picture, double launchDelay) {
    auto& b = state()->soldiers;
    if (b.count <= 0) return;
    b.count = 0;
    launch(true, picture, b.points, b.xp, b.x, b.y, launchDelay);
    b.points = b.xp = 0;
}

// A new attempt: nothing of the last one is paid, its icons go back.
void newAttempt() {
    auto& s = *state();
    // Cancelled before the icons are returned, so that no waiting launch can use them afterwards.
    s.attempt.cancel();
    s.parts = {};
    s.soldiers = {};
    // A copy, because backToStack() erases from s.out while the loop runs.
    auto out = s.out;
    for (const auto& [icon, role] : out) {
        // A flight left running would go on moving an icon that is already free for the next
        // launch.
        platform::Tweener::instance().killTweensOf(icon);
        backToStack(icon, role);
    }
}

} // namespace

void CoinJumpEffect::init(GamePlayModel& mission, platform::DisplayObjectContainer& layer, int soldierPairs,
                          int partPairs) {
    // Starts from a fresh State, which drops the old batches, stacks and subscriptions.
    state() = std::make_unique<State>();
    auto& s = *state();
    s.mission = &mission;
    // The layer must already be owned by a shared_ptr, or shared_from_this() throws.
    s.layer = std::static_pointer_cast<platform::DisplayObjectContainer>(layer.shared_from_this());
    for (int i = 0; i < 4; ++i) {
        auto& role = s.roles[size_t(i)];
        const int pairs = i < 2 ? soldierPairs : partPairs;
        for (int k = 0; k < pairs; ++k)
            if (auto icon = newIcon(role)) role.free.push_back(icon);
    }
    using E = GamePlayEvent;
    for (const std::string* type : {&E::GAME_PLAY_START, &E::GAME_PLAY_RESET, &E::GAME_PLAY_END})
        s.subscriptions.push_back(mission.addEventListener(*type, [](platform::Event&) { newAttempt(); }));
}

// Material 2 adds 30 points and 150 XP for a soldier, but 3 points and 30 XP for a part.
void CoinJumpEffect::start(double x, double y, int material, bool isSoldier, double launchDelay) {
    auto& s = *state();
    if (isSoldier) {
        auto& b = s.soldiers;
        b.points += (material + 1) * 10;
        b.xp += (material + 1) * 50;
        ++b.count;
        b.x = x;
        b.y = y;
    } else {
        auto& b = s.parts;
        b.points += material + 1;
        b.xp += (material + 1) * 10;
        ++b.count;
        b.x = x;
        b.y = y;
    }
    // Equality is enough, since the count grows by one per call and a flush sets it back to zero.
    if (s.parts.count == PART_BATCH) flushParts(launchDelay);
    if (s.soldiers.count == SOLDIER_BATCH) flushSoldiers(3, launchDelay);
    const auto options = platform::CallOptions::inGroup(s.attempt.group());
    auto& clock = platform::Juggler::main();
    // Each call sets its own timers. The first to fire sends everything gathered so far, including
    // elements added after it was set.
    clock.delayCall([launchDelay] { flushParts(launchDelay); }, PART_FLUSH, options);
    clock.delayCall(
        [launchDelay] {
            const int n = state()->soldiers.count;
            // Two waiting soldiers show frame 1 and three show frame 2; a full batch uses frame 3
            // above.
            if (n > 0) flushSoldiers(n - 1, launchDelay);
        },
        SOLDIER_FLUSH, options);
}

// A pair needs both icons, so the shorter stack decides: 5 points icons and 3 XP icons make 3
// pairs.
int CoinJumpEffect::freePairs(bool soldiers) {
    const auto& s = *state();
    const int base = soldiers ? 0 : 2;
    return int(std::min(s.roles[size_t(base)].free.size(), s.roles[size_t(base + 1)].free.size()));
}

// Also counts icons still waiting for their launch delay.
int CoinJumpEffect::iconsOut() { return int(state()->out.size()); }

} // namespace game
