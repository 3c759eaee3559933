/*
 * Loads a folder of sounds described by a JSON manifest. The whole manifest is checked before any
 * sound file is opened, then each file's size is compared and its format read. The first problem
 * throws and no library is returned, so a caller never gets a partly filled one. Samples stay on
 * disk until a sound needs them.
 */
#include "platform/sound/SoundLibrary.hpp"

#include "platform/sound/SoundLibraryError.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace platform {
namespace fs = std::filesystem;

namespace {

// The name is joined to the library folder, so separators and the two dot names are refused to
// keep it a direct child of that folder.
bool plainFileName(const std::string& f) {
    return !f.empty() && f.find('/') == std::string::npos && f.find('\\') == std::string::npos && f != "." &&
           f != "..";
}

} // namespace

std::vector<SoundLibrary::Entry> SoundLibrary::readManifest(const std::string& dir) {
    if (!fs::is_directory(dir)) throw SoundLibraryError("sound library: no folder " + dir);
    const std::string path = (fs::path(dir) / MANIFEST).string();
    std::ifstream in(path);
    if (!in) throw SoundLibraryError("sound library: cannot open " + path);
    nlohmann::json doc;
    try {
        in >> doc;
    } catch (const std::exception& e) {
        throw SoundLibraryError("sound library: " + path + " is not valid JSON (" + e.what() + ")");
    }
    std::vector<Entry> entries;
    std::set<std::string> seen;
    try {
        if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array()) {
            throw SoundLibraryError("sound library: " + path + " has no \"sounds\" list");
        }
        for (const auto& item : doc["sounds"]) {
            Entry e;
            // at() throws when a key is missing, which makes name, file and bytes required; the
            // catch below turns that into a library error. The value() fields fall back to a
            // default when absent, but still throw on a wrong type.
            e.name = item.at("name").get<std::string>();
            e.file = item.at("file").get<std::string>();
            e.bytes = item.at("bytes").get<uint64_t>();
            e.lengthMs = item.value("lengthMs", 0.0);
            e.loop = item.value("loop", false);
            e.rate = item.value("rate", 0);
            e.channels = item.value("channels", 1);
            e.hash = item.value("hash", std::string());
            if (e.name.empty()) throw SoundLibraryError("sound library: " + path + " has a sound without a name");
            if (!plainFileName(e.file)) {
                throw SoundLibraryError("sound library: " + path + ": bad file name for " + e.name);
            }
            // insert() reports false for a name already seen. Without this check the later entry
            // would replace the earlier one in the map filled by load().
            if (!seen.insert(e.name).second) {
                throw SoundLibraryError("sound library: " + path + " lists " + e.name + " twice");
            }
            entries.push_back(std::move(e));
        }
    } catch (const nlohmann::json::exception& ex) {
        throw SoundLibraryError("sound library: " + path + ": malformed entry (" + ex.what() + ")");
    }
    return entries;
}

std::shared_ptr<SoundLibrary> SoundLibrary::load(const std::string& dir, const Progress& progress) {
    std::shared_ptr<SoundLibrary> lib(new SoundLibrary());
    lib->_dir = dir;
    lib->_entries = readManifest(dir);
    const uint64_t total = lib->totalBytes();
    uint64_t loaded = 0;
    for (const auto& e : lib->_entries) {
        const std::string path = (fs::path(dir) / e.file).string();
        std::error_code ec;
        // The error_code form does not throw for a missing file, so the message can name the sound
        // as well as the path.
        const auto size = fs::file_size(path, ec);
        if (ec) throw SoundLibraryError("sound library: missing " + path + " (" + e.name + ")");
        if (size != e.bytes) {
            throw SoundLibraryError("sound library: " + path + " has " + std::to_string(size) +
                                    " bytes, the manifest says " + std::to_string(e.bytes));
        }
        try {
            lib->_sounds[e.name] = Sound::loadWav(path, e.name);
        } catch (const std::exception& ex) {
            throw SoundLibraryError(std::string("sound library: ") + ex.what());
        }
        // Progress counts manifest bytes, which by now equal the real file size. Files of 300 and
        // 700 bytes report (300, 1000) and then (1000, 1000); an empty manifest reports nothing.
        loaded += e.bytes;
        if (progress) progress(loaded, total);
    }
    return lib;
}

// An unknown name gives nullptr rather than an error, so callers must check before playing.
std::shared_ptr<Sound> SoundLibrary::getSound(const std::string& name) const {
    auto it = _sounds.find(name);
    return it == _sounds.end() ? nullptr : it->second;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, sound] : _sounds) out.push_back(name);
    return out;
}

uint64_t SoundLibrary::totalBytes() const {
    uint64_t total = 0;
    for (const auto& e : _entries) total += e.bytes;
    return total;
}

} // namespace platform
