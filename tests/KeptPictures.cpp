#include "platform/display/PictureStore.hpp"

#include <cstddef>

// The tests of this process boot the game, a battle or an asset manager again and again: the
// pictures they decode are kept in the process's store, so each file is inflated once per process
// rather than at every boot. The bound holds every full-size atlas page (about 221 MiB); the
// double-size ones of the large-screen tests push the least recently used out.
namespace {
constexpr std::size_t KEPT_PICTURE_BYTES = std::size_t{256} << 20;
const bool picturesKept = [] {
    platform::PictureStore::instance().setKeptBytes(KEPT_PICTURE_BYTES);
    return true;
}();
}  // namespace
