#pragma once

#include "vo/LevelVO.hpp"

#include "cfg/loaders/ConfigLoader.hpp"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class SoundLibrary;
}

namespace cfg {

// Turns the level data document into the level list.
class CoreAssetsLoader final {
public:
    static inline const std::string RSL_ERROR = "RSL Libraries unable to load.";

    // The sound library could not be loaded; what() is RSL_ERROR, detail() names the file.
    class RslLoadError final : public std::runtime_error {
    public:
        explicit RslLoadError(std::string detail) : std::runtime_error(RSL_ERROR), _detail(std::move(detail)) {}
        const std::string& detail() const { return _detail; }

    private:
        std::string _detail;
    };

    using Progress = std::function<void(std::uint64_t bytesLoaded, std::uint64_t bytesTotal)>;

    // Loads the sound library `Sounds` from getAssetKey("rsls/"), reporting progress in bytes, and
    // hands it to the asset manager and the sound registry; then calls `completion`. Throws
    // RslLoadError when the library is missing or damaged (completion is not called then).
    static void loadRsls(const std::function<void()>& completion, const Progress& progress = {});
    // The library loaded last (null before).
    static std::shared_ptr<platform::SoundLibrary> soundLibrary();

    // The configuration documents from the asset manager into their holders (loadConfiguration
    // over the manager). Answers the names of the documents that were missing.
    static std::vector<std::string> loadXMLAssets();
    // The level data document "data" of the asset manager into the level list; empty, with
    // `missing` set, when the manager has no such document.
    static std::vector<vo::LevelVO> loadXMLGameData(bool* missing = nullptr);

    // One record per child element of the root, in document order. A level whose first record is
    // not the tank placement 1111, or whose location is outside 0..9, is kept but reported: a warning
    // names the level, and the text is appended to `problems` when given. So is every numeric
    // attribute (of the level, its items, ground points and ammunition) that is not a number or
    // lies outside the range the game can use, named with its element ("item 3 xPos").
    static std::vector<vo::LevelVO> loadXMLGameData(pugi::xml_node document,
                                                    std::vector<std::string>* problems = nullptr);

    // The configuration step of start-up: game_configs into the holders, then the XP thresholds,
    // then the documents ConfigLoader keeps. `fetch` answers a document by asset name (nullptr when
    // it is missing or malformed). Answers the names of the documents that could not be had; the
    // start-up stops with a message naming them when the list is not empty.
    static std::vector<std::string> loadConfiguration(const std::function<XmlDocument(const std::string&)>& fetch);
};

} // namespace cfg
