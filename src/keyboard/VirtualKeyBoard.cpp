/*
 * Runs the single on-screen keyboard between the key panel and the caller's text field. The panel
 * sends each key as an UPDATE event to onUpdate(), which edits `_referenceText`, writes it whole
 * into the field and then reports a key code to the callback. setTarget() builds the panel and
 * show() slides it in; hide() slides it out, and only when that slide completes does forget()
 * clear the state. init() must come first for the panel to have a stage and a device size; until
 * then the size reads as zero.
 */
#include "keyboard/VirtualKeyBoard.hpp"

#include "keyboard/vkb/KeyBoardEvent.hpp"
#include "keyboard/vkb/KeyBoardUI.hpp"
#include "platform/core/Easing.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"

#include <stdexcept>

namespace game {

namespace {
// Made on first use, so the slot is ready whenever it is first asked for, whatever the start-up
// order of other statics.
std::shared_ptr<VirtualKeyBoard>& slot() {
    static std::shared_ptr<VirtualKeyBoard> s;
    return s;
}

// The start of the last UTF-8 character of the text.
std::size_t lastCharacterStart(const std::string& text) {
    // Steps back over continuation bytes (binary 10xxxxxx) to a lead byte. For "a€", four bytes
    // long, it goes from 3 to 2 to 1 and returns 1, so erasing from there leaves "a". An empty
    // text gives 0, where erasing does nothing.
    std::size_t i = text.size();
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return i;
}
} // namespace

VirtualKeyBoard& VirtualKeyBoard::getInstance() {
    if (!slot()) {
        slot() = std::shared_ptr<VirtualKeyBoard>(new VirtualKeyBoard());
        // Kept out of the constructor because shared_from_this() needs the owning pointer in the
        // slot to exist already.
        slot()->setUp();
    }
    return *slot();
}

void VirtualKeyBoard::resetInstance() {
    if (auto& s = slot()) {
        s->_slide.kill();
        // show() may have moved the panel onto the stage, where it would stay visible after the
        // keyboard itself is gone.
        if (s->_keyboard && s->_keyboard->parent()) s->_keyboard->removeFromParent();
    }
    slot().reset();
}

namespace {
// After this reset the next getInstance() makes a fresh keyboard with no stage, so init() has to
// be called on it again.
const platform::ResetRegistry::Entry registered("VirtualKeyBoard", platform::ResetRegistry::GAME, [] {
    VirtualKeyBoard::resetInstance();
});
} // namespace

VirtualKeyBoard::VirtualKeyBoard() { setName("VirtualKeyBoard"); }

void VirtualKeyBoard::setUp() {
    _keyboard = KeyBoardUI::make();
    addChild(_keyboard);
    std::weak_ptr<VirtualKeyBoard> weak = std::static_pointer_cast<VirtualKeyBoard>(shared_from_this());
    // The panel belongs to the keyboard, so a listener holding the keyboard strongly would close a
    // cycle.
    _update = _keyboard->addEventListener(KeyBoardEvent::UPDATE, [weak](platform::Event& e) {
        auto self = weak.lock();
        auto* key = dynamic_cast<KeyBoardEvent*>(&e);
        if (self && key) self->onUpdate(key->keyChar());
    });
}

void VirtualKeyBoard::setTarget(const Target& target) {
    auto current = _targetField.lock();
    // When the old field is gone, even an active keyboard takes the full path below, with a new
    // build and slide.
    if (_isActive && current) {
        if (target.field != current) {
            // Another field of the caller's: the keys go there from now on.
            _targetField = target.field;
            _autoPopulateFunction = target.autoPopulate;
        }
        _referenceText = target.field ? target.field->text() : "";
        return;
    }
    _targetField = target.field;
    _referenceText = target.field ? target.field->text() : "";
    _autoPopulateFunction = target.autoPopulate;
    // The build comes before show(), which computes the slide's end from the panel's height;
    // getHeight() reads 0 until `_built` is set.
    _keyboard->build(target.keyboardType);
    _built = true;
    show();
}

float VirtualKeyBoard::deviceHeight() const { return _deviceSize ? float(_deviceSize().height) : 0.0f; }

float VirtualKeyBoard::padY() const {
    const float deviceHeight = this->deviceHeight();
    // With a device 800 high and a panel 300 high, the top edge is at 500 when shown and at 850
    // when hidden.
    return _isActive ? deviceHeight - getHeight() : deviceHeight + 50;
}

void VirtualKeyBoard::resize() {
    if (!_stage) return;
    // Called without a layout name, so the layout in use is kept.
    _keyboard->build();
    _built = true;
    _keyboard->setY(padY());
}

void VirtualKeyBoard::init(platform::DisplayObject& onStage, DeviceSizeSource deviceSize) {
    platform::Stage* stage = onStage.stage();
    if (!stage) throw std::runtime_error("VirtualKeyBoard.init: the object is not on the stage");
    _stage = stage;
    // The keyboard needs the size for its slides and the panel for its keys, so both get the same
    // source.
    _deviceSize = deviceSize;
    _keyboard->setDeviceSize(std::move(deviceSize));
    std::weak_ptr<VirtualKeyBoard> weak = std::static_pointer_cast<VirtualKeyBoard>(shared_from_this());
    _resize = stage->addEventListener(platform::DisplayEvents::RESIZE, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->resize();
    });
}

void VirtualKeyBoard::show() {
    const float deviceHeight = this->deviceHeight();
    // Starts transparent at the bottom edge. On an 800 high device a 300 high panel then slides
    // from 800 to 500.
    _keyboard->setY(deviceHeight);
    _keyboard->setAlpha(0);
    // On top of everything shown so far (adding again moves it to the top).
    if (_stage) _stage->addChild(_keyboard);
    _slide = platform::Tweener::instance().to(_keyboard, 0.5, {{"alpha", 1}, {"y", deviceHeight - getHeight()}},
                                              platform::TweenOptions().ease(platform::Easing::quartOut).group(_calls.group()));
    _isActive = true;
}

// `_isActive` stays true until the slide completes; forget() is what ends the shown state.
void VirtualKeyBoard::hide() {
    std::weak_ptr<VirtualKeyBoard> weak = std::static_pointer_cast<VirtualKeyBoard>(shared_from_this());
    _slide = platform::Tweener::instance().to(_keyboard, 0.5, {{"alpha", 0}, {"y", deviceHeight() + 50}},
                                              platform::TweenOptions().ease(platform::Easing::quartOut).group(_calls.group()).onComplete([weak] {
                                                  if (auto self = weak.lock()) self->forget();
                                              }));
    platform::Event close(CLOSE);
    dispatchEvent(close);
}

void VirtualKeyBoard::release() {
    // hide() runs first, so the close event goes out while the target is still set. Clearing the
    // field afterwards makes the next setTarget() take its full path even during the slide.
    if (_isActive) hide();
    _targetField.reset();
    _autoPopulateFunction = nullptr;
    _referenceText.clear();
}

void VirtualKeyBoard::forget() {
    _isActive = false;
    _targetField.reset();
    _autoPopulateFunction = nullptr;
    _referenceText.clear();
}

float VirtualKeyBoard::getHeight() const { return _built && _keyboard ? _keyboard->height() : 0; }

void VirtualKeyBoard::reset() {
    _referenceText.clear();
    if (auto field = _targetField.lock()) field->setText("");
}

void VirtualKeyBoard::updateTarget() {
    // The field gets the whole working text, so changes made to it elsewhere since the last
    // setTarget() are overwritten.
    if (auto field = _targetField.lock()) field->setText(_referenceText);
}

void VirtualKeyBoard::onUpdate(const std::string& key) {
    // The callback is taken first: it may point the keyboard elsewhere or hide it.
    auto call = [this](int code) {
        // Calling a copy keeps the function alive while it runs, even if it replaces or clears the
        // member.
        auto callback = _autoPopulateFunction;
        if (callback) callback(code);
    };
    if (key == "{del}") {
        _referenceText.erase(lastCharacterStart(_referenceText));
        updateTarget();
        call(BACKSPACE);
    } else if (key == "done" || key == "close") {
        // Listeners hear "close" from hide() first, then "done" or "enter"; the callback gets its
        // code last.
        hide();
        KeyBoardEvent note(key == "done" ? KeyBoardEvent::DONE : KeyBoardEvent::ENTER);
        dispatchEvent(note);
        call(ENTER);
    } else if (key == "{tab}") {
        // Types nothing: the field is written again with unchanged text, and the caller gets Next.
        updateTarget();
        call(NEXT);
    } else {
        _referenceText += key == "{space}" ? " " : key;
        updateTarget();
        call(NEXT);
    }
}

} // namespace game
