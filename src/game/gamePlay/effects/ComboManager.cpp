/*
 * Turns the destruction count into a paid reward through a chain of delayed calls: the repeating
 * check takes the count, a second call shows the rating, two more reveal the amounts and start the
 * flights, and the coin's arrival pays. `ready` keeps a second combo out from the check until that
 * payment or a new attempt. The chain's calls and tweens carry the attempt's group, so one cancel
 * stops whichever stage is under way, while the check runs outside that group. The leftover shell
 * count is a separate repeating call in the same group. init comes first, as it supplies the
 * mission, the HUD and the clips.
 */
#include "game/gamePlay/effects/ComboManager.hpp"

#include "game/gamePlay/CustomFonts.hpp"
#include "game/gamePlay/GpuPool.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/AmmoPanelView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/text/TextField.hpp"

#include <cmath>

namespace game {

namespace {

// The banners' type: white at 80 px.
constexpr int BANNER_FONT_SIZE = 80;
constexpr std::uint32_t BANNER_COLOR = 0xFFFFFF;

// The manager has to live in a shared_ptr, because its callbacks take weak_from_this, which is
// empty for an object that no shared_ptr owns.
std::shared_ptr<ComboManager>& shared() {
    static std::shared_ptr<ComboManager> manager;
    if (!manager) manager = std::make_shared<ComboManager>();
    return manager;
}

// A reset swaps in a fresh manager, so a reference taken from instance() earlier must not be kept
// across it.
const platform::ResetRegistry::Entry resetCombos("ComboManager", platform::ResetRegistry::GAME,
                                                 [] { shared() = std::make_shared<ComboManager>(); });

std::shared_ptr<platform::TextField> bannerField(const std::string& face) {
    auto field = platform::TextField::make(700, 100, "", face);
    field->setName("ComboBanner");
    field->setFontSize(BANNER_FONT_SIZE);
    field->setColor(BANNER_COLOR);
    field->setHAlign(platform::HAlign::Center);
    field->setVisible(false);
    field->setTouchable(false);
    return field;
}

// The style is set at every showing, not just at creation, so the banner and the two pooled fields
// look alike whatever was set on them before.
void showText(platform::TextField& field, const std::string& text) {
    field.setText(text);
    field.setFontSize(BANNER_FONT_SIZE);
    field.setColor(BANNER_COLOR);
    field.alignPivotToCenter();
    field.setVisible(true);
}

} // namespace

// The bands are tested in rising order, so each line needs only its upper bound. The last step is
// steep: 14 destructions give 14 x 5 = 70, while 15 give 15 x 10 = 150.
std::optional<ComboManager::Rating> ComboManager::rating(int n) {
    if (n < MIN_COMBO) return std::nullopt;
    if (n <= 5) return Rating{"GOOD", 2};
    if (n <= 8) return Rating{"EXCELLENT", 3};
    if (n <= 11) return Rating{"AWESOME", 4};
    if (n <= 14) return Rating{"MARVELOUS", 5};
    return Rating{"LIKE A BOSS", 10};
}

ComboManager& ComboManager::instance() { return *shared(); }

void ComboManager::init(GamePlayModel& mission, platform::DisplayObjectContainer& gameContainer,
                        const std::shared_ptr<GamePlayUIView>& hud) {
    // The old listeners, calls and tweens go before the members are overwritten: hideAll must
    // still see the former fields and clips to stop and hide them.
    _subscriptions.clear();
    _attempt.cancel();
    _check.cancel();
    hideAll();
    // The mission is kept as a plain pointer, so it must outlive every payment made through it.
    // The HUD is held weakly and is looked up again at each use.
    _mission = &mission;
    _hud = hud;
    destructions = 0;
    ready = true;

    banner = bannerField(CustomFonts::ORANGE);
    // A pooled field or clip that comes back null is tolerated: later uses test the pointer and
    // leave out just that part of the show.
    pointsText = GpuPool::getTextField(CustomFonts::YELLOW);
    xpText = GpuPool::getTextField(CustomFonts::BLUE);
    for (auto* field : {&pointsText, &xpText})
        if (*field) {
            (*field)->setText("");
            (*field)->setFontSize(BANNER_FONT_SIZE);
            (*field)->setColor(BANNER_COLOR);
            (*field)->setVisible(false);
        }
    coin = GpuPool::getFrameClip("Coins");
    star = GpuPool::getFrameClip("Star");
    for (const auto& clip : {coin, star})
        if (clip) {
            clip->alignPivotToCenter();
            clip->setVisible(false);
        }
    gameContainer.addChild(banner);
    for (const auto& field : {pointsText, xpText})
        if (field) gameContainer.addChild(field);
    for (const auto& clip : {coin, star})
        if (clip) gameContainer.addChild(clip);

    // The manager owns these subscriptions, so listeners holding a shared pointer would keep it
    // alive through itself.
    std::weak_ptr<ComboManager> weak = weak_from_this();
    using E = GamePlayEvent;
    // newAttempt has to run before the start banner is shown, since it hides every banner and
    // cancels the attempt's calls.
    _subscriptions.push_back(platform::listen<E>(mission, E::GAME_PLAY_START, weak, [](ComboManager& self, E&) {
        self.newAttempt();
        self.showStartBanner();
    }));
    _subscriptions.push_back(platform::listen<E>(mission, E::GAME_PLAY_RESET, weak, [](ComboManager& self, E&) {
        self.newAttempt();
        cleanUp();
        self.showStartBanner();
    }));
    // Only the check stops here; `destructions` is kept, so hits counted before the pause still
    // count after the resume.
    _subscriptions.push_back(platform::listen<E>(mission, E::GAME_PLAY_PAUSE, weak,
                                                 [](ComboManager& self, E&) { self._check.cancel(); }));
    _subscriptions.push_back(platform::listen<E>(mission, E::GAME_PLAY_RESUME, weak,
                                                 [](ComboManager& self, E&) { self.startCheck(); }));
    _subscriptions.push_back(
        platform::listen<E>(mission, E::FIRE, weak, [](ComboManager& self, E&) { self.startCheck(); }));
    _subscriptions.push_back(
        platform::listen<E>(mission, E::GAME_PLAY_END, weak, [](ComboManager& self, E&) { self.newAttempt(); }));
}

// What the last attempt still had under way pays nothing now.
void ComboManager::newAttempt() {
    // This also drops the call that would have hidden the start banner, so hideAll below has to
    // hide it.
    _attempt.cancel();
    _counting.cancel();
    // The callback is discarded without being run, so whoever waits for the shell count hears
    // nothing from an abandoned attempt.
    _countCallback = nullptr;
    _counted.reset();
    hideAll();
    ready = true;
    destructions = 0;
}

// Tweens are killed as well as the objects hidden; a coin left flying unseen would still reach its
// end and pay.
void ComboManager::hideAll() {
    for (const auto& field : {banner, pointsText, xpText})
        if (field) {
            platform::Tweener::instance().killTweensOf(field);
            field->setVisible(false);
        }
    for (const auto& clip : {coin, star})
        if (clip) {
            platform::Tweener::instance().killTweensOf(clip);
            clip->setVisible(false);
        }
}

void ComboManager::showBanner(const std::string& text, double y) {
    if (!banner) return;
    showText(*banner, text);
    // showText has centred the pivot, so this places the middle of the text. The floor keeps x on
    // a whole pixel: a width of 1025 gives 512.
    banner->setPosition(float(std::floor(GameplayVals::DEVICE_WIDTH / 2)), float(y));
}

void ComboManager::showStartBanner() {
    showBanner("Go! Go! Go!", GameplayVals::DEVICE_HEIGHT * 0.2);
    std::weak_ptr<platform::TextField> field = banner;
    platform::Juggler::main().delayCall(
        [field] {
            if (auto f = field.lock()) f->setVisible(false);
        },
        START_BANNER_TIME, platform::CallOptions(std::weak_ptr<void>(banner), _attempt.group()));
}

// Every shot comes through here, so a pending check is left alone; otherwise steady fire would
// keep pushing the next look back.
void ComboManager::startCheck() {
    if (_check.pending()) return;
    std::weak_ptr<ComboManager> weak = weak_from_this();
    _check = platform::Juggler::main().repeatCall(
        [weak] {
            if (auto self = weak.lock()) self->check();
        },
        CHECK_INTERVAL, 0, platform::CallOptions(weak));
}

void ComboManager::check() {
    // A count that is too small, or that comes while a combo is being shown, is not cleared: two
    // hits in one interval and one in the next make a combo of 3.
    if (destructions < MIN_COMBO || !ready) return;
    ready = false;
    // The count is copied and zeroed at once, so hits during the show go towards the next combo
    // and not this one.
    const int n = destructions;
    destructions = 0;
    showBanner(std::to_string(n) + "x COMBO!!!", 200);
    std::weak_ptr<ComboManager> weak = weak_from_this();
    platform::Juggler::main().delayCall(
        [weak, n] {
            if (auto self = weak.lock()) self->reward(n);
        },
        COUNT_SHOWN, platform::CallOptions(weak, _attempt.group()));
}

void ComboManager::reward(int n) {
    const auto r = rating(n);
    if (!r) return;
    multiplier = r->multiplier;
    // Seven destructions rate 3, so value is 21, paid once as points and once as XP.
    const int value = n * r->multiplier;
    showBanner(r->banner, GameplayVals::DEVICE_HEIGHT * 0.2);
    const float textX = float(std::floor(GameplayVals::STAGE_WIDTH / 2) + 10);
    // The rows hang below the banner in steps of 85: a banner at y 200 puts the points at 285 and
    // the XP at 370.
    const float pointsY = (banner ? banner->y() : 0) + 85;
    const float xpY = pointsY + 85;
    if (pointsText) pointsText->setPosition(textX, pointsY);
    if (xpText) xpText->setPosition(textX, xpY);
    if (coin) {
        // The scale is set before the width is read, as the width follows it. It also undoes the
        // 1.2 that the previous flight left behind.
        coin->setScale(1.6f);
        coin->setPosition(textX - coin->width() / 2, pointsY);
        coin->setVisible(true);
    }
    if (star) {
        star->setScale(1.6f);
        star->setPosition(textX + star->width() / 2, xpY);
        star->setVisible(true);
    }
    const auto group = _attempt.group();
    std::weak_ptr<ComboManager> weak = weak_from_this();
    auto& clock = platform::Juggler::main();
    clock.delayCall(
        [weak, value] {
            auto self = weak.lock();
            if (!self) return;
            for (const auto& field : {self->pointsText, self->xpText})
                if (field) showText(*field, "+" + std::to_string(value));
        },
        VALUES_DELAY, platform::CallOptions(weak, group));
    // The group is captured along with the value, so the tweens started later belong to the
    // attempt that earned the combo.
    clock.delayCall(
        [weak, value, group] {
            auto self = weak.lock();
            if (!self) return;
            // The coin's flight ends last (it starts second), so it pays.
            auto& tweens = platform::Tweener::instance();
            if (self->star)
                tweens.to(self->star, FLIGHT_TIME, {{"x", 3160}, {"y", -500}, {"scale", 1.2}},
                          platform::TweenOptions().ease(platform::Easing::quadIn).group(group));
            auto pay = [weak, value] {
                auto me = weak.lock();
                if (!me || !me->_mission) return;
                me->_mission->addScore(value, 0);
                me->_mission->addScore(0, value);
                me->hideAll();
                // Reopening comes after the payment and hideAll, so the next combo finds the
                // shared fields and clips idle.
                me->ready = true;
            };
            if (self->coin)
                tweens.to(self->coin, FLIGHT_TIME, {{"x", 50}, {"y", -500}, {"scale", 1.2}},
                          platform::TweenOptions().ease(platform::Easing::quadIn).group(group).onComplete(pay));
            else
                tweens.delayedCall(FLIGHT_TIME, pay, platform::CallOptions(weak, group));
        },
        FLIGHT_DELAY, platform::CallOptions(weak, group));
}

// A second call replaces a count under way, and the earlier callback is dropped unrun. The array
// is shared with the shell panel, so each step takes shells from the panel's own data. Without a
// panel the first step goes straight to the callback.
void ComboManager::countAmmoLeft(std::function<void()> callback) {
    auto& self = instance();
    self._counting.cancel();
    self._countCallback = std::move(callback);
    auto hud = self._hud.lock();
    self._counted = hud && hud->ammoPanelController ? hud->ammoPanelController->dataArr : nullptr;
    std::weak_ptr<ComboManager> weak = self.weak_from_this();
    self._counting = platform::Juggler::main().repeatCall(
        [weak] {
            if (auto me = weak.lock()) me->countStep();
        },
        AMMO_STEP, 0, platform::CallOptions(weak, self._attempt.group()));
}

// Takes one shell per step, lowest kind first, and returns. Counts of {2, 0, 1, 0} use kinds 0, 0
// and 2 at 0.2, 0.4 and 0.6 s, and the callback runs at 0.8 s.
void ComboManager::countStep() {
    if (_counted) {
        for (int kind = 0; kind < 4; ++kind) {
            auto& count = (*_counted)[size_t(kind)];
            if (count == 0) continue;
            --count;
            if (auto hud = _hud.lock(); hud && hud->ammoPanelController) {
                if (const auto& txt = hud->ammoPanelController->ammoItemsArr[size_t(kind)].TXT)
                    txt->setText(std::to_string(count));
            }
            flyBonus(kind);
            if (_mission) _mission->addScore(ScoreData::LEFT_AMMO_POINTS, ScoreData::LEFT_AMMO_XP);
            return;
        }
    }
    _counting.cancel();
    _counted.reset();
    // The callback is moved out and the state cleared before it runs, so it can start another
    // count without having that one wiped afterwards.
    auto callback = std::move(_countCallback);
    _countCallback = nullptr;
    if (callback) callback();
}

void ComboManager::flyBonus(int kind) {
    auto hud = _hud.lock();
    if (!hud || !hud->ammoLeftContainer) return;
    auto bonus = hud::clip("AmmoCountTxt");
    if (!bonus) return;
    const float panelX = hud->ammoPanelView ? hud->ammoPanelView->x() : 0;
    const float panelY = hud->ammoPanelView ? hud->ammoPanelView->y() : 0;
    bonus->setName("AmmoCountTxt");
    // Labels start 45 px apart along the panel: kind 2 begins at panelX + 134.
    bonus->setPosition(panelX + 44 + 45 * float(kind), panelY + 25);
    bonus->setScale(float(0.6 * GameplayVals::PLAY_PANEL_SCALE));
    hud->ammoLeftContainer->addChild(bonus);
    auto& tweens = platform::Tweener::instance();
    const auto group = _attempt.group();
    tweens.to(bonus, 0.6,
              {{"scale", 1.5 * GameplayVals::PLAY_PANEL_SCALE},
               {"x", GameplayVals::DEVICE_WIDTH / 2},
               {"y", GameplayVals::DEVICE_HEIGHT / 2}},
              platform::TweenOptions().group(group));
    std::weak_ptr<platform::EditorClip> weakBonus = bonus;
    // The fade waits 0.3 s and lasts 0.3 s, so it ends together with the 0.6 s flight and can
    // remove the label.
    tweens.to(bonus, 0.3, {{"alpha", 0}}, platform::TweenOptions().delay(0.3).group(group).onComplete([weakBonus] {
        if (auto b = weakBonus.lock()) b->removeFromParent();
    }));
}

void ComboManager::cleanUp() {
    auto hud = instance()._hud.lock();
    if (hud && hud->comboContainer) hud->comboContainer->removeChildren();
}

} // namespace game
