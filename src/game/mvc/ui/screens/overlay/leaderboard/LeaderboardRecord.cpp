/*
 * Draws one leaderboard row, reacts to the pointer on it, and puts a tank in the shared panel. The
 * overlay fills or clears the row through update; a tap stores the row's index in the overlay,
 * toggles the fold through the callback it was given, and then shows the tank. Collapse and expand
 * slide the row between the first row's place and its own, and lock or unlock the hover look. The
 * panel, its name field and its flag are shared by the rows, so a row's tank view has to be
 * destroyed before another row shows one.
 */
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardRecord.hpp"

#include "game/mvc/data/flags/FlagsHolder.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardOverlay.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardTankView.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"

namespace game {

namespace {

constexpr const char* LABELS[] = {"lblPosition", "lblName", "lblScore", "lblZombiesKilled", "lblLevel"};
// Where the tank picture goes in the panel: the middle of the 510 wide panel less half a tank.
constexpr float TANK_WIDTH = 202.0f;
// 255 - 101 = 154.
constexpr float TANK_X = 510.0f / 2 - TANK_WIDTH / 2;
// The flag of a row is drawn smaller than the profile's, to fit the row.
constexpr float FLAG_SCALE = 0.65f;

} // namespace

// Splits off the sign and the fraction, groups the whole part from the right and joins the three
// again: "-1234567.5" gives "-1,234,567.5".
std::string LeaderboardRecord::groupDigits(const std::string& number) {
    std::string sign, whole = number, fraction;
    if (!whole.empty() && (whole[0] == '-' || whole[0] == '+')) {
        sign = whole.substr(0, 1);
        whole.erase(0, 1);
    }
    if (auto dot = whole.find('.'); dot != std::string::npos) {
        fraction = whole.substr(dot);
        whole.erase(dot);
    }
    std::string grouped;
    const int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: for seven digits at i = 1
        // and i = 4. The i > 0 test prevents a leading comma and keeps back() off an empty string.
        if (i > 0 && (n - i) % 3 == 0 && grouped.back() != ',') grouped += ',';
        grouped += whole[i];
    }
    return sign + grouped + fraction;
}

// The row starts out empty: not touchable, labels blank, head and flag hidden. If the clip is
// missing, country stays null too, so methods check viewItem before using either.
LeaderboardRecord::LeaderboardRecord(int index, const std::shared_ptr<platform::EditorClip>& view,
                                     platform::Point start, std::function<void()> toggle,
                                     const std::shared_ptr<platform::EditorClip>& panelFlag,
                                     const std::shared_ptr<LeaderboardOverlay>& overlay)
    : position(index), startPosition(start), accordionRecords(std::move(toggle)), flag(panelFlag),
      leaderBoardOveralay(overlay) {
    viewItem = platform::ClipLibrary::shared()->create("LeaderboardObject");
    if (!viewItem) {
        platform::Log::error("LeaderboardRecord: the clip LeaderboardObject is missing");
        return;
    }
    viewItem->stop();
    if (view) {
        view->addChild(viewItem);
        tankView = view->getClipByName("tankView");
    }
    if (tankView) tankContainer = tankView->getClipByName("bg");
    if (tankContainer) nameField = tankContainer->getDescendant<platform::TextField>("tank_name");
    country = platform::Sprite::make();
    country->setName("country");
    country->setPosition(131.15f, 5);
    country->setTouchable(false);
    viewItem->addChild(country);
    const auto place = ownPlace();
    viewItem->setPosition(place.x, place.y);

    // The clip's listeners live in the row's lifetime, which ends with the row.
    const std::weak_ptr<platform::EditorClip> clip = viewItem;
    // The handlers capture the raw `this`. That holds because the subscriptions are a member of
    // the row and the row cannot be copied or moved.
    _calls.on<platform::Event>(*viewItem, platform::TouchEvent::CLICK, clip, [this](platform::EditorClip&, platform::Event&) { onTap(); });
    _calls.on<platform::Event>(*viewItem, platform::TouchEvent::ROLL_OVER, clip, [this](platform::EditorClip&, platform::Event& e) {
        auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
        // Rolling over with the button held down gives no hover look.
        if (!touch || !touch->buttonDown()) onOver();
    });
    _calls.on<platform::Event>(*viewItem, platform::TouchEvent::ROLL_OUT, clip, [this](platform::EditorClip&, platform::Event&) { onOut(); });
    _tappable = false;
    viewItem->setTouchable(false);
    for (const char* label : LABELS) setText(label, "");
    if (auto head = viewItem->getChildByName("head")) head->setVisible(false);
    country->setVisible(false);
}

// The list's view still holds the clip as a child, so the clip can outlive the row and its tweens
// are stopped here.
LeaderboardRecord::~LeaderboardRecord() {
    _calls.endScheduled();
    if (tview) tview->destroy();
    if (viewItem) platform::Tweener::instance().killTweensOf(viewItem);
}

platform::Point LeaderboardRecord::ownPlace() const {
    // The spacing is taken off the height, so neighbouring rows overlap slightly. With a height of
    // 30, row 3 lies 3 x 28.6 = 85.8 below the start.
    const float pitch = (viewItem ? viewItem->height() : 0) - float(spacing);
    return {startPosition.x, startPosition.y + pitch * float(position)};
}

std::shared_ptr<platform::TextField> LeaderboardRecord::text(const char* name) const {
    return viewItem ? std::dynamic_pointer_cast<platform::TextField>(viewItem->getChildByName(name)) : nullptr;
}

void LeaderboardRecord::setText(const char* name, const std::string& value) {
    if (auto field = text(name)) field->setText(value);
}

// Read from the label itself, so clearing or setting lblPosition is what changes the answer.
bool LeaderboardRecord::showsRank() const {
    auto field = text("lblPosition");
    return field && !field->text().empty();
}

// With the overlay gone the list counts as unfolded.
bool LeaderboardRecord::listFolded() const {
    auto overlay = leaderBoardOveralay.lock();
    return overlay && overlay->listIsHidden;
}

// The first argument is unused, since the row keeps the position it was made with. While the list
// is folded the frame is left alone, because loadTank and the tap decide the look then.
void LeaderboardRecord::update(int, int rank, const std::optional<ScoreRecord>& record) {
    if (!viewItem) return;
    auto head = viewItem->getChildByName("head");
    if (!record) {
        _tappable = false;
        viewItem->setTouchable(false);
        playerRecord = false;
        // Must come before the labels are cleared below, because showsRank reads one of them.
        if (showsRank() && !listFolded()) viewItem->gotoAndStop(1);
        if (head) head->setVisible(false);
        country->setVisible(false);
        for (const char* label : LABELS) setText(label, "");
        tankDbObject.reset();
        _valid = true;
        return;
    }
    _tappable = true;
    viewItem->setTouchable(true);
    // A record without a nickname at rank 1 reads "Player 1".
    setText("lblName", record->nickname.empty() ? "Player " + std::to_string(rank) : record->nickname);
    setText("lblPosition", std::to_string(rank));
    setText("lblScore", groupDigits(std::to_string(record->totalScore)));
    setText("lblZombiesKilled", std::to_string(record->zombieCount));
    setText("lblLevel", std::to_string(record->playerLevel));
    if (head) head->setVisible(true);
    // Takes the previous flag out, so that repeated updates do not stack pictures.
    country->removeChildren();
    if (!record->country.empty()) {
        auto picture = platform::Image::make(FlagsHolder::getFlag(record->country));
        picture->setScale(FLAG_SCALE);
        country->addChild(picture);
        country->setVisible(true);
    } else {
        country->setVisible(false);
    }
    playerKey = record->playerKey;
    playerRecord = record->playerKey.empty();
    // Frame 3 is the player's own row, frame 1 a plain one and frame 2 the hovered or selected
    // look.
    if (!listFolded()) viewItem->gotoAndStop(playerRecord ? 3 : 1);
    // Forgets the stored tank, so the next showTank fetches it again.
    tankDbObject.reset();
    if (tview) {
        tview->destroy();
        tview.reset();
    }
}

// Does nothing on an empty row, or while collapse holds the hover lock.
void LeaderboardRecord::onOver() {
    if (!_tappable || !showsRank() || lockedMouseOver) return;
    SoundsPlayer::playUIHover();
    viewItem->gotoAndStop(2);
    bringToFront();
}

// Goes back to the frame that update chose for this kind of record.
void LeaderboardRecord::onOut() {
    if (!_tappable || !showsRank() || lockedMouseOver) return;
    viewItem->gotoAndStop(playerRecord ? 3 : 1);
}

void LeaderboardRecord::onTap() {
    if (!_tappable || !showsRank()) return;
    if (auto overlay = leaderBoardOveralay.lock()) overlay->currentTankIndex = position;
    SoundsPlayer::playClick();
    // The toggle comes before showTank, because collapse and expand both destroy the row's tank
    // view. It also comes before bringToFront, so that the tapped row covers the others as they
    // slide together.
    if (accordionRecords) accordionRecords();
    bringToFront();
    showTank();
}

// The clip is already a child, so the last index is the child count less one.
void LeaderboardRecord::bringToFront() {
    if (auto parent = viewItem ? viewItem->parent() : nullptr) parent->setChildIndex(viewItem, parent->numChildren() - 1);
}

// Replaces the row's tank view with a new one. The fetched tank is kept in tankDbObject until
// update resets it; with none stored, the panel shows a default TankVO.
void LeaderboardRecord::showTank() {
    if (!tankDbObject) tankDbObject = StorageServiceProvider::getSelectedTank();
    auto tank = TankVO::make();
    if (tankDbObject) tank->fromObject(*tankDbObject);
    if (tview) tview->destroy();
    tview = std::make_shared<LeaderboardTankView>(tank);
    // The panel is laid out for a tank 202 wide: a bigger picture is drawn smaller, still standing
    // on the panel's floor line.
    auto holder = tview->holder;
    const float width = holder->width();
    if (width > TANK_WIDTH) {
        // Measured before scaling. A picture 404 wide gets scale 0.5, so a holder that stood 120
        // above the floor line is put 60 above it.
        const float standing = float(LeaderboardTankView::GROUND_Y) - holder->y();
        holder->setScale(TANK_WIDTH / width);
        holder->setY(float(LeaderboardTankView::GROUND_Y) - standing * holder->scaleY());
    }
    holder->setX(TANK_X);
    if (tankContainer) tankContainer->addChild(tview->holder);
    if (nameField) nameField->setText(tank->displayedName.empty() ? "unknown" : tank->displayedName);
    if (flag) flag->gotoAndStop(1);
}

// Slides the row onto the first row's place and locks the hover look. Row 0 takes 0.1 s and row 14
// takes 1.5 s, so the lower rows arrive later.
void LeaderboardRecord::collapse() {
    if (!viewItem) return;
    lockedMouseOver = true;
    _calls.tween(viewItem, (position + 1) * 0.1, {{"x", startPosition.x}, {"y", startPosition.y}});
    if (tankView) tankView->setVisible(true);
    if (tview) tview->destroy();
}

// Returns the row to its own place and unlocks the hover look.
void LeaderboardRecord::expand(bool isLast) {
    if (!viewItem) return;
    lockedMouseOver = false;
    const auto place = ownPlace();
    platform::TweenOptions options;
    if (isLast) {
        std::weak_ptr<platform::EditorClip> panel = tankView;
        // The panel stays visible until the slide ends. It is held weakly, as it may be gone by
        // then.
        options.onComplete([panel] {
            if (auto p = panel.lock()) p->setVisible(false);
        });
    }
    _calls.tween(viewItem, 0.15, {{"x", place.x}, {"y", place.y}}, options);
    if (tview) {
        tview->destroy();
        tview.reset();
    }
}

void LeaderboardRecord::destroyView() {
    if (tview) {
        tview->destroy();
        tview.reset();
    }
    // Resets the highlight too; loadTank relies on this before it marks the chosen row.
    if (viewItem) viewItem->gotoAndStop(1);
}

// Selects the row without a tap: loadTank calls it after clearing all rows, and the fold state
// stays as it is.
void LeaderboardRecord::showTankAndRecordOnTop() {
    if (!viewItem) return;
    viewItem->gotoAndStop(2);
    bringToFront();
    showTank();
}

void LeaderboardRecord::visible(bool show) {
    if (viewItem) viewItem->setVisible(show);
}

} // namespace game
