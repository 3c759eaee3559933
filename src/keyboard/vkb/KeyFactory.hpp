#pragma once

#include "keyboard/vkb/IKey.hpp"

#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace game {

// Makes the keys of the panel: a dark key for kind "D", a light key for anything else.
class KeyFactory final {
public:
    static std::shared_ptr<IKey> getKey(const std::string& text, int width, int height, const std::string& kind = "L",
                                        std::shared_ptr<platform::Texture> icon = nullptr);
};

} // namespace game
