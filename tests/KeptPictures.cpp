#include "platform/display/PictureStore.hpp"

#include <cstddef>

// The tests of this process boot the game, a battle or an asset manager again and again: the
// pictures they decode are kept in the process's store, so each file is inflated once per process
// rather than at every boot. The bound holds every atlas page of both sizes (about 214 MiB at full
// size and 839 MiB at double size), so a test that boots at several screen sizes decodes each once.
namespace {
constexpr std::size_t KEPT_PICTURE_BYTES = std::size_t{1088} << 20;
const bool picturesKept = [] {
    platform::PictureStore::instance().setKeptBytes(KEPT_PICTURE_BYTES);
    return true;
}();
}  // namespace
