#pragma once

#include <string>
#include <vector>

namespace cfg {

// The order in which the long-lived parts of the game come up.
class BootManager final {
public:
    // The screen systems, then the six stores of the player record (all initialised, then all
    // loaded), then one save.
    static void core();
    // The twelve part-set lists, then the release of the XML documents start-up has consumed.
    static void parts();

    // The documents `parts` takes out of the asset manager, in that order.
    static const std::vector<std::string>& releasedDocuments();
};

} // namespace cfg
