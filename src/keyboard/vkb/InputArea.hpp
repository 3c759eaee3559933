#pragma once

#include "platform/display/Sprite.hpp"

#include <memory>

namespace platform {
class Shape;
class TextField;
} // namespace platform

namespace game {

// A small input panel a caller may place over the keyboard: a caption, a field and their
// backgrounds. The keyboard keeps a slot for one; the game itself makes none.
class InputArea final : public platform::Sprite {
public:
    static std::shared_ptr<InputArea> make();

    // Sets the background to the width, the field's background to the width less 20 and the
    // field to that less 20.
    void setAreaWidth(float width);

    std::shared_ptr<platform::TextField> fieldName;
    std::shared_ptr<platform::TextField> targetField;

private:
    InputArea() = default;
    void build();
    void drawBackgrounds();

    std::shared_ptr<platform::Shape> _bg, _fieldBg;
    float _width = 100;
};

} // namespace game
