/*
 * Turns presses on the leaderboard's clips into changes of the overlay's page, view and folded
 * state, then has the overlay redraw. That state (currentPage, currentTankIndex, personalView,
 * listIsHidden) lives in the overlay, which the controller holds weakly: a method that needs it
 * locks it first and does nothing when it is gone. A page change sets the page and calls
 * displayScoreRecords, which calls back into updateButtons and updateButtonsTanks for the arrow
 * frames. Folding goes through accordionRecords, which ends by choosing the arrows to show.
 */
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardController.hpp"

#include "game/Game.hpp"
#include "game/mvc/services/playerio/login/PlayerIOLoginService.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardOverlay.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/TouchEvent.hpp"

#include <cmath>

namespace game {

namespace {

// Looked up at the moment of a press, not kept; the handlers check it for null.
OverlaySystem* overlays() { return ScreensManager::instance().overlay(); }

const char* const PAGE_ARROWS[] = {"btnScrollLeft", "btnScrollRight"};
const char* const TANK_ARROWS[] = {"btnScrollLeftTanks", "btnScrollRightTanks"};

} // namespace

// Without a view nothing is wired, and the methods that touch its clips return early.
LeaderboardController::LeaderboardController(const std::shared_ptr<LeaderboardOverlay>& owner,
                                             const std::shared_ptr<platform::EditorClip>& view)
    : leaderboardView(view), overlay(owner) {
    if (!view) return;
    auto clip = [&view](const char* name) { return view->getClipByName(name); };
    if (auto c = clip("btnTopPlayers")) c->setVisible(true);
    if (auto c = clip("btnBack")) c->setVisible(true);
    if (auto c = clip("btnLikeThisTank")) c->setVisible(false);

    // The overlay owns this controller, which owns the subscriptions, so a strong pointer in a
    // handler would form a cycle and keep the overlay alive.
    std::weak_ptr<LeaderboardOverlay> weak = owner;
    // The arrows are plain: no button looks, no sounds of their own.
    const std::pair<const char*, void (LeaderboardController::*)()> arrows[] = {
        {"btnScrollLeft", &LeaderboardController::pageLeft},
        {"btnScrollRight", &LeaderboardController::pageRight},
        {"btnScrollLeftTanks", &LeaderboardController::tankLeft},
        {"btnScrollRightTanks", &LeaderboardController::tankRight},
    };
    for (const auto& [name, action] : arrows) {
        auto arrow = clip(name);
        if (!arrow) continue;
        arrow->stop();
        // Copied because a lambda cannot capture a structured binding before C++20.
        auto act = action;
        _calls.on<platform::Event>(*arrow, platform::TouchEvent::CLICK, weak, [act](LeaderboardOverlay& o, platform::Event&) {
            if (o.controller) (o.controller.get()->*act)();
        });
    }
    UIMaker::makeThreeStateButtonOfMC(clip("btnGarage"), [](platform::Event&) {
        if (auto* o = overlays()) o->garage();
    });
    UIMaker::makeThreeStateButtonOfMC(clip("btnClose"), [](platform::Event&) {
        if (auto* o = overlays()) o->none();
    });
    UIMaker::makeThreeStateButtonOfMC(clip("btnBack"), [weak](platform::Event&) {
        // Back has two meanings: with the list folded it unfolds it, otherwise it closes the
        // overlay.
        auto o = weak.lock();
        if (o && o->listIsHidden && o->controller) o->controller->accordionRecords();
        else if (auto* system = overlays()) system->none();
    });
    UIMaker::makeThreeStateButtonOfMC(clip("btnTopPlayers"), [](platform::Event&) {});
    UIMaker::makeThreeStateButtonOfMC(clip("btnPosition"), [weak](platform::Event&) {
        if (auto o = weak.lock(); o && o->controller) o->controller->onMyPosition();
    });
}

LeaderboardController::~LeaderboardController() { _topPlayersCheck.cancel(); }

// The overlay calls this when its drop-in ends, so it also does the first filling of the list.
void LeaderboardController::onMyPosition() {
    auto o = overlay.lock();
    if (!o || !leaderboardView) return;
    if (auto c = leaderboardView->getClipByName("btnPosition")) c->gotoAndStop(3);
    if (auto c = leaderboardView->getClipByName("btnTopPlayers")) c->gotoAndStop(1);
    for (const char* name : PAGE_ARROWS)
        if (auto c = leaderboardView->getClipByName(name)) c->setVisible(false);
    for (const char* name : TANK_ARROWS)
        if (auto c = leaderboardView->getClipByName(name)) c->setVisible(false);
    // Set before the unfold below, because accordionRecords ends in updateArrows, which reads
    // personalView and would otherwise bring the page arrows back.
    o->personalView = true;
    o->currentPage = 1;
    if (o->listIsHidden) accordionRecords();
    o->displayScoreRecords();
}

// Shows the rows at once if the service has them, otherwise starts the load and polls for its end.
// The view and page are set before the unfold so that updateArrows sees the new state.
void LeaderboardController::onTopPlayers() {
    auto o = overlay.lock();
    if (!o || !leaderboardView) return;
    Game::instance().displayLoader();
    if (auto c = leaderboardView->getClipByName("btnPosition")) c->gotoAndStop(1);
    if (auto c = leaderboardView->getClipByName("btnTopPlayers")) c->gotoAndStop(2);
    o->personalView = false;
    o->currentPage = 1;
    for (const char* name : PAGE_ARROWS)
        if (auto c = leaderboardView->getClipByName(name)) c->setVisible(true);
    for (const char* name : TANK_ARROWS)
        if (auto c = leaderboardView->getClipByName(name)) c->setVisible(false);
    auto& service = PlayerIOLoginService::instance();
    if (!service.topPlayersScoreLoaded) service.loadTopPlayersScore();
    if (o->listIsHidden) accordionRecords();
    // Checked on every frame until the service has the rows; no time-out.
    _topPlayersCheck.cancel();
    // The poll holds the overlay weakly and looks the controller up again on each run, so it does
    // nothing once either is gone.
    std::weak_ptr<LeaderboardOverlay> weak = o;
    _topPlayersCheck = _calls.every(1.0 / 60.0, 0, [weak] {
            auto self = weak.lock();
            if (!self || !self->controller || !PlayerIOLoginService::instance().topPlayersScoreLoaded) return;
            self->controller->_topPlayersCheck.cancel();
            self->displayScoreRecords();
            Game::instance().hideLoader();
        }, weak);
}

// Toggles on listIsHidden and passes the change to the rows. The flag is flipped before
// updateArrows, which picks the arrows from it.
void LeaderboardController::accordionRecords() {
    auto o = overlay.lock();
    if (!o) return;
    const int last = int(o->leaderboardRecords.size()) - 1;
    if (!o->listIsHidden) {
        for (auto& row : o->leaderboardRecords) row->collapse();
        o->listIsHidden = true;
    } else {
        // The last row is told that it is the last, since its arrival is what hides the tank
        // panel.
        for (int i = 0; i <= last; ++i) o->leaderboardRecords[i]->expand(i == last);
        o->listIsHidden = false;
    }
    updateArrows();
}

// The unfolded list gets the page arrows and the folded one the tank arrows. The player's own view
// gets neither, having a single record to show.
void LeaderboardController::updateArrows() {
    auto o = overlay.lock();
    if (!o || !leaderboardView) return;
    const bool pageArrows = !o->personalView && !o->listIsHidden;
    const bool tankArrows = !o->personalView && o->listIsHidden;
    for (const char* name : PAGE_ARROWS)
        if (auto c = leaderboardView->getClipByName(name)) c->setVisible(pageArrows);
    for (const char* name : TANK_ARROWS)
        if (auto c = leaderboardView->getClipByName(name)) c->setVisible(tankArrows);
}

// totalPages is set while building the top-players list, so this is false in the personal view
// whatever value it still holds.
bool LeaderboardController::nextPageExists() const {
    auto o = overlay.lock();
    return o && !o->personalView && o->currentPage < o->totalPages;
}

// Pages turn while the list is unfolded; a refused press returns before the sound.
void LeaderboardController::pageLeft() {
    auto o = overlay.lock();
    if (!o || o->listIsHidden || o->personalView || o->currentPage <= 1) return;
    SoundsPlayer::playUISwitch();
    --o->currentPage;
    o->displayScoreRecords();
}

void LeaderboardController::pageRight() {
    auto o = overlay.lock();
    if (!o || o->listIsHidden || !nextPageExists()) return;
    SoundsPlayer::playUISwitch();
    ++o->currentPage;
    o->displayScoreRecords();
}

// Moves to the next record, crossing to the next page after the last row. The switch sound plays
// even when there is nowhere to go, unlike with the page arrows.
void LeaderboardController::tankRight() {
    auto o = overlay.lock();
    if (!o) return;
    const int index = o->currentTankIndex;
    if (index == LeaderboardOverlay::PAGE_SIZE - 1) {
        if (nextPageExists()) {
            // Set before loadPage, because with the list folded displayScoreRecords shows the tank
            // at currentTankIndex. From index 14 on page 1 this leads to index 0 on page 2.
            o->currentTankIndex = 0;
            loadPage(o->currentPage + 1);
        }
    } else if (std::size_t((o->currentPage - 1) * LeaderboardOverlay::PAGE_SIZE + index + 1) < o->scoreRecords.size()) {
        // The test above works on the index in the whole list: on page 2 with row 3 shown, the
        // next is 15 + 3 + 1 = 19, so at least 20 records are needed.
        o->loadTank(index + 1);
    }
    SoundsPlayer::playUISwitch();
}

// The mirror of tankRight. Going back a page lands on row 14, which is filled because a page that
// has another after it is full.
void LeaderboardController::tankLeft() {
    auto o = overlay.lock();
    if (!o) return;
    const int index = o->currentTankIndex;
    if (index == 0) {
        if (o->currentPage > 1) {
            o->currentTankIndex = LeaderboardOverlay::PAGE_SIZE - 1;
            loadPage(o->currentPage - 1);
        }
    } else {
        o->loadTank(index - 1);
    }
    SoundsPlayer::playUISwitch();
}

// Clamps the page to 1..totalPages, then redraws the list.
void LeaderboardController::loadPage(int page) {
    auto o = overlay.lock();
    if (!o) return;
    if (page < 1) page = 1;
    if (page >= o->totalPages) page = int(o->totalPages);
    // Needed again after the upper clamp: with totalPages 0, page 1 becomes 0 there and returns to
    // 1 here.
    if (page < 1) page = 1;
    o->currentPage = page;
    o->displayScoreRecords();
}

// Frame 2 is the look of an arrow that can move and frame 1 of one that cannot. On page 1 of 3,
// left gets 1 and right gets 2.
void LeaderboardController::updateButtons() {
    auto o = overlay.lock();
    if (!o || !leaderboardView) return;
    auto left = leaderboardView->getClipByName("btnScrollLeft");
    auto right = leaderboardView->getClipByName("btnScrollRight");
    if (o->personalView) {
        if (left) left->gotoAndStop(1);
        if (right) right->gotoAndStop(1);
        return;
    }
    if (left) left->gotoAndStop(o->currentPage == 1 ? 1 : 2);
    if (right) right->gotoAndStop(nextPageExists() ? 2 : 1);
}

void LeaderboardController::updateButtonsTanks() {
    if (!leaderboardView) return;
    for (const char* name : TANK_ARROWS)
        if (auto c = leaderboardView->getClipByName(name)) c->gotoAndStop(2);
}

// Row 14 has no successor on its page, so there the answer is whether another page follows. For
// other rows the index is checked against the row count before the row is read.
bool LeaderboardController::doesNextTankExist() const {
    auto o = overlay.lock();
    if (!o) return false;
    if (o->currentTankIndex == LeaderboardOverlay::PAGE_SIZE - 1) return nextPageExists();
    const std::size_t next = std::size_t(o->currentTankIndex + 1);
    return next < o->leaderboardRecords.size() && o->leaderboardRecords[next]->hasDbObj();
}

} // namespace game
