#pragma once

#include <map>
#include <string>

namespace game {

// Templates of the social posts, one per action type, read from the share-texts document.
class FacebookPost {
public:
    struct Template {
        std::string type, message, picture, name, caption;
    };

    // Builds the templates from the document ConfigLoader holds, once; logs
    // "fb texts should be parsed". Does nothing when they exist or the document is missing.
    static void parse();
    static const std::map<std::string, Template>& templates();
    static void reset();
};

} // namespace game
