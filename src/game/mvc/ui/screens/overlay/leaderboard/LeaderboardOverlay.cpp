/*
 * Builds the leaderboard's view with its controller and fifteen rows, and fills the rows from a
 * list of score records. The drop-in ends by asking the controller for the player's own standing,
 * which leads to displayScoreRecords: it builds the records, hands one or none to each row,
 * refreshes the arrows and takes the busy indicator away. Rows and controller reach the overlay
 * through weak pointers and share its page, tank index and folded flag. With the list folded,
 * loadTank puts one row's tank in the panel.
 */
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardOverlay.hpp"

#include "game/Game.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/services/playerio/login/PlayerIOLoginService.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/text/TextField.hpp"

#include <cmath>

namespace game {

namespace {

// Gives an empty string when the section is absent or not an object, or when the key is missing or
// holds something other than text.
std::string textIn(const RecordSection& section, const char* key) {
    if (!section || !section->is_object()) return "";
    auto it = section->find(key);
    return it != section->end() && it->is_string() ? it->get<std::string>() : "";
}

} // namespace

// Two steps, because build calls shared_from_this, which works only once a shared_ptr owns the
// object.
std::shared_ptr<LeaderboardOverlay> LeaderboardOverlay::make() {
    auto overlay = std::shared_ptr<LeaderboardOverlay>(new LeaderboardOverlay());
    overlay->build();
    return overlay;
}

void LeaderboardOverlay::registerMaker() {
    OverlaySystem::setMaker(OverlaySystem::LEADERBOARD_OVERLAY,
                            [] { return std::shared_ptr<Overlay>(LeaderboardOverlay::make()); });
}

// Weak pointers to the overlay no longer lock at this point, so callbacks that hold one do nothing
// during the teardown.
LeaderboardOverlay::~LeaderboardOverlay() {
    // The rows' listeners go before the clips they listen to.
    leaderboardRecords.clear();
    controller.reset();
}

// If the clip is missing there is no controller and there are no rows; the other methods check for
// both.
void LeaderboardOverlay::build() {
    setName("LeaderboardOverlay");
    leaderboardView = platform::ClipLibrary::shared()->create("LeaderboardView");
    if (!leaderboardView) {
        platform::Log::error("LeaderboardOverlay: the clip LeaderboardView is missing; the leaderboard shows nothing");
        return;
    }
    auto self = std::static_pointer_cast<LeaderboardOverlay>(shared_from_this());
    std::weak_ptr<LeaderboardOverlay> weak = self;
    controller = std::make_unique<LeaderboardController>(self, leaderboardView);
    // The clip `firstitem` marks where row 0 goes. Its position is read here and it is hidden once
    // the rows exist.
    auto first = leaderboardView->getChildByName("firstitem");
    const platform::Point start = first ? platform::Point(first->x(), first->y()) : platform::Point(0, 0);
    std::shared_ptr<platform::EditorClip> flag;
    std::shared_ptr<platform::EditorClip> bg;
    if (auto panel = leaderboardView->getClipByName("tankView")) bg = panel->getClipByName("bg");
    if (bg) flag = bg->getClipByName("flag");
    if (bg) {
        if (auto shadows = bg->getChildByName("shadows")) shadows->setX(255);
    }
    for (int i = 0; i < PAGE_SIZE; ++i) {
        leaderboardRecords.push_back(std::make_unique<LeaderboardRecord>(
            i, leaderboardView, start,
            [weak] {
                // The row belongs to the overlay, so the callback holds it weakly to avoid a
                // cycle.
                if (auto o = weak.lock(); o && o->controller) o->controller->accordionRecords();
            },
            flag, self));
    }
    if (first) first->setVisible(false);
    currentPage = 1;
    personalView = true;
    listIsHidden = false;
    if (auto name = bg ? bg->getDescendant<platform::TextField>("tank_name") : nullptr) {
        // The glow starts at zero and grows to its full values in 0.1 s.
        auto glow = std::make_shared<platform::GlowFilter>(0x000000, 0.0f, 0.0f, 0.0f, 0.0f);
        name->setFilter(glow);
        tween(glow, 0.1, {{"alpha", 1}, {"blurX", 3}, {"blurY", 3}, {"strength", 10}});
    }
}

// Places the view above or beyond the stage edge, slides it in and fills the list when it has
// arrived. Without a controller nothing is filled, so the indicator stays until the outro removes
// it.
void LeaderboardOverlay::defaultIntroTransition() {
    if (leaderboardView && leaderboardView->parent() != this) addChild(leaderboardView);
    Game::instance().displayLoader();
    setPosition(0, SCREEN_OFF_STAGE);
    tweening = true;
    std::weak_ptr<LeaderboardOverlay> weak = std::static_pointer_cast<LeaderboardOverlay>(shared_from_this());
    tween(std::static_pointer_cast<LeaderboardOverlay>(shared_from_this()), 0.3, {{"x", 0}, {"y", 0}},
          platform::TweenOptions().onComplete([weak] {
              auto self = weak.lock();
              if (!self) return;
              // The intro is finished first, then the list is filled.
              self->onIntroComplete();
              if (self->controller) self->controller->onMyPosition();
          }));
}

void LeaderboardOverlay::defaultOutroTransition() {
    // Closed before the list was filled: the indicator of the drop-in still goes.
    if (!_filled) Game::instance().hideLoader();
    Overlay::defaultOutroTransition();
}

// Leaves the overlay unfolded. The flag is set directly and the rows are expanded whatever state
// they were in, which also destroys their tank views.
void LeaderboardOverlay::onHideComplete() {
    Overlay::onHideComplete();
    if (leaderboardView && leaderboardView->parent() == this) removeChild(leaderboardView);
    listIsHidden = false;
    const int last = int(leaderboardRecords.size()) - 1;
    for (int i = 0; i <= last; ++i) leaderboardRecords[i]->expand(i == last);
}

// Also updates totalPages, but just for the top players; the personal branch leaves it as it was.
std::vector<ScoreRecord> LeaderboardOverlay::buildScoreRecords() {
    std::vector<ScoreRecord> records;
    if (personalView) {
        ScoreRecord own;
        auto user = StorageServiceProvider::getUserData();
        own.nickname = textIn(user, "nickname");
        own.country = textIn(user, "country");
        own.totalScore = StatsProvider::getPlayerScore();
        own.zombieCount = StatsProvider::getTotalKilledZombies();
        own.playerLevel = StatsProvider::getPlayerLevel();
        // An empty key marks the record as the player's own, and the row then takes its
        // own-standing frame.
        own.playerKey = "";
        records.push_back(own);
    } else {
        records = PlayerIOLoginService::instance().topPlayerScores;
        // Rounded up so that a part-filled page counts: 31 records / 15 gives 2.07, so 3 pages.
        totalPages = std::ceil(double(records.size()) / PAGE_SIZE);
    }
    return records;
}

// Redraws the current page, so callers set currentPage first.
void LeaderboardOverlay::displayScoreRecords() {
    // Page 1 starts at record 0 and page 2 at record 15.
    const int firstIndex = (currentPage - 1) * PAGE_SIZE;
    // This build lists the player's own standing only; the top players stay with the service.
    personalView = true;
    scoreRecords = buildScoreRecords();
    for (int i = 0; i < int(leaderboardRecords.size()); ++i) {
        const std::size_t index = std::size_t(firstIndex + i);
        std::optional<ScoreRecord> record;
        // Rows past the end of the records get none and clear themselves. With one record on page
        // 1, row 0 is filled and rows 1 to 14 are empty.
        if (index < scoreRecords.size()) record = scoreRecords[index];
        leaderboardRecords[i]->update(i, personalView ? 1 : int(index), record);
    }
    if (controller) {
        controller->updateButtons();
        controller->updateButtonsTanks();
    }
    // Updating a filled row destroys its tank view, so a folded list has to show its tank again.
    if (listIsHidden) loadTank(currentTankIndex);
    Game::instance().hideLoader();
    _filled = true;
}

// Ignores an index outside the rows, which also covers a view that was never built.
void LeaderboardOverlay::loadTank(int index) {
    if (index < 0 || index >= int(leaderboardRecords.size())) return;
    currentTankIndex = index;
    // Clears the tank and the highlight of all rows first, so the panel holds one tank and one row
    // stands out.
    for (auto& row : leaderboardRecords) row->destroyView();
    leaderboardRecords[index]->showTankAndRecordOnTop();
    if (controller) controller->updateButtonsTanks();
}

void LeaderboardOverlay::updatePlayerTank() { StorageServiceProvider::saveFile(); }

} // namespace game
