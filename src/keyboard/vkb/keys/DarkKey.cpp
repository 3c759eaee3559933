/*
 * Makes a key in two steps, since KeyFace::build calls shared_from_this() and so needs an owning
 * shared_ptr first.
 */
#include "keyboard/vkb/keys/DarkKey.hpp"

namespace game {

std::shared_ptr<DarkKey> DarkKey::make(const std::string& text, int width, int height,
                                      std::shared_ptr<platform::Texture> icon) {
    auto key = std::shared_ptr<DarkKey>(new DarkKey());
    key->build(text, width, height, TOP, BOTTOM, std::move(icon));
    return key;
}

} // namespace game
