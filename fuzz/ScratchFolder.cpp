/*
 * Backs the file-based targets with one static Folder object: its constructor makes the directory,
 * its destructor removes it, and clear() empties it while path() stays valid.
 */
#include "fuzz/ScratchFolder.hpp"

#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path path;
    Folder() {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = "/tmp";
        path = base / ("brum-fuzz-" + std::to_string(::getpid()));
        // An aborted process skips the destructor, so a folder left under a reused process id is
        // removed first.
        fs::remove_all(path, ec);
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        // The error_code form does not throw on a failed removal; an exception leaving a
        // destructor would end the process.
        fs::remove_all(path, ec);
    }
};

} // namespace

const fs::path& ScratchFolder::path() {
    static Folder folder;
    return folder.path;
}

void ScratchFolder::clear() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path(), ec)) fs::remove_all(entry.path(), ec);
}

void ScratchFolder::write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ScratchFolder::read(const fs::path& file, bool* found) {
    std::ifstream in(file, std::ios::binary);
    // Taken from the open alone, so an existing empty file gives true and an empty string.
    if (found) *found = static_cast<bool>(in);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
