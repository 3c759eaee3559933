#pragma once

#include "keyboard/interfaces/IDisplayObject.hpp"
#include "platform/display/Sprite.hpp"

#include <string>

namespace game {

// A key of the on-screen keyboard. The panel uses only its position, its width and its press
// notification ("click"), and reads `letter` when it is pressed.
class IKey : public platform::Sprite {
public:
    ~IKey() override = default;

    // The key's text: the character it types, or a command ("{del}", "done", ...).
    std::string letter;

protected:
    IKey() = default;
};

} // namespace game
