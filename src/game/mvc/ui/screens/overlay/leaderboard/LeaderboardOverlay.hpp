#pragma once

#include "game/mvc/services/playerio/login/ScoreRecord.hpp"
#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardController.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardRecord.hpp"

#include <memory>
#include <vector>

namespace platform {
class EditorClip;
}

namespace game {

// The leaderboard overlay of the state "Leaderboard": 15 rows and a tank panel. The list shows
// the player's own standing from the local player record (one filled row, rank 1). A tap on a
// filled row folds the list into that row and shows the player's selected tank; Back unfolds it.
//
// The busy indicator is shown from the start of the 0.3 s drop-in until 2 s after the list is
// filled; an overlay closed before its list was filled takes it away 2 s after it starts leaving.
class LeaderboardOverlay final : public Overlay {
public:
    static constexpr int PAGE_SIZE = 15;

    static std::shared_ptr<LeaderboardOverlay> make();
    static void registerMaker();
    ~LeaderboardOverlay() override;

    void defaultIntroTransition() override;
    void defaultOutroTransition() override;
    void displayScoreRecords();
    void loadTank(int index);
    void updatePlayerTank();

    // The records of the list: the player's own standing, or in the top-players view the rows the
    // on-line service loaded.
    std::vector<ScoreRecord> buildScoreRecords();

    std::shared_ptr<platform::EditorClip> leaderboardView;
    std::vector<std::unique_ptr<LeaderboardRecord>> leaderboardRecords;
    int currentPage = 1;
    bool listIsHidden = false;
    int currentTankIndex = 0;
    std::unique_ptr<LeaderboardController> controller;
    double totalPages = 0;
    bool personalView = true;
    std::vector<ScoreRecord> scoreRecords;

protected:
    void onHideComplete() override;

private:
    LeaderboardOverlay() = default;
    void build();

    bool _filled = false;
};

} // namespace game
