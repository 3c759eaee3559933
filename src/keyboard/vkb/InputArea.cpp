/*
 * Builds a caption and a wrapping text field over two drawn backgrounds, and redraws those
 * whenever the width changes. make() calls build() before handing the area out, so setAreaWidth()
 * can rely on all children existing.
 */
#include "keyboard/vkb/InputArea.hpp"

#include "platform/text/TextField.hpp"
#include "platform/vector/Shape.hpp"

namespace game {

std::shared_ptr<InputArea> InputArea::make() {
    auto area = std::shared_ptr<InputArea>(new InputArea());
    area->build();
    return area;
}

void InputArea::build() {
    _bg = platform::Shape::make();
    _fieldBg = platform::Shape::make();
    // Backgrounds are added before the texts so that they lie behind them.
    addChild(_bg);
    addChild(_fieldBg);
    fieldName = platform::TextField::make(200, 26, "Input Field Name", "BrumvaleDisplay", 20, 0x000000);
    fieldName->setPosition(10, 10);
    targetField = platform::TextField::make(70, 80, "Input Field", "BrumvaleDisplay", 20, 0x000000);
    targetField->setWordWrap(true);
    targetField->setPosition(20, 100);
    addChild(fieldName);
    addChild(targetField);
    drawBackgrounds();
}

void InputArea::setAreaWidth(float width) {
    _width = width;
    drawBackgrounds();
    // At width 300 the text field is 260 wide inside a 280 wide background; widths under 40 give
    // 0, not a negative size. The height is left as it was.
    targetField->setSize(std::max(0.0f, width - 40), targetField->fieldHeight());
}

void InputArea::drawBackgrounds() {
    auto& g = _bg->graphics();
    g.clear();
    g.beginGradientFill(platform::GradientFill::Direction::Vertical, 0xFFFFFF, 0xD8D8D8);
    g.drawRect(0, 0, _width, 200);
    g.endFill();
    g.beginFill(0x555555);
    g.drawRect(0, 0, _width, 1);
    g.endFill();
    auto& f = _fieldBg->graphics();
    f.clear();
    // A soft inner shadow along the top of the white field.
    f.beginGradientFill(platform::GradientFill::Direction::Vertical, 0xC8C8C8, 0xFFFFFF);
    // The shadow covers 90 to 94, and the white field starts right where it ends.
    f.drawRect(10, 90, std::max(0.0f, _width - 20), 4);
    f.endFill();
    f.beginFill(0xFFFFFF);
    f.drawRect(10, 94, std::max(0.0f, _width - 20), 96);
    f.endFill();
}

} // namespace game
