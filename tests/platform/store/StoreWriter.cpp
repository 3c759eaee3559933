// Test helper: writes successive versions of one store until it is killed.
// Usage: store_writer DIR NAME
// Each version v holds "version": v, 100 keys all equal to v, a text made of v, and a checksum, so a
// reader can tell a complete version from a torn one. Versions are flushed as fast as the main thread
// can serialise them while the store's writer thread puts the newest on the device. Once its first
// version is on the device it prints one "." so the test knows it is inside its writing loop.
#include "platform/store/LocalStore.hpp"
#include "StoreVersion.hpp"

#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_writer DIR NAME\n");
        return 2;
    }
    platform::LocalStore store(argv[1]);
    const std::string name = argv[2];
    platform::StoreValue& data = store.open(name);
    long long version = data.contains("version") && data["version"].is_number_integer()
                            ? data["version"].get<long long>()
                            : 0;
    for (int i = 0; i < 1000000; ++i) {
        ++version;
        data = brumtest::storeVersion(version);
        if (!store.flush(name)) return 1;
        if (i == 0) {
            if (!store.drain(name)) return 1;
            (void)!::write(1, ".", 1);
        }
    }
    return 0;
}
