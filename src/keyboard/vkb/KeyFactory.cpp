/*
 * Picks the class by an exact match on `kind`: "D" gives a DarkKey, while a lower-case "d" or an
 * empty text gives a LightKey.
 */
#include "keyboard/vkb/KeyFactory.hpp"

#include "keyboard/vkb/keys/DarkKey.hpp"
#include "keyboard/vkb/keys/LightKey.hpp"

namespace game {

std::shared_ptr<IKey> KeyFactory::getKey(const std::string& text, int width, int height, const std::string& kind,
                                         std::shared_ptr<platform::Texture> icon) {
    if (kind == "D") return DarkKey::make(text, width, height, std::move(icon));
    return LightKey::make(text, width, height, std::move(icon));
}

} // namespace game
