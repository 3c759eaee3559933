#pragma once

#include "keyboard/vkb/keys/KeyFace.hpp"

namespace game {

// A key in the light greys: the keys that type.
class LightKey final : public KeyFace {
public:
    static constexpr uint32_t TOP = 0x9A9A9A;
    static constexpr uint32_t BOTTOM = 0x5E5E5E;

    static std::shared_ptr<LightKey> make(const std::string& text, int width, int height,
                                        std::shared_ptr<platform::Texture> icon = nullptr);

private:
    LightKey() = default;
};

} // namespace game
