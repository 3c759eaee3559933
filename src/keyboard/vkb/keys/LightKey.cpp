/*
 * Calls new directly because make_shared cannot reach the private constructor; build waits until a
 * shared_ptr owns the key.
 */
#include "keyboard/vkb/keys/LightKey.hpp"

namespace game {

std::shared_ptr<LightKey> LightKey::make(const std::string& text, int width, int height,
                                      std::shared_ptr<platform::Texture> icon) {
    auto key = std::shared_ptr<LightKey>(new LightKey());
    key->build(text, width, height, TOP, BOTTOM, std::move(icon));
    return key;
}

} // namespace game
