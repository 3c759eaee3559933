#pragma once

#include "keyboard/vkb/IKey.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Subscription.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Shape;
class Sprite;
class Texture;
} // namespace platform

namespace game {

// The look and feel both kinds of key share: a width x height face with corners curved by a
// 5 x 5 ellipse and a vertical grey gradient (`top` to `bottom`); the text as a 30 px white
// label in the display face with a 1 px black inner shadow at 45 degrees, centred and unscaled by
// the device, or the icon centred instead; a hand pointer; under the pointer a 0.1 s tween to
// contrast 1.1 and brightness 1.3, and back when it leaves. The label takes no presses of its own.
class KeyFace : public IKey {
public:
    static constexpr float LABEL_SIZE = 30;
    static constexpr const char* LABEL_FONT = "BrumvaleDisplay";

    std::shared_ptr<platform::Shape> bg;
    // The label (its shadow and its face), or the icon.
    std::shared_ptr<platform::Sprite> label;

protected:
    KeyFace() = default;
    void build(const std::string& text, int width, int height, uint32_t top, uint32_t bottom,
               std::shared_ptr<platform::Texture> icon);

private:
    std::vector<platform::Subscription> _listeners;
    platform::CallScope _calls;
};

} // namespace game
