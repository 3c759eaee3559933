#pragma once

#include "platform/core/Event.hpp"

#include <optional>
#include <string>

namespace game {

// Menu navigation. Bubbles unless the sender says otherwise. Some constants are event types, some
// option values.
class MenuEvents final : public platform::Event {
public:
    static inline const std::string MENUEVENT = "menuEvent";
    static inline const std::string PLAY = "play";
    static inline const std::string MULTIPLAYER = "multiplayer";
    static inline const std::string OPTIONS = "options";
    static inline const std::string TUNING = "tuning";
    static inline const std::string SHOP = "shop";
    static inline const std::string LEADERBOARD = "leaderboard";
    static inline const std::string HELP = "help";
    static inline const std::string NEXT = "next";
    static inline const std::string TOP_OFF = "topOff";
    static inline const std::string BACK = "back";

    // `option` is none for the navigation bar's events and "" for the map screens'.
    MenuEvents(std::string type, std::optional<std::string> option, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles), _option(std::move(option)), _cancelable(cancelable) {}

    const std::optional<std::string>& option() const { return _option; }
    bool cancelable() const { return _cancelable; }

    // A fresh event with the same type, option, bubbles and cancelable.
    MenuEvents clone() const { return MenuEvents(type(), _option, bubbles(), _cancelable); }

    // [MenuEvent type="next" option=null bubbles=true cancelable=false eventPhase=0]
    std::string toString() const {
        return "[MenuEvent type=\"" + type() + "\" option=" + (_option ? "\"" + *_option + "\"" : "null") +
               " bubbles=" + (bubbles() ? "true" : "false") + " cancelable=" + (_cancelable ? "true" : "false") +
               " eventPhase=" + std::to_string(static_cast<int>(eventPhase())) + "]";
    }

private:
    std::optional<std::string> _option;
    bool _cancelable;
};

} // namespace game
