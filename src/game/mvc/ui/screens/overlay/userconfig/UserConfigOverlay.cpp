/*
 * Runs a profile dialog whose text entry all goes through the shared on-screen keyboard. Taps, the
 * device's text input and its Backspace and Enter end up at VirtualKeyBoard, which types into its
 * target field and calls back into populateUsername or populateCountry. Content, listeners and
 * measurements are made in init, when the dialog reaches the stage, because focus and global
 * positions are read there. Save and Close meet in onPlayerObjectSaved, which marks the dialog as
 * closing before it lets go of the keyboard and asks the overlay system to hide it. Handlers hold
 * weak pointers, so a pending tween or listener does not keep the dialog alive.
 */
#include "game/mvc/ui/screens/overlay/userconfig/UserConfigOverlay.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/flags/FlagsHolder.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "keyboard/VirtualKeyBoard.hpp"
#include "platform/app/App.hpp"
#include "platform/app/Keyboard.hpp"
#include "platform/app/KeyboardEvent.hpp"
#include "platform/app/TextInputEvent.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

namespace {

// Can be null, so both callers test the result before using it.
OverlaySystem* overlays() { return ScreensManager::instance().overlay(); }

// Works byte by byte. The cast matters because toupper is undefined for negative char values,
// which the bytes of accented letters can be.
std::string upper(std::string text) {
    for (auto& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Text of nothing but blanks gives "", tested first because npos as a start would make substr
// throw. For "  Ann " first is 2 and last is 4, so three characters are kept.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Characters, not bytes, of a UTF-8 text.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have 10 as their top two bits and are skipped, so a two-byte "é"
    // counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts just before the byte that starts character count + 1, so a multi-byte character is not
// split: "Éire" with count 1 gives the two bytes of "É". A text of count characters or fewer comes
// back whole.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (n == count) return text.substr(0, i);
            ++n;
        }
    }
    return text;
}

// A missing record, a record that is no object, a missing key and a value that is no string all
// give nullopt, so callers have one case for their default. A stored "" is returned as it is and
// does not trigger the default.
std::optional<std::string> textOf(const RecordSection& section, const char* key) {
    if (!section || !section->is_object()) return std::nullopt;
    auto it = section->find(key);
    if (it == section->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace

// Building is a second step because build calls shared_from_this, which works only once a
// shared_ptr owns the object, hence not in the constructor.
std::shared_ptr<UserConfigOverlay> UserConfigOverlay::make() {
    auto dialog = std::shared_ptr<UserConfigOverlay>(new UserConfigOverlay());
    dialog->build();
    return dialog;
}

void UserConfigOverlay::registerMaker() {
    OverlaySystem::setProfileMaker([] { return std::shared_ptr<ProfileDialog>(UserConfigOverlay::make()); });
}

UserConfigOverlay::~UserConfigOverlay() = default;

void UserConfigOverlay::build() {
    setName("UserConfigOverlay");
    // Added to the content's y in focusKeyboard; being negative, it lifts the content a little
    // further than the field alone needs.
    margin_height_offset = float(-25 * GameplayVals::PLAY_PANEL_SCALE);
    userData = StorageServiceProvider::getUserData();
    configScreen = platform::ClipLibrary::shared()->create("ConfigScreen");
    if (!configScreen) platform::Log::error("UserConfigOverlay: the clip ConfigScreen is missing; the dialog shows nothing");
    std::weak_ptr<UserConfigOverlay> weak = std::static_pointer_cast<UserConfigOverlay>(shared_from_this());
    // An arrival reported for another target is ignored; the dialog's own one starts the setup.
    on<platform::Event>(*this, platform::DisplayEvents::ADDED_TO_STAGE, weak, [](UserConfigOverlay& self, platform::Event& e) {
        if (e.target() == &self) self.init();
    });
}

void UserConfigOverlay::init() {
    // A second arrival on the stage must not repeat the setup: it would append the countries again
    // and double the listeners.
    if (_setUp || !configScreen) return;
    _setUp = true;
    std::weak_ptr<UserConfigOverlay> weak = std::static_pointer_cast<UserConfigOverlay>(shared_from_this());
    const float scale = float(GameplayVals::USER_CONFIG_SCALE);
    // The scale comes before the centring, which reads the width and height.
    configScreen->setScale(scale);
    configScreen->setPosition(std::round((float(GameplayVals::DEVICE_WIDTH) - configScreen->width()) / 2),
                              std::round((float(GameplayVals::DEVICE_HEIGHT) - configScreen->height()) / 2));
    addChild(configScreen);
    initialY = configScreen->y();

    _saveBtn = configScreen->getClipByName("saveBtn");
    _closeBtn = configScreen->getClipByName("closeBtn");
    UIMaker::makeThreeStateButtonOfMC(_saveBtn, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->onSave();
    });
    UIMaker::makeThreeStateButtonOfMC(_closeBtn, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->onClose();
    });

    // Sorted by name, so the pages of flags have a fixed order.
    for (const auto& entry : FlagsHolder::getAllFlags()) countries.push_back(entry.first);
    std::sort(countries.begin(), countries.end());
    // The cast to double keeps the fraction for the rounding up: 17 names at 8 a page give 2.125
    // and so 3 pages, where integer division would give 2.
    totalPages = int(std::ceil(double(countries.size()) / page_size));

    _usernameClip = configScreen->getClipByName("username");
    _countryClip = configScreen->getClipByName("country");
    _nickname = _usernameClip ? _usernameClip->getDescendant<platform::TextField>("text_field") : nullptr;
    _country = _countryClip ? _countryClip->getDescendant<platform::TextField>("text_field") : nullptr;
    _countryName = configScreen->getDescendant<platform::TextField>("country_name");
    if (_usernameClip) {
        // Both fields are measured while the content is at rest, as focusKeyboard takes these
        // points for rest positions. They include the dialog's own y too, so the dialog has to be
        // on the stage before defaultIntroTransition moves it away.
        nickname_point = _usernameClip->localToGlobal({0, 0});
        nickname_height = _usernameClip->height();
    }
    if (_countryClip) {
        country_point = _countryClip->localToGlobal({0, 0});
        country_height = _countryClip->height();
    }

    if (_nickname) {
        _nickname->setMaxChars(NICKNAME_MAX_CHARACTERS);
        // A default goes into the field alone; the record stays as it is until a save.
        _nickname->setText(textOf(userData, "nickname").value_or(DEFAULT_NICKNAME));
        if (auto* on = stage()) on->setFocus(_nickname);
        on<platform::Event>(*_nickname, platform::TouchEvent::CLICK, weak,
                            [](UserConfigOverlay& self, platform::Event&) { self.toggleKeyboardForNickname(); });
    }
    if (_country) {
        if (const auto place = textOf(userData, "country")) {
            _country->setText(*place);
            showFlag(*place);
        } else {
            // Without a flag on show, populateCountry does not treat the first backspace as
            // clearing a completed name.
            _country->setText(DEFAULT_COUNTRY);
        }
        on<platform::Event>(*_country, platform::TouchEvent::CLICK, weak,
                            [](UserConfigOverlay& self, platform::Event&) { self.toggleKeyboardForCountry(); });
    }

    // Typed text comes to the focused field; each character goes in as its key.
    for (const auto& field : {_nickname, _country}) {
        if (!field) continue;
        std::weak_ptr<platform::TextField> weakField = field;
        on<platform::TextInputEvent>(*field, platform::TextInputEvent::TEXT_INPUT, weak,
                                     [weakField](UserConfigOverlay& self, platform::TextInputEvent& typed) {
            auto f = weakField.lock();
            if (!f) return;
            // Takes one whole character per round: n grows over the continuation bytes, so "aé" is
            // sent as "a" and then as the two bytes of "é".
            for (std::size_t i = 0; i < typed.text.size();) {
                std::size_t n = 1;
                while (i + n < typed.text.size() && (static_cast<unsigned char>(typed.text[i + n]) & 0xC0) == 0x80) ++n;
                const std::string character = typed.text.substr(i, n);
                i += n;
                // Control characters are dropped here; Backspace and Enter arrive through the
                // KEY_DOWN listener below.
                if (static_cast<unsigned char>(character[0]) < 0x20) continue;
                self.typeIntoFocus(f, character == " " ? "{space}" : character);
            }
        });
    }
    if (auto* app = platform::App::current()) {
        // Listens on the application, so it hears keys whatever has the focus; typeIntoFocus then
        // drops those not meant for the two fields.
        on<platform::KeyboardEvent>(*app, platform::KeyboardEvent::KEY_DOWN, weak,
                                    [](UserConfigOverlay& self, platform::KeyboardEvent& key) {
            if (!self.stage()) return;
            const auto focus = self.stage()->focus();
            if (key.keyCode == platform::Keyboard::BACKSPACE) self.typeIntoFocus(focus, "{del}");
            else if (key.keyCode == platform::Keyboard::ENTER) self.typeIntoFocus(focus, "done");
        });
    }

    auto& keyboard = VirtualKeyBoard::getInstance();
    keyboard_height = keyboard.getHeight();
    keyboard_point = {0, float(GameplayVals::DEVICE_HEIGHT) - keyboard_height - 40};
    on<platform::Event>(keyboard, VirtualKeyBoard::CLOSE, weak, [](UserConfigOverlay& self, platform::Event&) { self.onCloseKeyboard(); });
}

void UserConfigOverlay::attachTo(const std::shared_ptr<platform::DisplayObjectContainer>& parent) {
    if (parent) parent->addChild(shared_from_this());
}

void UserConfigOverlay::defaultIntroTransition() {
    // The slide starts from off the stage, and tweening stays true until it has landed.
    setPosition(0, SCREEN_OFF_STAGE);
    tweening = true;
    std::weak_ptr<UserConfigOverlay> weak = std::static_pointer_cast<UserConfigOverlay>(shared_from_this());
    tween(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"y", 0}},
          platform::TweenOptions().onComplete([weak] {
              if (auto self = weak.lock()) self->tweening = false;
          }));
}

void UserConfigOverlay::defaultOutroTransition() {
    // The rise is this dialog's last life: its fields and keys take nothing from here on.
    endScheduled();
    std::weak_ptr<UserConfigOverlay> weak = std::static_pointer_cast<UserConfigOverlay>(shared_from_this());
    tween(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"y", SCREEN_OFF_STAGE}},
          platform::TweenOptions().onComplete([weak] {
              // The parent is checked because the dialog may have been taken off before the rise
              // ends.
              if (auto self = weak.lock(); self && self->parent()) self->removeFromParent();
          }));
}

void UserConfigOverlay::closeClickHandler() {
    if (auto* o = overlays()) o->none();
}

// Puts the field's lower edge 40 above the keyboard, plus the margin offset. With a device height
// of 768, a keyboard of 300, initialY 100, a field at 500 that is 50 high and an offset of -25, k
// is 428 and y becomes 100 + 428 - 500 - 50 - 25 = -47. The sum starts from initialY and not from
// the current y, so going from one field to the other does not add up the lifts.
void UserConfigOverlay::focusKeyboard(const platform::Point& point, float height) {
    if (!configScreen) return;
    const float h = VirtualKeyBoard::getInstance().getHeight();
    const float k = float(GameplayVals::DEVICE_HEIGHT) - h - 40;
    configScreen->setY(initialY + k - point.y - height + margin_height_offset);
}

void UserConfigOverlay::onCloseKeyboard() {
    if (configScreen) configScreen->setY(initialY);
}

// Despite its name it has no branch that hides: each call points the keyboard at the nickname
// again. The _closing test keeps a late tap from taking the keyboard back after it was released.
void UserConfigOverlay::toggleKeyboardForNickname() {
    if (!_nickname || _closing) return;
    std::weak_ptr<UserConfigOverlay> weak = std::static_pointer_cast<UserConfigOverlay>(shared_from_this());
    _nickname->setMaxChars(NICKNAME_MAX_CHARACTERS);
    auto& keyboard = VirtualKeyBoard::getInstance();
    keyboard.setTarget({_nickname, [weak](int code) {
                            if (auto self = weak.lock()) self->populateUsername(code);
                        }, std::nullopt});
    focusKeyboard(nickname_point, nickname_height);
    if (auto* on = stage()) on->setFocus(_nickname);
}

// Takes the same path as the nickname, with populateCountry as the callback and no length limit
// set.
void UserConfigOverlay::toggleKeyboardForCountry() {
    if (!_country || _closing) return;
    std::weak_ptr<UserConfigOverlay> weak = std::static_pointer_cast<UserConfigOverlay>(shared_from_this());
    auto& keyboard = VirtualKeyBoard::getInstance();
    keyboard.setTarget({_country, [weak](int code) {
                            if (auto self = weak.lock()) self->populateCountry(code);
                        }, std::nullopt});
    focusKeyboard(country_point, country_height);
    if (auto* on = stage()) on->setFocus(_country);
}

void UserConfigOverlay::typeIntoFocus(const std::shared_ptr<platform::DisplayObject>& field, const std::string& key) {
    if (_closing || !field) return;
    auto& keyboard = VirtualKeyBoard::getInstance();
    const bool nickname = field == _nickname, place = field == _country;
    if (!nickname && !place) return;
    // Enter on a field the keyboard is not typing into has nothing to finish.
    if (keyboard.targetField() != field || !keyboard.isActive()) {
        if (key == "done") return;
        // The keyboard is pointed at the focused field first, so the press below goes there and
        // the key that brought the keyboard up is not lost.
        if (nickname) toggleKeyboardForNickname();
        else toggleKeyboardForCountry();
    }
    keyboard.press(key);
}

void UserConfigOverlay::populateUsername(int) {
    if (!_nickname) return;
    // The limit counts characters, not bytes, so accented letters do not shorten the name allowed.
    if (characters(_nickname->text()) > std::size_t(NICKNAME_MAX_CHARACTERS)) {
        _nickname->setText(firstCharacters(_nickname->text(), NICKNAME_MAX_CHARACTERS));
        VirtualKeyBoard::getInstance().setTarget({_nickname, nullptr, std::nullopt});
    }
}

// Decides from the text now in the field: empty drops the flag, a delete on a completed name
// clears it, and otherwise the letters are searched for once there are min_chars_required of them.
void UserConfigOverlay::populateCountry(int keyCode) {
    if (!_country) return;
    const std::string text = _country->text();
    const std::size_t n = characters(text);
    const bool flagShown = flag_holder && flag_holder->visible();
    if (n == 0) {
        if (flag_holder) flag_holder->removeFromParent();
        flag_holder.reset();
        // Typing starts over, so the search may run from the lowest count again.
        min_chars_required = DEFAULT_MIN_CHARS;
    } else if (flagShown && (keyCode == VirtualKeyBoard::BACKSPACE || keyCode == VirtualKeyBoard::DELETE)) {
        _country->setText("");
        flag_holder->removeFromParent();
        flag_holder.reset();
        min_chars_required = DEFAULT_MIN_CHARS;
        VirtualKeyBoard::getInstance().reset();
        return;
    }
    if (n < std::size_t(min_chars_required)) return;
    const std::string typed = upper(text);
    std::vector<std::string> found;
    // Names shorter than the typed text are left out, and case is ignored. If the names starting
    // with "Ir" are Iran, Iraq and Ireland, "ir" finds three and raises the threshold to 3, "ira"
    // finds two and raises it to 4, and "iran" finds one and completes.
    for (const auto& name : countries)
        if (characters(name) >= n && upper(firstCharacters(name, n)) == typed) found.push_back(name);
    if (found.size() == 1) {
        _country->setText(found.front());
        showFlag(found.front());
        min_chars_required = DEFAULT_MIN_CHARS;
        // Hiding the keyboard also brings the content back down, through its CLOSE event.
        VirtualKeyBoard::getInstance().hide();
    } else {
        // No match leaves the threshold alone, so the next key searches again.
        if (found.size() > 1) ++min_chars_required;
        // Hidden, not removed: flagShown is then false, and a backspace no longer clears the whole
        // field.
        if (flag_holder) flag_holder->setVisible(false);
    }
}

void UserConfigOverlay::showFlag(const std::string& name) {
    if (!configScreen || !_countryClip) return;
    // The previous flag goes first, so one is shown at a time.
    if (flag_holder) flag_holder->removeFromParent();
    flag_holder = platform::Image::make(FlagsHolder::getFlag(name));
    flag_holder->setName("flag_holder");
    // The flag stands in the dialog's own units, so it keeps its place at every screen size: left
    // of the "COUNTRY" caption, between the nickname field and the place field, 10 apart from each.
    const float left = _countryClip->x(), bottom = _countryClip->y() - 10;
    // An 80 by 80 box stands in for whichever neighbour the clip lacks.
    float right = left + 80, top = bottom - 80;
    if (auto caption = configScreen->getChildByName("countryCaption")) right = caption->x() - 10;
    if (_usernameClip) top = _usernameClip->y() + _usernameClip->height() + 10;
    // At least 1, so an empty picture cannot cause a division by zero.
    const float w = std::max(1.0f, flag_holder->width()), h = std::max(1.0f, flag_holder->height());
    // The smaller ratio keeps the flag's proportions inside the box: a 240 by 100 flag in a 120 by
    // 60 box has ratios 0.5 and 0.6, takes 0.5 and is drawn 120 by 50, resting on the bottom edge.
    const float fit = std::max(0.1f, std::min((right - left) / w, (bottom - top) / h));
    flag_holder->setScale(fit);
    flag_holder->setPosition(left, bottom - h * fit);
    flag_holder->setVisible(true);
    configScreen->addChild(flag_holder);
}

void UserConfigOverlay::warn(const std::shared_ptr<platform::TextField>& field,
                             const std::shared_ptr<platform::DisplayObject>& glowOn, float strength, bool& warning) {
    field->setText(TAP_TO_ENTER);
    // Tells onSave that the text in the field is the prompt and not something the player typed.
    warning = true;
    auto glow = std::make_shared<platform::GlowFilter>(0xFF0000, 0.0f, 3.0f, 3.0f, strength);
    if (glowOn) glowOn->setFilter(glow);
    std::weak_ptr<UserConfigOverlay> weak = std::static_pointer_cast<UserConfigOverlay>(shared_from_this());
    std::weak_ptr<platform::TextField> weakField = field;
    // Points into this dialog, so warning must be one of its members; the callback writes through
    // it only after the weak pointer has locked.
    bool* flag = &warning;
    tween(glow, 0.7, {{"alpha", 1}}, platform::TweenOptions().onComplete([weak, weakField, flag] {
        auto self = weak.lock();
        auto f = weakField.lock();
        if (!self || !f) return;
        *flag = false;
        // Text typed over the prompt in the meantime is kept.
        if (f->text() != TAP_TO_ENTER) return;
        f->setText("");
        // A keyboard already typing into the field reads it again, so the warning is not typed on.
        auto& keyboard = VirtualKeyBoard::getInstance();
        if (keyboard.targetField() == f) keyboard.setTarget({f, nullptr, std::nullopt});
    }));
}

void UserConfigOverlay::onSave() {
    if (_closing || !_nickname || !_country) return;
    // Trimmed before the tests, so a nickname of blanks counts as empty.
    _nickname->setText(trimmed(_nickname->text()));
    // The prompt counts as empty only while its warning runs, hence the flag beside the text
    // comparison.
    const bool placeEmpty = _country->text().empty() || (_placeWarning && _country->text() == TAP_TO_ENTER);
    const bool nicknameEmpty = _nickname->text().empty() || (_nicknameWarning && _nickname->text() == TAP_TO_ENTER);
    // The place is tested first: with both fields empty, it alone shows the warning on this press.
    if (placeEmpty) return warn(_country, _countryClip, 5, _placeWarning);
    if (nicknameEmpty) return warn(_nickname, _nickname, 10, _nicknameWarning);
    // A new object is made only when there is no usable record; otherwise the record's other keys
    // stay beside the two written here.
    if (!userData || !userData->is_object()) userData = std::make_shared<platform::StoreValue>(platform::StoreValue::object());
    (*userData)["nickname"] = _nickname->text();
    (*userData)["country"] = _country->text();
    StorageServiceProvider::feedUserData(userData);
    platform::Log::info("UserConfigOverlay saved nickname=" + platform::StoreValue(_nickname->text()).dump() +
                        " country=" + platform::StoreValue(_country->text()).dump());
    onPlayerObjectSaved();
}

void UserConfigOverlay::onClose() {
    if (_closing) return;
    onPlayerObjectSaved();
}

void UserConfigOverlay::onPlayerObjectSaved() {
    // Set before anything else, so that a further onSave or onClose during the steps below returns
    // at once.
    _closing = true;
    // Keeps the dialog alive to the end of this method, even if hiding it drops the last other
    // reference.
    auto keep = shared_from_this();
    // The keyboard leaves with the dialog and takes nothing more into its fields.
    VirtualKeyBoard::getInstance().release();
    if (auto* on = stage(); on && (on->focus() == _nickname || on->focus() == _country)) on->setFocus(nullptr);
    if (auto* o = overlays()) o->hideUserConfig();
    // A copy, so the running function survives if it sets a new when_finished_function.
    auto callback = when_finished_function;
    if (callback) callback();
}

void UserConfigOverlay::displayFlagsOnPage(int page) {
    if (!configScreen) return;
    currentPage = page;
    std::weak_ptr<UserConfigOverlay> weak = std::static_pointer_cast<UserConfigOverlay>(shared_from_this());
    for (int slot = 0; slot < page_size; ++slot) {
        // Pages count from 1 and slots from 0, while the holders' names count from 1: slot 0 of
        // page 2 is country 8, shown in flag_holder1.
        const int index = (page - 1) * page_size + slot;
        if (index < 0 || std::size_t(index) >= countries.size()) continue;
        auto holder = configScreen->getClipByName("flag_holder" + std::to_string(slot + 1));
        if (!holder) continue;
        const std::string name = countries[std::size_t(index)];
        auto image = platform::Image::make(FlagsHolder::getFlag(name));
        image->setName(name);
        holder->removeChildren();
        holder->addChild(image);
        on<platform::Event>(*holder, platform::TouchEvent::CLICK, weak,
                            [name](UserConfigOverlay& self, platform::Event&) { self.selectClickedFlag(name); });
    }
}

void UserConfigOverlay::onScrollRight() {
    // currentPage starts at 0, so the first step to the right shows page 1; the last page shown is
    // totalPages.
    if (currentPage + 1 <= totalPages) displayFlagsOnPage(currentPage + 1);
}

void UserConfigOverlay::onScrollLeft() {
    // Page 1 is the lowest, so a step left from there does nothing.
    if (currentPage - 1 > 0) displayFlagsOnPage(currentPage - 1);
}

void UserConfigOverlay::selectClickedFlag(const std::string& name) {
    // Fills the clip's country_name text, a different field from the one onSave stores.
    if (_countryName) _countryName->setText(upper(name));
}

} // namespace game
