/*
 * Holds the key layouts as data and builds the visible panel from one of them. build() throws away
 * the old keys, sizes new ones by the device's scales, centres each row and draws the black
 * background to fit. A click on a key is put off for a moment and then reaches handlEvent(), which
 * either switches the layout, and so builds again, or dispatches an UPDATE event with the key's
 * text. All layouts share `currentType`, which a build without a name reuses.
 */
#include "keyboard/vkb/KeyBoardUI.hpp"

#include "keyboard/vkb/KeyBoardEvent.hpp"
#include "keyboard/vkb/KeyFactory.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/vector/Shape.hpp"

#include <cmath>

namespace game {

namespace {

using KeyRecord = KeyBoardUI::KeyRecord;
using Row = KeyBoardUI::Row;
using Layout = KeyBoardUI::Layout;

constexpr int n_w = KeyBoardUI::n_w, n_h = KeyBoardUI::n_h;

// Light character keys of the usual size, one per text.
Row chars(std::initializer_list<const char*> texts) {
    Row row;
    for (const char* t : texts) row.push_back({t, n_w, n_h, "L"});
    return row;
}

// Lets a mixed row be written as a sum of its parts, in order from left to right; `a` is a copy,
// so no operand changes.
Row operator+(Row a, const Row& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Row one(const std::string& c, int w, int h, const std::string& t) { return Row{{c, w, h, t}}; }

// The letter and symbol layouts end in this row and differ only in the key that switches the
// layout and in the character beside it.
Row bottomRow(const std::string& layoutKey, const std::string& left) {
    return one(layoutKey, KeyBoardUI::abc_w, KeyBoardUI::abc_h, "D") + one(left, n_w, n_h, "D") +
           one("{space}", KeyBoardUI::space_w, KeyBoardUI::space_h, "D") + one(".", n_w, n_h, "D") +
           one("done", KeyBoardUI::enter_w, KeyBoardUI::enter_h, "D");
}

Layout letters(bool upper) {
    // Only character keys go through here. Upper-casing a command would turn "{shift}" into
    // "{SHIFT}", which neither iconOf() nor handlEvent() would recognise.
    auto up = [upper](Row row) {
        if (upper)
            for (auto& k : row)
                for (auto& ch : k.c) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        return row;
    };
    return {
        up(chars({"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"})),
        up(chars({"a", "s", "d", "f", "g", "h", "j", "k", "l"})),
        one("{shift}", KeyBoardUI::shift_w, KeyBoardUI::shift_h, "D") + up(chars({"z", "x", "c", "v", "b", "n", "m"})) +
            one("{del}", KeyBoardUI::del_w, KeyBoardUI::del_h, "D"),
        bottomRow("?123", "/"),
    };
}

std::map<std::string, Layout> makeLayouts() {
    std::map<std::string, Layout> all;
    all[KeyBoardTypes::ALPHANUM_UPPER] = {
        chars({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}),
        chars({"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"}),
        chars({"A", "S", "D", "F", "G", "H", "J", "K", "L"}),
        one("{del}", KeyBoardUI::del_w, KeyBoardUI::del_h, "D") + chars({"Z", "X", "C", "V", "B", "N", "M"}) +
            one("done", KeyBoardUI::enter_w, KeyBoardUI::enter_h, "D"),
    };
    all[KeyBoardTypes::NUMERIC] = {
        chars({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}),
        chars({"@", "#", "$", "%", "*", "-", "+", "(", ")"}),
        one("{tab}", KeyBoardUI::tab_w, KeyBoardUI::tab_h, "D") + chars({"!", "\"", "'", ":", ";", ",", "?"}) +
            one("{del}", KeyBoardUI::del_w, KeyBoardUI::del_h, "D"),
        bottomRow("ABC", "/"),
    };
    // The number pad's last row has two wide keys instead of three digits, so it is put together
    // apart from padRow.
    Row pad5 = one("{del}", 150, 60, "D") + one("done", KeyBoardUI::enter_w, KeyBoardUI::enter_h, "D");
    auto padRow = [](std::initializer_list<const char*> texts) {
        Row row;
        for (const char* t : texts) row.push_back({t, KeyBoardUI::num_w, KeyBoardUI::num_h, "L"});
        return row;
    };
    all[KeyBoardTypes::NUMBER_PAD] = {padRow({"1", "2", "3"}), padRow({"4", "5", "6"}), padRow({"7", "8", "9"}),
                                      padRow({"*", "0", "#"}), pad5};
    all[KeyBoardTypes::NUMERIC_ALT] = {
        chars({"~", "`", "|", "\u2022", "\u221A", "\u03C0", "\u00F7", "x", "{", "}"}),
        one("{tab}", KeyBoardUI::tab_w, KeyBoardUI::tab_h, "D") +
            chars({"\u20A4", "#", "\u20AC", "\u00B0", "^", "_", "=", "[", "]"}),
        one("ALT", KeyBoardUI::alt_w, KeyBoardUI::alt_h, "D") +
            chars({"\u2122", "\u00AE", "\u00A9", "\u00B6", "/", "<", ">"}) + one("{del}", KeyBoardUI::del_w, KeyBoardUI::del_h, "D"),
        bottomRow("ABC", ","),
    };
    all[KeyBoardTypes::ALPHABETS_LOWER] = letters(false);
    all[KeyBoardTypes::ALPHABETS_UPPER] = letters(true);
    return all;
}

} // namespace

const std::map<std::string, Layout>& KeyBoardUI::allLayouts() {
    // Built once on the first call; each panel copies the table in init().
    static const std::map<std::string, Layout> all = makeLayouts();
    return all;
}

std::shared_ptr<KeyBoardUI> KeyBoardUI::make() {
    auto ui = std::shared_ptr<KeyBoardUI>(new KeyBoardUI());
    // init() calls shared_from_this(), which works only once `ui` owns the object, so it cannot be
    // part of the constructor.
    ui->init();
    return ui;
}

// Drops a key press that is still waiting to be handled.
KeyBoardUI::~KeyBoardUI() { timeout_id.cancel(); }

void KeyBoardUI::init() {
    setName("KeyBoardUI");
    layouts = allLayouts();
    bg = platform::Shape::make();
    bg->setName("bg");
    addChild(bg);
    std::weak_ptr<KeyBoardUI> weak = std::static_pointer_cast<KeyBoardUI>(shared_from_this());
    _added = addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, [weak](platform::Event& e) {
        auto self = weak.lock();
        // Only the panel's own arrival counts. build() adds children itself, and acting on an
        // event of theirs would start another build from inside the first.
        if (self && e.target() == self.get()) self->build();
    });
}

void KeyBoardUI::takeIcons() {
    // The keyboard is made at start-up, before the packaged art is loaded: the icons are taken at
    // the first build that finds them.
    auto& assets = platform::AssetManager::instance();
    // A texture found once is kept; a missing one leaves the icon null and is looked for again at
    // the next build.
    auto take = [&assets](std::shared_ptr<platform::Texture>& icon, const char* name) {
        if (!icon && assets.hasTexture(name)) icon = assets.getTexture(name);
    };
    take(shift_icon, "KeyBoardUI_shift_icon");
    take(delete_icon, "KeyBoardUI_delete_icon");
    take(space_icon, "KeyBoardUI_space_icon");
    take(tab_icon, "KeyBoardUI_tab_icon");
}

std::shared_ptr<platform::Texture> KeyBoardUI::iconOf(const std::string& text) const {
    if (text == "{del}") return delete_icon;
    if (text == "{shift}") return shift_icon;
    if (text == "{space}") return space_icon;
    if (text == "{tab}") return tab_icon;
    // Character keys and text commands such as "done" have no icon, so the factory is given null
    // for them.
    return nullptr;
}

void KeyBoardUI::build(const std::optional<std::string>& layout) {
    // A press waiting from the old keys is dropped, so it cannot act on the new layout.
    timeout_id.cancel();
    takeIcons();
    // A missing or unknown name leaves the current layout in place and just rebuilds it.
    if (layout && layouts.count(*layout)) currentType = *layout;
    if (keyholder) keyholder->removeFromParent();
    // The listeners belong to the keys being replaced, so they go along with the old holder.
    _keyListeners.clear();
    _rows.clear();
    keyholder = platform::Sprite::make();
    keyholder->setName("keyholder");
    // Without a source all measures are 0, and the keys come out with no size until a later build
    // has one.
    const DeviceSize device = _deviceSize ? _deviceSize() : DeviceSize{};
    const float sx = float(device.scaleX), sy = float(device.scaleY);
    const float deviceWidth = float(device.width);
    std::weak_ptr<KeyBoardUI> weak = std::static_pointer_cast<KeyBoardUI>(shared_from_this());
    float rowY = 0;
    float bottom = 0;
    int index = 0;
    for (const Row& records : layouts[currentType]) {
        auto row = platform::Sprite::make();
        row->setName("row" + std::to_string(++index));
        std::vector<std::shared_ptr<IKey>> keys;
        float x = 0;
        float lastHeight = 0;
        for (const KeyRecord& r : records) {
            // Sizes are cut to whole pixels: at a scale of 1.25 the 150 by 60 delete key of the
            // number pad becomes 187 by 75.
            const int w = int(std::floor(r.w * sx));
            const int h = int(std::floor(r.h * sy));
            auto key = KeyFactory::getKey(r.c, w, h, r.t, iconOf(r.c));
            key->setPosition(x, 0);
            // The gap is added unscaled, and after the last key too; the row's width takes that
            // one off again below.
            x += float(w) + KEY_GAP;
            // The last key sets the row's height, so it has to be as tall as its neighbours; a
            // taller key before it would reach into the next row.
            lastHeight = float(h);
            row->addChild(key);
            std::weak_ptr<IKey> pressed = key;
            _keyListeners.push_back(key->addEventListener(platform::TouchEvent::CLICK, [weak, pressed](platform::Event&) {
                auto self = weak.lock();
                auto k = pressed.lock();
                if (!self || !k) return;
                // The text is copied because a rebuild may remove the key before the delayed call
                // runs.
                const std::string letter = k->letter;
                std::weak_ptr<KeyBoardUI> again = self;
                // One press waits at a time; another one before the call has run takes its place.
                self->timeout_id.cancel();
                // Handling is put off until this listener has returned. A layout key leads to
                // build(), which clears `_keyListeners` and would destroy the listener while it is
                // still running.
                self->timeout_id = platform::Juggler::main().delayCall(
                    [again, letter] {
                        if (auto ui = again.lock()) ui->handlEvent(letter);
                    },
                    0.001, platform::CallOptions(again, self->_calls.group()));
            }));
            keys.push_back(key);
        }
        const float rowWidth = records.empty() ? 0 : x - KEY_GAP;
        // Centres the row: on a 1000 wide device a 400 wide row starts at 300.
        row->setPosition(deviceWidth / 2 - rowWidth / 2, rowY);
        // Taken before the gap is added, so after the loop it is the lower edge of the last row.
        bottom = rowY + lastHeight;
        rowY = bottom + KEY_GAP;
        keyholder->addChild(row);
        _rows.push_back(std::move(keys));
    }
    // Added after the background, so the keys lie on top of it.
    addChild(keyholder);
    auto& g = bg->graphics();
    g.clear();
    g.beginFill(0x000000);
    // Spans the full device width from the first row to BAND_BELOW under the last, so the panel
    // has a solid back behind its keys and gaps.
    g.drawRect(0, 0, deviceWidth, bottom + BAND_BELOW);
    g.endFill();
}

std::vector<std::shared_ptr<platform::Sprite>> KeyBoardUI::rowHolders() const {
    std::vector<std::shared_ptr<platform::Sprite>> rows;
    if (!keyholder) return rows;
    // Rows come in the order they were built, top to bottom; before the first build the list is
    // empty.
    for (const auto& child : keyholder->children())
        if (auto row = std::dynamic_pointer_cast<platform::Sprite>(child)) rows.push_back(row);
    return rows;
}

std::shared_ptr<IKey> KeyBoardUI::keyOf(const std::string& text) const {
    // Searches from the top row down and gives the first match. The text must be exact, including
    // case: "q" is not found while the upper-case letters are shown. The next build replaces the
    // key returned.
    for (const auto& row : _rows)
        for (const auto& key : row)
            if (key->letter == text) return key;
    return nullptr;
}

void KeyBoardUI::changeLayout(const std::string& key) {
    if (key == "?123") build(KeyBoardTypes::NUMERIC);
    else if (key == "ALT") build(KeyBoardTypes::NUMERIC_ALT);
    else if (key == "ABC") build(KeyBoardTypes::ALPHABETS_LOWER);
    else if (key == "{shift}")
        build(currentType == KeyBoardTypes::ALPHABETS_LOWER ? KeyBoardTypes::ALPHABETS_UPPER : KeyBoardTypes::ALPHABETS_LOWER);
}

void KeyBoardUI::handlEvent(const std::string& letter) {
    // Layout keys are handled inside the panel and never reach the text. Everything else, commands
    // such as "{del}" and "done" included, goes out unchanged for the listener to interpret.
    if (letter == "?123" || letter == "ALT" || letter == "ABC" || letter == "{shift}") {
        changeLayout(letter);
        return;
    }
    KeyBoardEvent event(KeyBoardEvent::UPDATE, false, false, letter);
    dispatchEvent(event);
}

} // namespace game
