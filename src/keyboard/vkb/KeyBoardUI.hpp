#pragma once

#include "keyboard/DeviceSize.hpp"
#include "keyboard/vkb/IKey.hpp"
#include "keyboard/vkb/KeyBoardTypes.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Shape;
class Texture;
} // namespace platform

namespace game {

class InputArea;

// The key panel: a black band `bg` under the rows of keys `keyholder`, in device pixels.
//
// - `build(layout)` makes every key anew: each key is its design size times the device size's
//   scaleX and scaleY (`setDeviceSize`), cut to whole pixels; keys stand 10 px apart and rows 10 px
//   apart (the gaps do not scale); each row is centred on the device width (a row wider than the
//   screen loses equal parts at both ends); `bg` is the device width wide and 40 px taller than the rows. A name that is
//   no layout keeps the current one. A rebuild drops a press still waiting.
// - A click on a key is one key press: its `letter` is acted on 1 ms later, so that the key has
//   finished with its own press before a layout key rebuilds the panel. Layout keys ("?123", "ALT",
//   "ABC", "{shift}") rebuild the panel in place; every other key is sent as "update" with the key's
//   text (KeyBoardEvent).
// - The panel rebuilds itself each time it is put on the stage.
class KeyBoardUI final : public platform::Sprite {
public:
    // One key of a layout: its text, design width and height, and kind ("L" light, "D" dark).
    struct KeyRecord {
        std::string c;
        int w;
        int h;
        std::string t;
    };
    using Row = std::vector<KeyRecord>;
    using Layout = std::vector<Row>;

    static constexpr int n_w = 70, n_h = 60;
    static constexpr int del_w = 80, del_h = 60;
    static constexpr int space_w = 315, space_h = 60;
    static constexpr int enter_w = 150, enter_h = 60;
    static constexpr int shift_w = 80, shift_h = 60;
    static constexpr int alt_w = 80, alt_h = 60;
    static constexpr int tab_w = 80, tab_h = 60;
    static constexpr int abc_w = 100, abc_h = 60;
    static constexpr int num_w = 100, num_h = 50;
    // Gaps between keys and between rows, in device pixels; the band reaches this far below.
    static constexpr float KEY_GAP = 10;
    static constexpr float BAND_BELOW = 40;

    static std::shared_ptr<KeyBoardUI> make();
    ~KeyBoardUI() override;

    // The six layouts by name.
    static const std::map<std::string, Layout>& allLayouts();

    void build(const std::optional<std::string>& layout = std::nullopt);
    // Where the device size comes from; read at every build (none: a size of 0).
    void setDeviceSize(DeviceSizeSource source) { _deviceSize = std::move(source); }
    const std::string& getCurrentType() const { return currentType; }
    // The keys as built, row by row.
    const std::vector<std::vector<std::shared_ptr<IKey>>>& keyRows() const { return _rows; }
    // The row containers, top first.
    std::vector<std::shared_ptr<platform::Sprite>> rowHolders() const;
    // The key showing that text in the current build, or nullptr.
    std::shared_ptr<IKey> keyOf(const std::string& text) const;

    std::string currentType = KeyBoardTypes::ALPHANUM_UPPER;
    std::shared_ptr<platform::Sprite> keyholder;
    std::shared_ptr<InputArea> inputArea;
    platform::CallHandle timeout_id;
    std::shared_ptr<platform::Texture> shift_icon, delete_icon, space_icon, tab_icon;
    std::map<std::string, Layout> layouts;
    std::shared_ptr<platform::Shape> bg;

private:
    KeyBoardUI() = default;
    void init();
    void changeLayout(const std::string& key);
    void handlEvent(const std::string& letter);
    void takeIcons();
    std::shared_ptr<platform::Texture> iconOf(const std::string& text) const;

    std::vector<std::vector<std::shared_ptr<IKey>>> _rows;
    std::vector<platform::Subscription> _keyListeners;
    platform::CallScope _calls;
    platform::Subscription _added;
    DeviceSizeSource _deviceSize;
};

} // namespace game
