#pragma once

namespace game {

// A garage page shows this many tank groups, one column each; the XP bar above them has one mark
// for each.
inline constexpr int GARAGE_PAGE_SIZE = 5;

} // namespace game
