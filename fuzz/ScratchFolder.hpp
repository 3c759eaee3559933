#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// A folder of this process's own for the targets that work on files: created on first use in the
// temporary folder (TMPDIR; scripts/fuzz points it at memory, since the stores sync every write),
// emptied by clear() before each input and removed when the process ends normally.
class ScratchFolder {
public:
    static const std::filesystem::path& path();
    // Removes everything inside the folder.
    static void clear();

    static void write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);
    // The bytes of a file; empty, with `found` set false, when it cannot be read.
    static std::string read(const std::filesystem::path& file, bool* found = nullptr);
};
