#pragma once

#include <string>

namespace game {

// One template of the social posts, as the share-texts document gives it.
struct FacebookVO {
    std::string type;
    std::string message;
    std::string caption;
    std::string picture;
    std::string name;
};

} // namespace game
