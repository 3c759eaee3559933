#pragma once

#include <string>

namespace vo {

// The tutorial text of a level; the level parser always sets it, empty when the level has none.
struct TutorialItemVO {
    std::string txt = "default text";
};

} // namespace vo
