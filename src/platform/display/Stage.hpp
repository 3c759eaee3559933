#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"

#include <memory>
#include <vector>

namespace platform {

// The root of the display tree. It holds two layers: the battle layer below and the menu layer
// (menus, HUD, overlays) above. Hit tests visit the menu layer first, children from top to
// bottom, honouring visibility and touchability.
//
// Input arrives in stage coordinates (see StageViewport for the window mapping). Only one touch is
// tracked at a time (multitouch off).
class Stage final : public DisplayObjectContainer {
public:
    static constexpr float DESIGN_WIDTH = 760.0f;
    static constexpr float DESIGN_HEIGHT = 590.0f;

    static std::shared_ptr<Stage> make(float width = DESIGN_WIDTH, float height = DESIGN_HEIGHT);

    float stageWidth() const { return _width; }
    float stageHeight() const { return _height; }
    // Sends "resize" when the size changes.
    void setSize(float width, float height);
    // Background colour 0xRRGGBB.
    uint32_t color() const { return _color; }
    void setColor(uint32_t c) { _color = c; }

    const std::shared_ptr<Sprite>& battleLayer() const { return _battle; }
    const std::shared_ptr<Sprite>& menuLayer() const { return _menu; }

    // Sends "enterFrame" to every object on the stage that listens for it, in tree order (a parent
    // before its children, children in their order). The listening objects are taken first: an
    // object that left the stage or stopped listening meanwhile is skipped, and one that starts
    // listening or joins the stage during the frame first hears the next frame.
    void advanceFrame(double passedTime);
    // The register of objects (on a stage or not) that listen for "enterFrame", which advanceFrame
    // walks instead of the whole tree; kept by DisplayObject as its listeners change.
    static void trackEnterFrame(DisplayObject& object, bool listens);

    // Pointer input in stage coordinates.
    void touchBegan(float x, float y);
    void touchMoved(float x, float y);   // a hover when no press is held
    void touchEnded(float x, float y);
    void hover(float x, float y);
    // The pointer left the window: everything hovered gets "rollOut".
    void pointerLeft();
    bool pressed() const { return _pressed; }
    Point pointer() const { return _pointer; }

    // The object under a stage point (the stage itself when nothing else is hit).
    std::shared_ptr<DisplayObject> hitTestStage(const Point& global);
    // The object a held press began on, and the object under the pointer (or nullptr).
    std::shared_ptr<DisplayObject> pressTarget() const { return _pressTarget.lock(); }
    std::shared_ptr<DisplayObject> hoverTarget() const;
    // Whether the pointer is over an object (or a child of one) that asks for the hand cursor.
    bool wantsHandCursor() const;

    // The object holding the input focus (a text field shows it as a blinking caret), or nullptr.
    // Held weakly: a focused object that is gone leaves no focus.
    std::shared_ptr<DisplayObject> focus() const { return _focus.lock(); }
    void setFocus(const std::shared_ptr<DisplayObject>& object) { _focus = object; }

    bool isStage() const override { return true; }

private:
    Stage(float width, float height);
    void updateHover(const std::shared_ptr<DisplayObject>& under, bool buttonDown);
    void dispatchTouch(const std::shared_ptr<DisplayObject>& target, TouchPhase phase,
                       const std::shared_ptr<DisplayObject>& under);

    float _width, _height;
    uint32_t _color = 0x000000;
    std::shared_ptr<Sprite> _battle;
    std::shared_ptr<Sprite> _menu;
    bool _pressed = false;
    Point _pointer;
    Point _previous;
    std::weak_ptr<DisplayObject> _pressTarget;
    std::vector<std::weak_ptr<DisplayObject>> _hoverChain;  // innermost first
    std::weak_ptr<DisplayObject> _focus;
};

} // namespace platform
