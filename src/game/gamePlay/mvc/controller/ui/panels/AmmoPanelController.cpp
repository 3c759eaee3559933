/*
 * Keeps the panel's four ammunition kinds in step with their counts and tracks the chosen one in
 * _index, which is -1 while nothing can be chosen. New counts arrive in onUpdate, which picks the
 * first kind with shots; taps, selectAmmo and advance change the choice later, and all of them end
 * in applyChoice, which tells the model and redraws the marks. onShot takes a shot off the chosen
 * kind and, when that kind runs out, either reports that no ammunition is left or moves the choice
 * on. Several decisions read the count's text rather than the number, so the text must be updated
 * before the marks.
 */
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/ui/HelpScreenView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/AmmoPanelView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

#include <string>

namespace game {

namespace {

// An invisible sprite for each mark lets the methods below switch marks without null checks;
// buttons and backgrounds start out empty and are tested where they are used.
std::shared_ptr<platform::DisplayObject> standInMark() {
    auto mark = platform::Sprite::make();
    mark->setVisible(false);
    return mark;
}

} // namespace

// dataArr has to be initialised before _model, which moves the pointer away. Members are
// initialised in declaration order, so dataArr must stay declared ahead of _model.
AmmoPanelController::AmmoPanelController(std::shared_ptr<AmmoPanelModel> model, GamePlayModel& mission)
    : AbstractController(model), dataArr(model->ammoArr()), _model(std::move(model)), _mission(mission) {
    for (auto& item : ammoItemsArr) {
        item.TXT = platform::TextField::make(40, 24, "0");
        item.cross = standInMark();
        item.notAvailable = standInMark();
        item.loading = standInMark();
        item.outlineRed = standInMark();
    }
}

std::shared_ptr<AmmoPanelController> AmmoPanelController::make(const std::shared_ptr<AmmoPanelModel>& model,
                                                               GamePlayModel& mission) {
    return makeController<AmmoPanelController>(model, mission);
}

void AmmoPanelController::init() {
    AbstractController::init();
    auto weak = weakSelf<AmmoPanelController>();
    _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, GamePlayEvent::FIRE, weak,
                                                             [](AmmoPanelController& self, GamePlayEvent&) { self.onShot(); }));
    _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, GamePlayEvent::BULLET_DESTROYED, weak,
                                                             [](AmmoPanelController& self, GamePlayEvent&) { self.setLoad(false); }));
    // This hook is static and can outlive the panel, hence the weak pointer; once the panel is
    // gone it answers false.
    SoundsPlayer::isNukeLoaded = [weak] {
        auto self = weak.lock();
        return self && self->isNukeLoaded();
    };
}

bool AmmoPanelController::anyShotLeft() const {
    for (auto n : *dataArr)
        if (n > 0) return true;
    return false;
}

// Reads the shown text, not dataArr, so it lags behind a count whose text has not been set yet. A
// kind without a text field counts as not zero. The kind must be 0 to 3.
bool AmmoPanelController::countTextIsZero(int kind) const {
    const auto& txt = ammoItemsArr[std::size_t(kind)].TXT;
    return txt && txt->text() == "0";
}

// ---- the looks ---------------------------------------------------------------------------------

void AmmoPanelController::markNotAvailable(int kind) {
    // The look of a kind the level gives no shots for, as opposed to the cross of one that was
    // used up. Denied makes selectAmmo answer with the refusal sound.
    auto& item = ammoItemsArr[std::size_t(kind)];
    item.notAvailable->setVisible(true);
    item.cross->setVisible(false);
    item.outlineRed->setVisible(false);
    if (item.button) item.button->gotoAndStop(1);
    if (item.coloredBg) item.coloredBg->setAlpha(0);
    item.response = Response::Denied;
    if (item.button) UIMaker::makeDisabledUIElement(item.button);
}

void AmmoPanelController::markAvailable(int kind) {
    auto& item = ammoItemsArr[std::size_t(kind)];
    item.notAvailable->setVisible(false);
    item.cross->setVisible(false);
    if (item.button) item.button->gotoAndStop(1);
    if (item.coloredBg) item.coloredBg->setAlpha(1);
}

// Despite its name this also handles kinds that still have shots: unless the text is "0" it passes
// them to makeSelectable. applyChoice relies on that for the kinds not chosen.
void AmmoPanelController::markSpent(int kind) {
    if (!countTextIsZero(kind)) {
        makeSelectable(kind);
        return;
    }
    auto& item = ammoItemsArr[std::size_t(kind)];
    item.cross->setVisible(true);
    item.outlineRed->setVisible(false);
    item.response = Response::Denied;
    if (item.button) UIMaker::makeDisabledUIElement(item.button);
}

void AmmoPanelController::makeSelectable(int kind) {
    auto& item = ammoItemsArr[std::size_t(kind)];
    item.cross->setVisible(false);
    item.notAvailable->setVisible(false);
    // The outline follows _index, so the new choice must be stored before this runs.
    item.outlineRed->setVisible(kind == _index);
    // A kind already set up as a button is left as it is; otherwise each change of choice would
    // set up its button and tap handler again.
    if (item.response == Response::Choosing && item.button && UIMaker::isButton(item.button.get())) return;
    item.response = Response::Choosing;
    if (!item.button) return;
    std::weak_ptr<AmmoPanelController> weak = weakSelf<AmmoPanelController>();
    UIMaker::makeThreeStateButtonOfMC(
        item.button,
        [weak, kind](platform::Event&) {
            if (auto self = weak.lock()) self->chooseByTap(kind);
        },
        true);
}

// ---- the choice --------------------------------------------------------------------------------

void AmmoPanelController::onUpdate(MVCEvent& e) {
    const auto* counts = e.valueAs<AmmoPanelModel::Counts>();
    if (!counts || !*counts) return;
    if (!_viewFetched) {
        // Set before the fetch, so the view is looked up once, at the first valid update, even if
        // none is found.
        _viewFetched = true;
        view = std::dynamic_pointer_cast<AmmoPanelView>(getView());
        if (view && view->body) {
            for (const char* arrow : {"next", "prev"}) UIMaker::makeDisabledUIElement(hud::child(view->body, arrow));
        }
    }
    // Each update starts the choice afresh. Counts of 0, 5, 3, 0 choose kind 1; four zeros leave
    // -1, and applyChoice then tells the model nothing.
    _index = -1;
    dataArr = *counts;
    for (int kind = 0; kind < 4; ++kind) {
        const std::int32_t n = (*dataArr)[std::size_t(kind)];
        auto& item = ammoItemsArr[std::size_t(kind)];
        if (item.TXT) item.TXT->setText(std::to_string(n));
        if (n == 0) {
            markNotAvailable(kind);
        } else {
            item.cross->setVisible(false);
            if (_index == -1) _index = kind;
        }
    }
    applyChoice();
    // The help that the tank's landing will show decodes while the level starts.
    if (auto help = _helpScreen.lock()) help->expect(bulletHelpKind());
}

void AmmoPanelController::applyChoice() {
    if (_index >= 0) {
        auto& chosen = ammoItemsArr[std::size_t(_index)];
        // A crossed kind has run out and must not become selectable again, though it stays the
        // choice and is still reported to the model.
        if (!chosen.cross->visible()) makeSelectable(_index);
        platform::Log::info("AmmoPanel choose: kind " + std::to_string(_index));
        _model->ammoChange(_index);
        chosen.outlineRed->setVisible(true);
    }
    for (int kind = 0; kind < 4; ++kind) {
        if (kind == _index) continue;
        auto& item = ammoItemsArr[std::size_t(kind)];
        item.loading->setVisible(false);
        if (!item.cross->visible()) markSpent(kind);
    }
}

// Carries a visible loading mark over to the new kind, so a reload in progress stays shown. With
// no earlier choice or the same kind there is nothing to move.
void AmmoPanelController::moveLoading(int from, int to) {
    if (from < 0 || from == to) return;
    auto& old = ammoItemsArr[std::size_t(from)];
    if (!old.loading->visible()) return;
    old.loading->setVisible(false);
    ammoItemsArr[std::size_t(to)].loading->setVisible(true);
}

void AmmoPanelController::chooseByTap(int kind) {
    const int old = _index;
    _index = kind;
    // Must come before applyChoice, which hides the loading mark of every kind but the chosen one;
    // afterwards there would be nothing left to carry over.
    moveLoading(old, kind);
    applyChoice();
}

// A kind outside 0 to 3 is ignored silently, while a denied one plays the refusal sound and leaves
// the choice as it was.
void AmmoPanelController::selectAmmo(int kind) {
    if (kind < 0 || kind > 3) return;
    if (ammoItemsArr[std::size_t(kind)].response == Response::Denied) {
        SoundsPlayer::playUIDenied();
        return;
    }
    chooseByTap(kind);
}

void AmmoPanelController::advance() {
    if (_index < 0 || !anyShotLeft()) return;
    const int old = _index;
    int kind = _index;
    // Looks at the following kinds in a circle. From kind 2 with texts 5, 0, 0, 0 it tries 3, then
    // stops at 0. The fourth step returns to the starting kind, so a sole remaining kind is chosen
    // again.
    for (int step = 0; step < 4; ++step) {
        kind = (kind + 1) % 4;
        if (!countTextIsZero(kind)) break;
    }
    _index = kind;
    moveLoading(old, kind);
    applyChoice();
}

// ---- shots -------------------------------------------------------------------------------------

bool AmmoPanelController::shotPermission() const { return _index >= 0 && (*dataArr)[std::size_t(_index)] > 0; }

void AmmoPanelController::onFire() {
    _firstShot = true;
    setLoad(true);
}

void AmmoPanelController::setLoad(bool show) {
    if (_index < 0) return;
    auto& loading = ammoItemsArr[std::size_t(_index)].loading;
    // Loading shows only after onFire has been called in this level and while some kind still has
    // shots, so the last shell of all brings no reload mark.
    loading->setVisible(_firstShot && anyShotLeft() && show);
}

void AmmoPanelController::onLevelStarted() {
    _firstShot = false;
    if (_index >= 0) ammoItemsArr[std::size_t(_index)].loading->setVisible(false);
    for (int kind = 0; kind < 4; ++kind) {
        // For a kind at zero this also removes the cross that applyChoice may have put on it,
        // leaving just the notAvailable mark.
        if (countTextIsZero(kind)) markNotAvailable(kind);
        else markAvailable(kind);
    }
}

// With no choice or nothing left, the event changes nothing, so a count never goes below zero
// here.
void AmmoPanelController::onShot() {
    if (_index < 0) return;
    auto& left = (*dataArr)[std::size_t(_index)];
    if (left <= 0) return;
    --left;
    auto& item = ammoItemsArr[std::size_t(_index)];
    if (item.TXT) item.TXT->setText(std::to_string(left));
    platform::Log::info("AmmoPanel shot: kind " + std::to_string(_index) + ", " + std::to_string(left) + " left");
    if (left > 0) return;
    // Needs the text set above: with the old "1" still showing, markSpent would make the kind
    // selectable instead of crossing it out.
    markSpent(_index);
    if (!anyShotLeft()) {
        platform::Log::info("AmmoPanel noAmmo");
        // The flag is raised before the call, so whatever noAmmo sets off can already read it.
        _model->outOfAmmo = true;
        _model->noAmmo();
        return;
    }
    // The shell just fired is built as the kind it was fired as; the choice moves on a moment later.
    const platform::CallGroup group = _mission.gameWorld() ? _mission.gameWorld()->levelCallGroup() : 0;
    std::weak_ptr<AmmoPanelController> weak = weakSelf<AmmoPanelController>();
    platform::Tweener::instance().delayedCall(
        0.05,
        [weak] {
            if (auto self = weak.lock()) self->advance();
        },
        platform::CallOptions(weak, group));
}

// ---- first-use help ----------------------------------------------------------------------------

int AmmoPanelController::bulletHelpKind() const {
    auto config = StorageServiceProvider::getConfig();
    const auto& names = StorageServiceProvider::bullets();
    if (!config || !config->is_object()) return -1;
    const auto flags = config->find("first_bullet");
    for (int kind = 0; kind < 4 && std::size_t(kind) < names.size(); ++kind) {
        if (countTextIsZero(kind)) continue;
        bool seen = false;
        if (flags != config->end() && flags->is_object()) {
            const auto flag = flags->find(names[std::size_t(kind)]);
            seen = flag != flags->end() && flag->is_boolean() && flag->get<bool>();
        }
        if (!seen) return kind;
    }
    return -1;
}

// The callback is either handed to the help screen or run here at once, so the caller is not left
// waiting when there is no help to show.
void AmmoPanelController::displayBulletHelpScreen(std::function<void()> done) {
    auto help = _helpScreen.lock();
    const int kind = help ? bulletHelpKind() : -1;
    if (kind >= 0) {
        help->displayHelpScreen(kind, std::move(done));
        return;
    }
    if (done) done();
}

} // namespace game
