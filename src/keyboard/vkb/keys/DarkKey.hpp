#pragma once

#include "keyboard/vkb/keys/KeyFace.hpp"

namespace game {

// A key in the dark greys: the command keys, darker than the light ones.
class DarkKey final : public KeyFace {
public:
    static constexpr uint32_t TOP = 0x5A5A5A;
    static constexpr uint32_t BOTTOM = 0x262626;

    static std::shared_ptr<DarkKey> make(const std::string& text, int width, int height,
                                        std::shared_ptr<platform::Texture> icon = nullptr);

private:
    DarkKey() = default;
};

} // namespace game
