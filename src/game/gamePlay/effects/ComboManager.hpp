#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Subscription.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class TextField;
} // namespace platform

namespace game {

class GamePlayModel;
class GamePlayUIView;

// Rewards quick chains of destruction, shows the start banner and counts the leftover shells into
// the score at a victory. One object for the whole run (`instance`).
//
// - Every 2 s (the check, started by "fire" and "gamePlayResume", removed by "gamePlayPause") it
//   looks at `destructions`; from 3 on it shows "<n>x COMBO!!!", 1.5 s later the rating, and flies
//   a coin and a star off the screen whose arrival pays n x k points and then n x k XP.
// - Rewards belong to the attempt that earned them: at a "gameStart", "gameReset" or "gameEnd" a
//   combo under way pays nothing (its calls and tweens are cancelled, the banners hide, `ready` is
//   true again), `destructions` becomes 0 and a leftover count under way stops without its callback.
// - Banners are in screen pixels on the battle's outermost container, which the camera never moves.
class ComboManager final : public std::enable_shared_from_this<ComboManager> {
public:
    static constexpr double CHECK_INTERVAL = 2.0;
    static constexpr double START_BANNER_TIME = 3.0;
    static constexpr double COUNT_SHOWN = 1.5;
    static constexpr double VALUES_DELAY = 0.1;
    static constexpr double FLIGHT_DELAY = 0.2;
    static constexpr double FLIGHT_TIME = 0.8;
    static constexpr double AMMO_STEP = 0.2;
    static constexpr int MIN_COMBO = 3;

    struct Rating {
        std::string banner;
        int multiplier = 0;
    };
    // The rating of n destructions seen by one check; none below three.
    static std::optional<Rating> rating(int n);

    static ComboManager& instance();

    // Once per battle root: listens on the mission and makes the banner objects. A second call (a
    // new battle root in the same process) drops the first one's listeners and objects.
    void init(GamePlayModel& mission, platform::DisplayObjectContainer& gameContainer,
              const std::shared_ptr<GamePlayUIView>& hud);

    // One destroyed element (soldier, block or flag), before its effects start.
    void hit() { ++destructions; }

    // Counts the shells left on the shell panel into the score, one every 0.2 s, then runs
    // `callback` once (0.2 s after the call when no shell is left).
    static void countAmmoLeft(std::function<void()> callback);
    // Empties the HUD's combo container.
    static void cleanUp();

    int destructions = 0;
    bool ready = true;
    int multiplier = 0;
    bool checking() const { return _check.pending(); }
    bool counting() const { return _counting.pending(); }

    std::shared_ptr<platform::TextField> banner;
    std::shared_ptr<platform::TextField> pointsText;
    std::shared_ptr<platform::TextField> xpText;
    std::shared_ptr<platform::MovieClip> coin;
    std::shared_ptr<platform::MovieClip> star;

private:
    void newAttempt();
    void showStartBanner();
    void startCheck();
    void check();
    void reward(int n);
    void countStep();
    void flyBonus(int kind);
    void hideAll();
    void showBanner(const std::string& text, double y);

    GamePlayModel* _mission = nullptr;
    std::weak_ptr<GamePlayUIView> _hud;
    platform::CallHandle _check;
    platform::CallHandle _counting;
    // The attempt's banners, flights and leftover count.
    platform::CallScope _attempt;
    std::function<void()> _countCallback;
    std::shared_ptr<std::array<std::int32_t, 4>> _counted;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
