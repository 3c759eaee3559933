/*
 * Turns queued folders into named assets and answers lookups by those names. A load lists the
 * folders, picks one copy of each file, starts worker threads that check the pictures, then reads
 * the files one at a time on the calling thread. What it reads gathers in a separate Load object,
 * and it joins the manager's maps once every atlas and font has found its page, so a failed load
 * leaves those maps as they were. Lookups try loose textures first, then the atlases in the order
 * they were added. Callbacks run after the Load is gone, except for progress below 1.
 */
#include "platform/assets/AssetManager.hpp"

#include "platform/assets/FrameFamilies.hpp"

#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/PictureStore.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundLibrary.hpp"
#include "platform/sound/SoundLibraryError.hpp"
#include "platform/text/BitmapFont.hpp"
#include "platform/text/TextField.hpp"

#include <pugixml.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace platform {

namespace {

// The kind given to a folder that holds the sound library.
const char* const SOUND_LIBRARY = "<sound library>";

// Holds a pointer rather than the manager itself, so that resetInstance() can destroy the manager
// and the next instance() can build a new one.
std::unique_ptr<AssetManager>& sharedInstance() {
    static std::unique_ptr<AssetManager> manager;
    return manager;
}

std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Leaves out untouched on failure. An empty file is a success and gives an empty string: only the
// writing stream s notes that nothing was copied, and s is not tested.
bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return false;
    out = s.str();
    return true;
}

// The number at the end of a sequence name, for ordering ("Item1_07" -> 7).
long long trailingNumber(const std::string& name) {
    // Walks back over the digits: for "Item1_07" i stops at 6, leaving "07", which reads as 7.
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    // Eighteen digits always fit a long long, so stoll cannot overflow. A name with no final
    // digits, or with more than 18, gives -1 and sorts before the numbered ones.
    if (i == name.size() || name.size() - i > 18) return -1;
    return std::stoll(name.substr(i));
}

// Expects the extension with its dot and already in lower case, as loadQueue() stores it.
bool isPicture(const std::string& ext) { return ext == ".png" || ext == ".jpg" || ext == ".jpeg"; }

// The pictures of a load, checked ahead on worker threads in the order the load takes them: each
// is checked whole and undamaged and its size learnt, without inflating it (BitmapData::check; the
// texture decodes its file when it is first drawn). The load's step waits for the one it
// needs. Workers touch nothing but this object; destroying it (the load ended or failed) lets each
// finish the picture in hand and joins them.
class PictureDecodes {
public:
    // What a check found for one picture: the size counts when ok is true, the error text when it
    // is false.
    struct Checked {
        bool ok = false;
        int width = 0, height = 0;
        std::string error;
    };

    // _slots is sized from _paths, not from the moved-from parameter, so _paths must stay declared
    // before it. The slots are never resized afterwards, and threads start only in the body, when
    // every member exists.
    explicit PictureDecodes(std::vector<std::string> paths) : _paths(std::move(paths)), _slots(_paths.size()) {
        if (_paths.empty()) return;
        BitmapData::prepareDecoders();
        // hardware_concurrency() may answer 0 when the count is unknown; at least one worker is
        // then still tried.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // The smallest of the three wins: 16 cores and 3 pictures give 3 workers, 16 cores and 200
        // pictures give 8.
        const std::size_t count = std::min<std::size_t>({cores, MAX_WORKERS, _paths.size()});
        for (std::size_t i = 0; i < count; ++i) {
            try {
                _workers.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                break;  // fewer workers; with none, take() checks on the calling thread
            }
        }
    }
    // The flag must be set before joining, or the workers would go on through all the remaining
    // pictures. The join is needed because destroying a running std::thread ends the program.
    ~PictureDecodes() {
        _stop = true;
        for (auto& t : _workers) t.join();
    }
    PictureDecodes(const PictureDecodes&) = delete;
    PictureDecodes& operator=(const PictureDecodes&) = delete;

    // What checking picture i found (waiting for it).
    Checked take(std::size_t i) {
        if (_workers.empty()) return check(_paths[i]);
        std::unique_lock lock(_mutex);
        // The condition is tested before sleeping, so a picture finished earlier is answered at
        // once.
        _ready.wait(lock, [&] { return _slots[i].done; });
        // Moves the error text out of the slot, so each picture is to be taken once; done stays
        // true, and a second take would return without a dependable message.
        return std::move(_slots[i].checked);
    }

    static constexpr std::size_t MAX_WORKERS = 8;

private:
    struct Slot {
        Checked checked;
        bool done = false;
    };

    // Runs on a worker, or on the calling thread when no worker could be started.
    static Checked check(const std::string& path) {
        Checked c;
        c.ok = PictureStore::instance().check(path, &c.width, &c.height, &c.error);
        return c;
    }

    void work() {
        for (;;) {
            // The atomic counter hands each index to one worker, in rising order, without taking
            // the mutex.
            const std::size_t i = _next.fetch_add(1);
            // Stopping can leave a claimed slot that never becomes done. Only the destructor sets
            // the flag, so no take() is waiting by then.
            if (i >= _paths.size() || _stop) {
                BitmapData::endDecoderThread();
                return;
            }
            // Checked outside the lock, so that workers run side by side and hold the mutex just
            // long enough to store a result.
            Checked checked = check(_paths[i]);
            {
                std::lock_guard lock(_mutex);
                _slots[i].checked = std::move(checked);
                _slots[i].done = true;
            }
            // The one condition variable serves all slots, so a wake-up may be for another
            // picture; the waiter looks at its own slot again.
            _ready.notify_all();
        }
    }

    // Never changes after construction, which lets the workers read it without the lock.
    const std::vector<std::string> _paths;
    std::vector<Slot> _slots;
    // Guards the contents of _slots; _next and _stop are atomic and need no lock.
    std::mutex _mutex;
    std::condition_variable _ready;
    std::atomic<std::size_t> _next{0};
    std::atomic<bool> _stop{false};
    std::vector<std::thread> _workers;
};

} // namespace

// Everything that belongs to one running load. Destroying it drops what was read and joins the
// workers; a non-null _loading is what isLoading() reports.
struct AssetManager::Load {
    // One file to load, or a whole sound library folder standing as one entry.
    struct Item {
        fs::path path;
        float scale = 1;
        std::uintmax_t size = 0;
        std::string stem;
        std::string ext;
        std::size_t picture = 0;  // index among the load's pictures (pictures only)
    };
    // An atlas or font whose text is read but not yet parsed, since its page may come later:
    // "hud.fnt" sorts before "hud.png".
    struct Pending {
        Item item;
        std::string text;
    };

    Progress onProgress;
    Complete onComplete;
    Error onError;
    std::vector<Item> items;
    std::size_t next = 0;
    // total and done count bytes plus one for each item, and their quotient is the progress.
    std::uintmax_t total = 0;
    std::uintmax_t done = 0;
    // The highest ratio reported so far; a step that does not exceed it reports nothing.
    float lastRatio = 0;

    // Keyed by file stem. finish() takes the atlas and font pages out of it again.
    std::map<std::string, std::shared_ptr<Texture>> textures;
    // The same textures keyed by full path. Pages stay here after leaving textures, so several
    // atlases or fonts can share one.
    std::map<std::string, std::shared_ptr<Texture>> byPath;
    std::vector<Pending> atlases;
    std::vector<Pending> fonts;
    std::map<std::string, std::shared_ptr<pugi::xml_document>> xmls;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> bytes;
    std::map<std::string, std::shared_ptr<Sound>> sounds;
    std::shared_ptr<SoundLibrary> soundLibrary;
    // Last, so that the workers are joined before anything else of the load goes.
    std::unique_ptr<PictureDecodes> decodes;
};

AssetManager::AssetManager() = default;
// The repeating call captures this, so it is cancelled before the members go.
AssetManager::~AssetManager() { _stepCall.cancel(); }

AssetManager& AssetManager::instance() {
    auto& m = sharedInstance();
    if (!m) m = std::make_unique<AssetManager>();
    return *m;
}

// The purge comes first because it takes the manager's fonts out of the text field registry, which
// the destructor does not do.
void AssetManager::resetInstance() {
    auto& m = sharedInstance();
    if (m) m->purge();
    m.reset();
}

namespace {
const platform::ResetRegistry::Entry registered("AssetManager", platform::ResetRegistry::PLATFORM, [] {
    AssetManager::resetInstance();
});
} // namespace

// Zero, negative, infinite and NaN factors are refused and the earlier factor stays.
void AssetManager::setScaleFactor(float factor) {
    if (factor > 0 && std::isfinite(factor)) _scaleFactor = factor;
    else Log::warn("AssetManager: ignoring scale factor " + std::to_string(factor));
}

void AssetManager::enqueue(const std::string& folder) { enqueue(folder, _scaleFactor); }

void AssetManager::enqueue(const std::string& folder, float scaleFactor) {
    // Written as a negated test so that NaN, for which every comparison is false, is caught too.
    // The folder is still queued, at scale 1 and not at _scaleFactor.
    if (!(scaleFactor > 0 && std::isfinite(scaleFactor))) {
        Log::warn("AssetManager: ignoring scale factor " + std::to_string(scaleFactor) + " for " + folder);
        scaleFactor = 1;
    }
    _queue.emplace_back(folder, scaleFactor);
}

void AssetManager::loadQueue(Progress onProgress, Complete onComplete, Error onError) {
    // An ignored call runs none of its callbacks and leaves the queue as it is for a later load.
    if (_loading) {
        Log::warn("AssetManager: loadQueue called while a load is running; ignored");
        return;
    }
    auto load = std::make_unique<Load>();
    load->onProgress = std::move(onProgress);
    load->onComplete = std::move(onComplete);
    load->onError = std::move(onError);
    // The queue is taken whole, so a folder enqueued by a callback waits for the next load. The
    // folders are not put back if this load fails. The clear() is there because a moved-from
    // vector has no promised contents.
    auto queue = std::move(_queue);
    _queue.clear();
    _lastError.clear();

    // Gather the files, folder by folder in queue order, names sorted inside a folder.
    std::vector<Load::Item> all;
    for (const auto& [folder, scale] : queue) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            // fail() takes the error callback from _loading, so the load must be installed before
            // it is called.
            _loading = std::move(load);
            fail("AssetManager: packaged folder " + folder + " is missing");
            return;
        }
        std::vector<Load::Item> files;
        // Uses the error_code forms so that a listing error ends the loop and is reported below
        // instead of being thrown.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const fs::path& p = it->path();
            const std::string file = p.filename().string();
            // Names that start with a dot are passed over.
            if (file.empty() || file[0] == '.') continue;
            Load::Item item;
            item.path = p;
            item.scale = scale;
            item.size = it->file_size(ec);
            item.stem = p.stem().string();
            // Lower case here makes "A.PNG" a picture; the stem keeps its case, so lookups are
            // case-sensitive.
            item.ext = lower(p.extension().string());
            files.push_back(item);
        }
        if (ec) {
            _loading = std::move(load);
            fail("AssetManager: cannot list packaged folder " + folder + ": " + ec.message());
            return;
        }
        // The directory iterator promises no order; sorting makes every run load, and report, in
        // the same sequence.
        std::sort(files.begin(), files.end(), [](const Load::Item& a, const Load::Item& b) { return a.path < b.path; });
        // A folder with a sound library manifest is the sound library, loaded as one.
        const bool isLibrary = std::any_of(files.begin(), files.end(), [](const Load::Item& i) {
            return i.path.filename() == SoundLibrary::MANIFEST;
        });
        // One entry replaces all files of the folder, so none of them is also loaded by itself.
        // Their sizes are added up to give the library its share of the progress.
        if (isLibrary) {
            Load::Item library;
            library.path = folder;
            library.scale = scale;
            library.stem = SoundLibrary::LIBRARY_NAME;
            // A real extension is empty or starts with a dot, so this marker cannot be mistaken
            // for one.
            library.ext = SOUND_LIBRARY;
            for (const Load::Item& i : files) library.size += i.size;
            files.assign(1, library);
        }
        all.insert(all.end(), files.begin(), files.end());
    }
    // Of files with the same name and kind in several folders, keep the nearest to the preferred scale.
    std::map<std::string, std::size_t> chosen;
    // With a preferred scale of 1, copies at 0.5 and 1 are 0.5 and 0 away, and the second replaces
    // the first. On a tie, such as 0.5 and 1 around 0.75, the copy enqueued first stays, because
    // only a strictly smaller distance replaces it.
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The extension is part of the key, so "hud.jpg" and "hud.png" are both loaded. They share
        // the stem, however, and within one folder the later, "hud.png", takes the texture name.
        const std::string key = all[i].stem + "\n" + all[i].ext;
        auto it = chosen.find(key);
        if (it == chosen.end()) {
            chosen.emplace(key, i);
        } else if (std::fabs(all[i].scale - _preferredScale) < std::fabs(all[it->second].scale - _preferredScale)) {
            it->second = i;
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (chosen.at(all[i].stem + "\n" + all[i].ext) == i) {
            load->items.push_back(all[i]);
            // The extra 1 lets empty files count towards progress and keeps total above zero
            // whenever there is an item.
            load->total += all[i].size + 1;
        } else if (_verbose) {
            Log::info("AssetManager: " + Log::escape(all[i].path.string()) + " skipped for a copy at a nearer scale");
        }
    }
    std::vector<std::string> pictures;
    for (Load::Item& item : load->items)
        if (isPicture(item.ext)) {
            // The index is the position in the list given to PictureDecodes, so take(item.picture)
            // waits for this very file.
            item.picture = pictures.size();
            // Named as its texture names it, so that what the check decodes is found again.
            pictures.push_back(fs::weakly_canonical(item.path).string());
        }
    // The workers start here, before the first step runs.
    load->decodes = std::make_unique<PictureDecodes>(std::move(pictures));
    _loading = std::move(load);
    if (_filesPerStep <= 0) {
        // One call does the whole load, since its budget exceeds the item count; it returns false
        // once the load has finished or failed.
        while (_loading && loadStep()) {
        }
        return;
    }
    // The clock is chosen when the load starts; a later setJuggler() affects the next load only.
    Juggler& clock = _juggler ? *_juggler : Juggler::main();
    // The weak pointer to _alive expires together with the manager, which ties the call to the
    // manager's lifetime.
    _stepCall = clock.repeatCall([this] { loadStep(); }, 0.0, 0, CallOptions(std::weak_ptr<void>(_alive)));
}

bool AssetManager::loadStep() {
    if (!_loading) return false;
    // This reference dies with _loading, so every fail() and finish() below is followed at once by
    // a return.
    Load& load = *_loading;
    // Without a step limit the budget is one more than the item count, so the list itself ends the
    // loop.
    const std::size_t budget = _filesPerStep > 0 ? std::size_t(_filesPerStep) : load.items.size() + 1;
    for (std::size_t n = 0; n < budget && load.next < load.items.size(); ++n) {
        const Load::Item& item = load.items[load.next++];
        const std::string path = item.path.string();
        if (_verbose) Log::info("AssetManager: loading " + Log::escape(path));
        if (isPicture(item.ext)) {
            std::error_code ec;
            // Tested first so that a missing picture gets its own message instead of being
            // reported as unreadable.
            if (!fs::exists(item.path, ec)) {
                fail("AssetManager: packaged file " + path + " is missing");
                return false;
            }
            // Blocks until a worker has finished this picture, or checks it here when there are no
            // workers.
            const PictureDecodes::Checked checked = load.decodes->take(item.picture);
            if (!checked.ok) Log::error("BitmapData: " + checked.error);
            // The file is read again when the picture is first drawn: name it wherever the process goes.
            const std::string file = fs::weakly_canonical(item.path).string();
            auto texture =
                checked.ok ? Texture::fromPictureFile(file, checked.width, checked.height, item.scale) : nullptr;
            if (!texture) {
                fail("AssetManager: cannot read the picture " + path);
                return false;
            }
            load.textures[item.stem] = texture;
            // finish() looks pages up by this canonical path, so both sides must build it the same
            // way.
            load.byPath[file] = texture;
        } else if (item.ext == SOUND_LIBRARY) {
            try {
                load.soundLibrary = SoundLibrary::load(path);
            } catch (const SoundLibraryError& e) {
                fail(std::string("AssetManager: cannot load the sound library: ") + e.what());
                return false;
            }
        } else if (item.ext == ".wav") {
            try {
                load.sounds[item.stem] = Sound::loadWav(path, item.stem);
            } catch (const std::exception& e) {
                fail("AssetManager: cannot read the sound " + path + ": " + e.what());
                return false;
            }
        } else {
            std::string text;
            if (!readFile(item.path, text)) {
                fail("AssetManager: cannot read packaged file " + path);
                return false;
            }
            if (item.ext == ".xml") {
                auto doc = std::make_shared<pugi::xml_document>();
                // load_buffer() parses its own copy, so text stays intact and can still be moved
                // into the pending atlas.
                const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size());
                if (!result) {
                    fail("AssetManager: malformed XML document " + path + ": " + result.description() +
                         " at offset " + std::to_string(result.offset));
                    return false;
                }
                // The root element decides, not the file name. For an atlas only the text is kept,
                // because fromXml() needs the page too; the parsed document is dropped.
                if (std::string(doc->document_element().name()) == "TextureAtlas") {
                    load.atlases.push_back({item, std::move(text)});
                } else {
                    load.xmls[item.stem] = doc;
                }
            } else if (item.ext == ".fnt") {
                load.fonts.push_back({item, std::move(text)});
            } else {
                // Stored by stem alone: "a.json" and "a.txt" are both read, and the later one
                // keeps the name.
                load.bytes[item.stem] = std::make_shared<const std::vector<uint8_t>>(text.begin(), text.end());
            }
        }
        load.done += item.size + 1;
        // The last item reports nothing here; finish() reports the 1.
        if (load.next < load.items.size() && load.onProgress) {
            // Files of 99 and 299 bytes weigh 100 and 300, so the first gives 100 / 400 = 0.25.
            // The cap keeps rounding to float from reaching 1 too early.
            const float ratio = std::min(0.999f, float(double(load.done) / double(load.total)));
            if (ratio > load.lastRatio) {
                load.lastRatio = ratio;
                load.onProgress(ratio);
                if (!_loading) return false;  // the callback purged or reset the manager
            }
        }
    }
    if (load.next < load.items.size()) return true;
    // An empty queue comes straight here too, so its completion callback still runs.
    finish();
    return false;
}

// Links atlases and fonts to their pages and then publishes the load. Until the last check has
// passed, everything new stays in load or in local maps, so any fail() leaves the manager's assets
// unchanged.
void AssetManager::finish() {
    _stepCall.cancel();
    Load& load = *_loading;
    auto pageOf = [&](const Load::Item& item, const std::string& page) -> std::shared_ptr<Texture> {
        // The page name is taken relative to the folder of the atlas or font, so "./hud.png" and
        // "hud.png" find the same texture. Only pictures of this load are searched; a copy skipped
        // for its scale is not found.
        const fs::path p = fs::weakly_canonical(item.path.parent_path() / page);
        auto it = load.byPath.find(p.string());
        return it == load.byPath.end() ? nullptr : it->second;
    };
    // Compares by pointer and removes the name only; the atlas or font keeps the texture alive.
    // For a page shared with an earlier one there is nothing left to remove.
    auto dropPage = [&](const std::shared_ptr<Texture>& page) {
        for (auto it = load.textures.begin(); it != load.textures.end(); ++it) {
            if (it->second == page) {
                load.textures.erase(it);
                break;
            }
        }
    };

    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases;
    std::vector<std::string> atlasOrder;
    for (const Load::Pending& pending : load.atlases) {
        const std::string path = pending.item.path.string();
        const std::string image = TextureAtlas::imagePathOf(pending.text);
        if (image.empty()) {
            fail("AssetManager: texture atlas " + path + " names no imagePath");
            return;
        }
        auto page = pageOf(pending.item, image);
        if (!page) {
            fail("AssetManager: texture atlas " + path + ": its picture " + image + " is missing");
            return;
        }
        std::string error;
        auto atlas = TextureAtlas::fromXml(page, pending.text, error);
        if (!atlas) {
            fail("AssetManager: malformed texture atlas " + path + ": " + error);
            return;
        }
        dropPage(page);
        if (!atlases.count(pending.item.stem)) atlasOrder.push_back(pending.item.stem);
        atlases[pending.item.stem] = atlas;
    }
    std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    for (const Load::Pending& pending : load.fonts) {
        const std::string path = pending.item.path.string();
        std::string error;
        auto font = BitmapFont::parse(pending.text, error, pending.item.scale);
        if (!font) {
            fail("AssetManager: malformed bitmap font " + path + ": " + error);
            return;
        }
        auto page = pageOf(pending.item, font->pageFile());
        if (!page) {
            fail("AssetManager: bitmap font " + path + ": its picture " + font->pageFile() + " is missing");
            return;
        }
        // Naming the font here matters to addBitmapFont(), which gives its own name only to a font
        // without one.
        font->setName(pending.item.stem);
        font->setTexture(page);
        dropPage(page);
        fonts[pending.item.stem] = font;
    }

    // Everything read: the load's assets join the manager's.
    for (auto& [name, t] : load.textures) _textures[name] = t;
    // A replaced atlas keeps its place in the search order; a new one goes to the end.
    for (const std::string& name : atlasOrder) {
        if (!_atlases.count(name)) _atlasOrder.push_back(name);
        _atlases[name] = atlases[name];
    }
    for (auto& [name, x] : load.xmls) _xmls[name] = x;
    for (auto& [name, b] : load.bytes) _bytes[name] = b;
    for (auto& [name, snd] : load.sounds) _sounds[name] = snd;
    if (load.soundLibrary) _soundLibrary = load.soundLibrary;
    // Goes through addBitmapFont() so that the fonts are registered for text fields as well.
    for (auto& [name, f] : fonts) addBitmapFont(name, f);

    // The callbacks are moved out because the reset below destroys the Load that holds them. With
    // _loading already empty, either callback can start a new load.
    auto onProgress = std::move(load.onProgress);
    auto onComplete = std::move(load.onComplete);
    _loading.reset();
#ifdef __GLIBC__
    // The workers' malloc arenas keep the decoding buffers they freed; give them back.
    malloc_trim(0);
#endif
    if (onProgress) onProgress(1.0f);
    if (onComplete) onComplete();
}

// Ends the load. The callback is moved out before the Load is destroyed and called last, so it can
// read lastError() or start another load.
void AssetManager::fail(const std::string& message) {
    _stepCall.cancel();
    _lastError = message;
    Log::error(message);
    Error onError;
    if (_loading) onError = std::move(_loading->onError);
    _loading.reset();
    if (onError) onError(message);
}

void AssetManager::missing(const char* kind, const std::string& name) const {
    Log::warn(std::string("AssetManager: no ") + kind + " named \"" + name + "\"");
}

bool AssetManager::isSequenceName(const std::string& name, const std::string& prefix) {
    return FrameFamilies::isSequenceName(name, prefix);
}

bool AssetManager::hasTexture(const std::string& name) const {
    if (_textures.count(name)) return true;
    for (const std::string& atlasName : _atlasOrder) {
        // at() throws for an unknown name, so _atlasOrder must hold exactly the keys of _atlases.
        // Whatever adds an atlas or clears them has to change both.
        if (_atlases.at(atlasName)->hasTexture(name)) return true;
    }
    return false;
}

// A loose texture hides one of the same name in an atlas, and an earlier atlas hides a later one.
std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
    auto it = _textures.find(name);
    if (it != _textures.end()) return it->second;
    for (const std::string& atlasName : _atlasOrder) {
        const auto& atlas = _atlases.at(atlasName);
        if (atlas->hasTexture(name)) return atlas->getTexture(name);
    }
    missing("texture", name);
    return nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    // The set merges names found both loose and in an atlas, or in several atlases.
    std::set<std::string> names;
    for (const auto& [name, t] : _textures) {
        if (isSequenceName(name, prefix)) names.insert(name);
    }
    for (const std::string& atlasName : _atlasOrder) {
        for (const std::string& name : _atlases.at(atlasName)->allNames()) {
            if (isSequenceName(name, prefix)) names.insert(name);
        }
    }
    std::vector<std::string> out(names.begin(), names.end());
    // Numeric order puts "Item1_2" before "Item1_10", which text order would not. Equal numbers
    // fall back to text, so "Item1_07" comes before "Item1_7".
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        const long long na = trailingNumber(a), nb = trailingNumber(b);
        if (na != nb) return na < nb;
        return a < b;
    });
    return out;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (const std::string& name : getTextureNames(prefix)) {
        // Follows the search order of getTexture(), so both answer the same texture for a name.
        auto it = _textures.find(name);
        if (it != _textures.end()) {
            out.push_back(it->second);
            continue;
        }
        for (const std::string& atlasName : _atlasOrder) {
            const auto& atlas = _atlases.at(atlasName);
            if (atlas->hasTexture(name)) {
                out.push_back(atlas->getTexture(name));
                break;
            }
        }
    }
    if (out.empty()) Log::warn("AssetManager: no textures named \"" + prefix + "\" followed by a number");
    return out;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    auto it = _atlases.find(name);
    if (it != _atlases.end()) return it->second;
    missing("texture atlas", name);
    return nullptr;
}

// The document is shared, not copied: a change made by one caller is seen by the others.
std::shared_ptr<pugi::xml_document> AssetManager::getXml(const std::string& name) const {
    auto it = _xmls.find(name);
    if (it != _xmls.end()) return it->second;
    missing("XML document", name);
    return nullptr;
}

std::shared_ptr<const std::vector<uint8_t>> AssetManager::getByteArray(const std::string& name) const {
    auto it = _bytes.find(name);
    if (it != _bytes.end()) return it->second;
    missing("byte array", name);
    return nullptr;
}

std::shared_ptr<BitmapFont> AssetManager::getBitmapFont(const std::string& name) const {
    auto it = _fonts.find(name);
    if (it != _fonts.end()) return it->second;
    missing("bitmap font", name);
    return nullptr;
}

void AssetManager::decodeAhead(const std::vector<std::string>& atlasesAndFonts, bool first) const {
    // Each request asked first goes before the one asked just before it: the last name goes first.
    for (std::size_t n = atlasesAndFonts.size(); n-- > 0;) {
        // For three names n runs 2, 1, 0. With first the names are asked in that order, so name 0
        // is asked last and ends up in front. Otherwise the index is 3 - 1 - n, which gives 0, 1,
        // 2.
        const std::string& name = atlasesAndFonts[first ? n : atlasesAndFonts.size() - 1 - n];
        const auto atlas = _atlases.find(name);
        if (atlas != _atlases.end() && atlas->second->texture()) atlas->second->texture()->decodeAhead(first);
        const auto font = _fonts.find(name);
        if (font != _fonts.end() && font->second->texture()) font->second->texture()->decodeAhead(first);
    }
}

// A sound loaded or added by itself hides one of the same name in the library; the warning comes
// only when both lack it.
std::shared_ptr<Sound> AssetManager::getSound(const std::string& name) const {
    auto it = _sounds.find(name);
    if (it != _sounds.end()) return it->second;
    if (_soundLibrary) {
        if (auto sound = _soundLibrary->getSound(name)) return sound;
    }
    missing("sound", name);
    return nullptr;
}

namespace {
// Keys come out in the map's sorted order.
template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> out;
    for (const auto& entry : map) out.push_back(entry.first);
    return out;
}
} // namespace

std::vector<std::string> AssetManager::getXmlNames() const { return keysOf(_xmls); }
// Unlike the other name lists, this one is in search order and not alphabetical.
std::vector<std::string> AssetManager::getTextureAtlasNames() const { return _atlasOrder; }
std::vector<std::string> AssetManager::getBitmapFontNames() const { return keysOf(_fonts); }
std::vector<std::string> AssetManager::getByteArrayNames() const { return keysOf(_bytes); }

std::vector<std::string> AssetManager::getSoundNames() const {
    std::set<std::string> names;
    for (const auto& [name, sound] : _sounds) names.insert(name);
    if (_soundLibrary) {
        for (const std::string& name : _soundLibrary->names()) names.insert(name);
    }
    return {names.begin(), names.end()};
}

// A null pointer is ignored and does not remove an existing texture; the other add methods treat
// null the same way.
void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (texture) _textures[name] = std::move(texture);
}

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    if (!atlas) return;
    if (!_atlases.count(name)) _atlasOrder.push_back(name);
    _atlases[name] = std::move(atlas);
}

void AssetManager::addXml(const std::string& name, std::shared_ptr<pugi::xml_document> xml) {
    if (xml) _xmls[name] = std::move(xml);
}

void AssetManager::addByteArray(const std::string& name, std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (bytes) _bytes[name] = std::move(bytes);
}

// A font that already has a name keeps it, but is stored and registered under the name given here,
// so the two can differ.
void AssetManager::addBitmapFont(const std::string& name, std::shared_ptr<BitmapFont> font) {
    if (!font) return;
    if (font->name().empty()) font->setName(name);
    _fonts[name] = font;
    TextField::registerBitmapFont(font, name);
}

void AssetManager::addSound(const std::string& name, std::shared_ptr<Sound> sound) {
    if (sound) _sounds[name] = std::move(sound);
}

void AssetManager::removeXml(const std::string& name) { _xmls.erase(name); }
// Affects loose textures only; one of the same name in an atlas then becomes visible. An unknown
// name does nothing.
void AssetManager::removeTexture(const std::string& name) { _textures.erase(name); }
void AssetManager::removeByteArray(const std::string& name) { _bytes.erase(name); }

// Scale factors, step size and last error are kept. A load still running is dropped without its
// completion or error callback.
void AssetManager::purge() {
    for (const auto& [name, font] : _fonts) {
        // Another font may have been registered under this name since; the comparison leaves that
        // one in place. This has to run before _fonts is cleared.
        if (TextField::getBitmapFont(name) == font) TextField::unregisterBitmapFont(name);
    }
    _queue.clear();
    _stepCall.cancel();
    _loading.reset();
    _textures.clear();
    _atlases.clear();
    _atlasOrder.clear();
    _xmls.clear();
    _bytes.clear();
    _fonts.clear();
    _sounds.clear();
    _soundLibrary.reset();
}

} // namespace platform
