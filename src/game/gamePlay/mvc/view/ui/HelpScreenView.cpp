/*
 * Shows a full-screen picture the first time a shell kind is used and holds back the caller's
 * callback until the picture is closed. A request either finishes at once or starts a slide driven
 * by the animation clock; on arrival the touch listeners are attached, and a touch leads to the
 * closing step. That step releases the callback, records the kind in the stored config and gives
 * the HUD back. Pictures are found by shell name, while callers pass the kind as a number.
 */
#include "game/gamePlay/mvc/view/ui/HelpScreenView.hpp"

#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TouchEvent.hpp"

#include <algorithm>

namespace game {

namespace {

// Reads the flag without changing the config. A missing config, a missing entry or a value of the
// wrong type all count as not explained, so damaged data shows the help again instead of failing.
bool explained(const std::string& name) {
    auto config = StorageServiceProvider::getConfig();
    if (!config || !config->is_object()) return false;
    const auto flags = config->find("first_bullet");
    if (flags == config->end() || !flags->is_object()) return false;
    const auto flag = flags->find(name);
    return flag != flags->end() && flag->is_boolean() && flag->get<bool>();
}

} // namespace

std::shared_ptr<HelpScreenView> HelpScreenView::make(std::weak_ptr<GamePlayUIView> hud) {
    std::shared_ptr<HelpScreenView> view(new HelpScreenView());
    view->_hud = std::move(hud);
    view->setName("helpScreen");
    view->build();
    return view;
}

// Turns a kind into its key. Anything outside the list gives an empty string: with three names,
// kinds -1 and 3 both do. The sign is tested before the cast, which would turn -1 into a huge
// index.
std::string HelpScreenView::kindName(int kind) {
    const auto& names = StorageServiceProvider::bullets();
    return kind >= 0 && std::size_t(kind) < names.size() ? names[std::size_t(kind)] : std::string();
}

void HelpScreenView::build() {
    _backdrop = platform::Quad::make(float(GameplayVals::DEVICE_WIDTH), float(GameplayVals::DEVICE_HEIGHT), 0x000000);
    _backdrop->setName("helpBackdrop");
    _backdrop->setAlpha(0.7f);
    _backdrop->setVisible(false);
    _backdrop->setTouchable(false);
    // Added before the pictures, so it lies behind them.
    addChild(_backdrop);
    auto& assets = platform::AssetManager::instance();
    std::string missing;
    for (int kind = 0; kind < 4; ++kind) {
        const std::string texture = "help_screen" + std::to_string(kind);
        // A kind without a texture gets no table entry, and displayHelpScreen then calls `done` at
        // once, so play goes on without the picture.
        if (!assets.hasTexture(texture)) {
            missing += " " + texture;
            continue;
        }
        auto picture = platform::Image::make(assets.getTexture(texture));
        picture->setName(texture);
        picture->setVisible(false);
        picture->setTouchable(false);
        addChild(picture);
        help_screens[kindName(kind)] = picture;
    }
    if (!missing.empty()) platform::Log::warn("HelpScreenView: no picture for" + missing + ": those kinds go unexplained");
}

void HelpScreenView::expect(int kind) const {
    const auto found = help_screens.find(kindName(kind));
    // The sign is tested as well as the name, because a names list shorter than four would file a
    // picture under the empty key, which -1 would then find.
    if (kind >= 0 && found != help_screens.end() && found->second->texture()) found->second->texture()->decodeAhead();
}

// The picture's touchable flag doubles as the sign of arrival: displayHelpScreen clears it and
// arrive sets it.
bool HelpScreenView::waitingForTouch() const {
    if (!_showing) return false;
    const auto found = help_screens.find(kindName(_ammoType));
    return found != help_screens.end() && found->second->touchable();
}

void HelpScreenView::displayHelpScreen(int kind, std::function<void()> done) {
    const std::string name = kindName(kind);
    const auto found = help_screens.find(name);
    // A picture without a parent was already closed in this run. This keeps it from returning even
    // when there was no config to store its flag in.
    if (name.empty() || found == help_screens.end() || !found->second->parent() || explained(name)) {
        if (done) done();
        return;
    }
    _callbackFnc = std::move(done);
    _ammoType = kind;
    _showing = true;
    for (auto& [key, picture] : help_screens) picture->setVisible(false);
    auto picture = found->second;
    // The picture as large as the screen lets it be without changing its shape, in the middle.
    const double width = GameplayVals::DEVICE_WIDTH, height = GameplayVals::DEVICE_HEIGHT;
    // Back to natural size first, so that width and height below measure the unscaled picture.
    picture->setScale(1);
    // The smaller ratio makes the whole picture fit. On a 1000 by 600 screen, a 1000 by 750
    // picture gets min(1, 0.8) = 0.8, so it is 800 by 600 with x 100 and restY 0, and it starts at
    // y -600.
    const double scale = std::min(width / picture->width(), height / picture->height());
    picture->setScale(float(scale));
    picture->setX(float((width - picture->width()) / 2));
    const double restY = (height - picture->height()) / 2;
    picture->setVisible(true);
    picture->setTouchable(false);
    picture->setAlpha(0);
    picture->setY(float(restY - height));
    _backdrop->setVisible(true);
    _backdrop->setTouchable(false);
    platform::Log::info("HelpScreenView: showing " + name);
    // The slide runs on the animation clock, one step each advance, until it has arrived.
    auto& clock = platform::Juggler::main();
    const double from = clock.elapsedTime();
    std::weak_ptr<HelpScreenView> weak = std::static_pointer_cast<HelpScreenView>(shared_from_this());
    std::weak_ptr<platform::Image> weakPicture = picture;
    // Stops a slide that may still be running, so two never move pictures at once.
    _slide.cancel();
    _slide = clock.repeatCall(
        [weak, weakPicture, from, height, restY] {
            auto self = weak.lock();
            auto p = weakPicture.lock();
            if (!self || !p) return;
            // Progress comes from elapsed time, not from a count of steps, so the slide takes
            // equally long at any frame rate. After 0.25 s t is 0.5: the picture is half a screen
            // above its place at alpha 0.5 and the backdrop is at 0.35. The clamp keeps a late
            // step from overshooting.
            const double t = std::clamp((platform::Juggler::main().elapsedTime() - from) / SLIDE_SECONDS, 0.0, 1.0);
            p->setY(float(restY - height * (1 - t)));
            p->setAlpha(float(t));
            self->_backdrop->setAlpha(float(0.7 * t));
            if (t >= 1) self->arrive(p);
        },
        0, 0, platform::CallOptions(weak));
    if (auto hud = _hud.lock()) hud->disable();
}

// Ends the slide, sets the exact final values and only now opens the picture and backdrop to
// touches, so a tap during the slide can't dismiss the help unread.
void HelpScreenView::arrive(const std::shared_ptr<platform::Image>& picture) {
    _slide.cancel();
    picture->setY(float((GameplayVals::DEVICE_HEIGHT - picture->height()) / 2));
    picture->setAlpha(1);
    picture->setTouchable(true);
    _backdrop->setAlpha(0.7f);
    _backdrop->setTouchable(true);
    std::weak_ptr<HelpScreenView> weak = std::static_pointer_cast<HelpScreenView>(shared_from_this());
    // Drops the listeners of the picture shown before, which close leaves in place.
    _subscriptions.clear();
    for (platform::DisplayObject* target : {static_cast<platform::DisplayObject*>(picture.get()),
                                            static_cast<platform::DisplayObject*>(_backdrop.get())})
        _subscriptions.push_back(target->addEventListener(platform::TouchEvent::TOUCH, [weak](platform::Event& e) {
            // Closes as soon as a finger goes down. If both targets report a touch, the second
            // call finds _showing false and returns.
            auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
            auto self = weak.lock();
            if (self && touch && touch->phase() == platform::TouchPhase::Began) self->close();
        }));
}

void HelpScreenView::close() {
    const std::string name = kindName(_ammoType);
    const auto found = help_screens.find(name);
    if (!_showing || found == help_screens.end()) return;
    // Cleared before anything else, so a close called again from within `done` does nothing.
    // Cancelling the slide lets close work before the picture has arrived too.
    _showing = false;
    _slide.cancel();
    auto picture = found->second;
    picture->setVisible(false);
    picture->setTouchable(false);
    _backdrop->setVisible(false);
    _backdrop->setTouchable(false);
    // Out of the view for the rest of the run; the table keeps it (this runs inside its own touch).
    picture->removeFromParent();
    // Taken out of the member before the call, so it can run only once and `done` may set a new
    // one. It runs before the flag is stored and before the HUD is switched on, so code in `done`
    // still sees both in their old state.
    auto done = std::move(_callbackFnc);
    _callbackFnc = nullptr;
    if (done) done();
    if (auto config = StorageServiceProvider::getConfig(); config && config->is_object()) {
        // Indexing creates the entry when it is missing, and a value that isn't an object is
        // replaced by an empty one. Flags of other kinds are kept.
        auto& flags = (*config)["first_bullet"];
        if (!flags.is_object()) flags = platform::StoreValue::object();
        flags[name] = true;
        StorageServiceProvider::feedConfig(config);
    }
    if (auto hud = _hud.lock()) hud->enable();
    platform::Log::info("HelpScreenView: closed " + name);
}

} // namespace game
