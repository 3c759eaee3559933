#pragma once

#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace platform {
class EditorClip;
}

namespace game {

class LeaderboardOverlay;

// The leaderboard's controls: the tabs, back, close, garage, and the page and tank arrows.
class LeaderboardController final {
public:
    LeaderboardController(const std::shared_ptr<LeaderboardOverlay>& overlay,
                          const std::shared_ptr<platform::EditorClip>& view);
    ~LeaderboardController();
    LeaderboardController(const LeaderboardController&) = delete;
    LeaderboardController& operator=(const LeaderboardController&) = delete;

    // The player's own standing, page 1, the list unfolded first.
    void onMyPosition();
    // The top players from the on-line service (no control starts it).
    void onTopPlayers();
    // Folds the unfolded list, or unfolds the folded one; then the arrows.
    void accordionRecords();
    void loadPage(int page);
    void updateButtons();
    void updateButtonsTanks();
    bool doesNextTankExist() const;

    std::shared_ptr<platform::EditorClip> leaderboardView;
    std::weak_ptr<LeaderboardOverlay> overlay;

private:
    bool nextPageExists() const;
    void pageLeft();
    void pageRight();
    void tankLeft();
    void tankRight();
    void updateArrows();

    platform::CallHandle _topPlayersCheck;
    ScreenLifetime _calls;
};

} // namespace game
