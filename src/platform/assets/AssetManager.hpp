#pragma once

#include "platform/core/CallHandle.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace platform {

class BitmapFont;
class Juggler;
class Sound;
class SoundLibrary;
class Texture;
class TextureAtlas;

// Holds the packaged assets of the game and answers them by name: the file name without its
// extension ("Item1", "game_configs", "CCBattleCryBlue").
//
// Folders are enqueued, each with the scale factor of its pictures (pixels per stage unit: 1 for
// full size, 0.5 for half size), then loaded in one go. In a folder (not its subfolders):
//   *.png, *.jpg    textures, except atlas pages and font pages
//   *.xml           a texture atlas when the root is <TextureAtlas> (page beside it), else an XML
//                   document
//   *.fnt           a bitmap font (AngelCode text format; page beside it), also registered for
//                   text fields
//   *.wav           a sound (16-bit PCM)
// A folder holding a sound library manifest (Sounds.json) is loaded as the sound library instead.
//   anything else   raw bytes
// When two enqueued folders hold a file of the same name and kind (the full-size and the half-size
// copy of an atlas), the one whose scale factor is nearest the preferred scale is loaded.
//
// The pictures are checked ahead on worker threads (one per core, at most 8) from the moment the
// load starts: each PNG's chunks are walked to see that the file is whole and undamaged, without
// inflating its pixels (BitmapData::check); its texture decodes the file when first drawn and gives the pixels back once uploaded
// (Texture::fromPictureFile). Everything else, and each picture's turn (its texture, progress
// and any failure), happens on the calling thread in the same order and steps as without them.
//
// A missing or malformed file stops the load with a message that names the file; nothing of that
// load is kept, the error callback gets the message and completion is never called. Asking for a
// name that is not there logs the name and answers nothing.
class AssetManager final {
public:
    using Progress = std::function<void(float ratio)>;
    using Complete = std::function<void()>;
    using Error = std::function<void(const std::string& message)>;

    AssetManager();
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // The game's one manager; resetInstance() gives a fresh one (tests).
    static AssetManager& instance();
    static void resetInstance();

    // -- queue
    float scaleFactor() const { return _scaleFactor; }
    // The factor that enqueue(folder) gives the folders enqueued after it.
    void setScaleFactor(float factor);
    float preferredScale() const { return _preferredScale; }
    void setPreferredScale(float scale) { _preferredScale = scale; }
    bool verbose() const { return _verbose; }
    void setVerbose(bool verbose) { _verbose = verbose; }

    void enqueue(const std::string& folder);
    void enqueue(const std::string& folder, float scaleFactor);
    std::size_t numQueuedFolders() const { return _queue.size(); }

    // Loads everything enqueued. onProgress receives ratios that rise to exactly 1 (reported once,
    // after everything is in place); onComplete runs once right after. With
    // setFilesPerStep(n > 0) the load is split into steps of n files, one step each time the
    // animation clock advances (Juggler::main() unless setJuggler gave another; loadStep() also
    // does one step); with 0 (the default) loadQueue loads everything before it returns.
    void loadQueue(Progress onProgress, Complete onComplete = {}, Error onError = {});
    void setFilesPerStep(int files) { _filesPerStep = files; }
    void setJuggler(Juggler* juggler) { _juggler = juggler; }
    // Loads the next step of a running load; false when no load is running.
    bool loadStep();
    bool isLoading() const { return _loading != nullptr; }
    // The message of the last failed load ("" after a good one).
    const std::string& lastError() const { return _lastError; }

    // -- lookups (nullptr / empty and a log line naming the name when absent)
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Textures named prefix + digits, or prefix + a separator + digits, ordered by number:
    // "Item1" gives Item1_00 .. Item1_06 but not Item10_00.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix) const;
    std::vector<std::string> getTextureNames(const std::string& prefix) const;
    bool hasTexture(const std::string& name) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::shared_ptr<pugi::xml_document> getXml(const std::string& name) const;
    std::shared_ptr<const std::vector<uint8_t>> getByteArray(const std::string& name) const;
    std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name) const;
    // A sound of an enqueued folder, else of the sound library given to setSoundLibrary.
    std::shared_ptr<Sound> getSound(const std::string& name) const;
    // The sound library (loaded apart, before the folders) whose sounds getSound also answers.
    void setSoundLibrary(std::shared_ptr<SoundLibrary> library) { _soundLibrary = std::move(library); }
    const std::shared_ptr<SoundLibrary>& soundLibrary() const { return _soundLibrary; }

    // Asks for the pictures of the named texture atlases and bitmap fonts to be decoded ahead on
    // worker threads (Texture::decodeAhead), for a screen about to show them; names the manager
    // does not hold are passed over. With `first` they are decoded in the order named, before
    // every picture asked for without it (the next frame's pictures).
    void decodeAhead(const std::vector<std::string>& atlasesAndFonts, bool first = false) const;

    std::vector<std::string> getXmlNames() const;
    std::vector<std::string> getTextureAtlasNames() const;
    std::vector<std::string> getBitmapFontNames() const;
    std::vector<std::string> getByteArrayNames() const;
    std::vector<std::string> getSoundNames() const;

    // -- adding and removing at run time
    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    void addXml(const std::string& name, std::shared_ptr<pugi::xml_document> xml);
    void addByteArray(const std::string& name, std::shared_ptr<const std::vector<uint8_t>> bytes);
    void addBitmapFont(const std::string& name, std::shared_ptr<BitmapFont> font);
    void addSound(const std::string& name, std::shared_ptr<Sound> sound);
    void removeXml(const std::string& name);
    void removeTexture(const std::string& name);
    void removeByteArray(const std::string& name);
    // Forgets every asset and the queue.
    void purge();

    // Whether name is prefix followed by digits, or by one separator ('_', '-', '.', ' ') and digits.
    static bool isSequenceName(const std::string& name, const std::string& prefix);

private:
    struct Load;
    void fail(const std::string& message);
    void finish();
    void missing(const char* kind, const std::string& name) const;

    float _scaleFactor = 1.0f;
    float _preferredScale = 1.0f;
    bool _verbose = false;
    int _filesPerStep = 0;
    Juggler* _juggler = nullptr;
    CallHandle _stepCall;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::vector<std::pair<std::string, float>> _queue;
    std::unique_ptr<Load> _loading;
    std::string _lastError;

    std::map<std::string, std::shared_ptr<Texture>> _textures;
    std::map<std::string, std::shared_ptr<TextureAtlas>> _atlases;
    std::vector<std::string> _atlasOrder;
    std::map<std::string, std::shared_ptr<pugi::xml_document>> _xmls;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> _bytes;
    std::map<std::string, std::shared_ptr<BitmapFont>> _fonts;
    std::map<std::string, std::shared_ptr<Sound>> _sounds;
    std::shared_ptr<SoundLibrary> _soundLibrary;
};

} // namespace platform
