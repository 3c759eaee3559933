#pragma once

#include "platform/sound/Sound.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The packaged sound library: a folder holding one WAV per sound and the manifest "Sounds.json":
//
//   { "library": "Sounds", "version": 1,
//     "sounds": [ { "name": "Sfx_Menu_Click_01", "file": "Sfx_Menu_Click_01.wav", "bytes": 5336,
//                   "lengthMs": 60.0, "loop": false, "rate": 44100, "channels": 1,
//                   "hash": "..." }, ... ] }
//
// `bytes` is the file's size (loading progress), `loop` marks sounds made to repeat seamlessly,
// `rate` and `channels` give the WAV's format (1 or 2 channels; 0 for a rate means unstated) and
// `hash` identifies the recipe the file was made from (the synthesiser uses it to skip unchanged
// sounds). Sounds are answered by name, the name being the class name the game asks for.
class SoundLibrary final {
public:
    static constexpr const char* MANIFEST = "Sounds.json";
    static constexpr const char* LIBRARY_NAME = "Sounds";

    struct Entry {
        std::string name;
        std::string file;
        uint64_t bytes = 0;
        double lengthMs = 0;
        bool loop = false;
        int rate = 0;
        int channels = 1;
        std::string hash;
    };

    // progress(bytesLoaded, bytesTotal), called after each file.
    using Progress = std::function<void(uint64_t, uint64_t)>;

    // Loads every sound of the library in `dir`. Throws SoundLibraryError naming the file on a
    // missing folder, a missing or malformed manifest, a missing or damaged WAV, or a WAV whose
    // size differs from the manifest.
    static std::shared_ptr<SoundLibrary> load(const std::string& dir, const Progress& progress = {});
    // Reads only the manifest; throws SoundLibraryError like load().
    static std::vector<Entry> readManifest(const std::string& dir);

    bool has(const std::string& name) const { return _sounds.count(name) != 0; }
    // nullptr when the library has no sound of that name.
    std::shared_ptr<Sound> getSound(const std::string& name) const;
    // Sorted names of every sound.
    std::vector<std::string> names() const;
    std::size_t size() const { return _sounds.size(); }
    const std::vector<Entry>& entries() const { return _entries; }
    uint64_t totalBytes() const;
    const std::string& dir() const { return _dir; }

private:
    SoundLibrary() = default;

    std::string _dir;
    std::vector<Entry> _entries;
    std::map<std::string, std::shared_ptr<Sound>> _sounds;
};

} // namespace platform
