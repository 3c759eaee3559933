/*
 * Keeps idle display objects in one process-wide store, so that battle code borrows and returns
 * them instead of making new ones. Named elements live in four families that share the same fill,
 * take and give-back templates and differ in their factory and in which end they serve from. Plain
 * sprites have their own list and growth step. The store tracks free elements only: one that is
 * handed out belongs to its borrower until it is returned. Initializing empties every named pool,
 * so it has to come before the named fills.
 */
#include "game/gamePlay/GpuPool.hpp"

#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace game {

namespace {

// One kind of element, with a separate queue of free ones for each name. Returned elements join at
// the back, so `lifo` alone decides whether the newest or the oldest return is reused next.
template <typename T>
struct Family {
    // Free elements; `lifo` families take from the back, the others from the front.
    std::map<std::string, std::deque<std::shared_ptr<T>>> free;
    bool lifo = true;
};

struct Pools {
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    // Applies to the plain sprites alone; the named families grow by GpuPool::GROWTH.
    int growth = GpuPool::GROWTH;
    Family<platform::Sprite> objects{{}, true};
    Family<platform::Image> images{{}, true};
    Family<platform::MovieClip> clips{{}, false};
    Family<platform::TextField> fields{{}, false};
    std::map<std::string, std::vector<std::shared_ptr<platform::Texture>>> clipFrames;
    // Family and name pairs already logged. `initialize` keeps this set, `reset` empties it.
    std::set<std::string> reportedMissing;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
Pools& pools() {
    static Pools p;
    return p;
}

const platform::ResetRegistry::Entry resetPools("GpuPool", platform::ResetRegistry::GAME, [] { GpuPool::reset(); });

void reportMissing(const std::string& family, const std::string& name) {
    // `insert` reports false for a known key, which silences repeats. The key includes the family,
    // so "images/Soul" and "objects/Soul" are logged separately.
    if (!pools().reportedMissing.insert(family + "/" + name).second) return;
    platform::Log::warn("[GpuPool] no pictures for " + family + " '" + name + "': its pool stays empty");
}

std::shared_ptr<platform::Texture> textureOf(const std::string& family, const std::string& name) {
    auto& assets = platform::AssetManager::instance();
    if (!assets.hasTexture(name)) {
        reportMissing(family, name);
        return nullptr;
    }
    return assets.getTexture(name);
}

// A clip of the frames named `name` and a number. The frames found are kept for the pool's next
// fills (finding them searches every atlas's names); a name without frames is looked up again.
std::shared_ptr<platform::MovieClip> clipFactory(const std::string& name) {
    auto& frames = pools().clipFrames;
    auto it = frames.find(name);
    if (it == frames.end()) {
        auto textures = platform::AssetManager::instance().getTextures(name);
        if (textures.empty()) {
            reportMissing("clips", name);
            return nullptr;
        }
        // Only a non-empty list is stored, so a cached entry can be used without another check.
        it = frames.emplace(name, std::move(textures)).first;
    }
    auto clip = platform::MovieClip::make(it->second);
    clip->setName(name);
    return clip;
}

// No texture is looked up here, so this factory has no null result of its own, unlike the other
// three.
std::shared_ptr<platform::TextField> fieldFactory(const std::string& name) {
    auto field = platform::TextField::make(400, 100, name, name);
    field->setName(name);
    return field;
}

// Replaces the free elements of a name rather than adding to them; elements on loan are unaffected
// and can still be returned, which may leave the pool larger than `count`. The first null from the
// factory ends the fill.
template <typename T, typename Make>
void fill(Family<T>& family, const std::string& name, int count, Make make) {
    auto& free = family.free[name];
    free.clear();
    for (int i = 0; i < count; ++i) {
        auto element = make(name);
        if (!element) return;
        free.push_back(std::move(element));
    }
}

template <typename T, typename Make>
std::shared_ptr<T> take(Family<T>& family, const std::string& name, Make make) {
    auto& free = family.free[name];
    // With 20 images filled and all on loan, the next request makes 10, hands out one and leaves 9
    // free.
    if (free.empty()) fill(family, name, GpuPool::GROWTH, make);
    // Still empty after a fill means that the factory could make nothing, so the borrower must be
    // ready for null.
    if (free.empty()) return nullptr;
    std::shared_ptr<T> element;
    if (family.lifo) {
        element = std::move(free.back());
        free.pop_back();
    } else {
        element = std::move(free.front());
        free.pop_front();
    }
    return element;
}

// The element goes under the name passed in, which is not compared with the element's own, so pass
// the name it was taken with. Its parent, position and other state are left as they are. The
// duplicate check walks the whole queue, so its cost rises with the number of free elements.
template <typename T>
void giveBack(Family<T>& family, const std::shared_ptr<T>& element, const std::string& name, const char* what) {
    if (!element) return;
    auto& free = family.free[name];
    if (std::find(free.begin(), free.end(), element) != free.end()) {
        platform::Log::warn(std::string("[GpuPool] ") + what + " '" + name + "' given back twice; ignored");
        return;
    }
    free.push_back(element);
}

template <typename T>
int count(const Family<T>& family, const std::string& name) {
    // `find` is used because indexing would add an empty queue for an unknown name, and cannot be
    // done on a const map.
    auto it = family.free.find(name);
    return it == family.free.end() ? 0 : int(it->second.size());
}

} // namespace

void GpuPool::initialize(int size, int growth) {
    auto& p = pools();
    // At least 1, because getSprite takes the last element right after growing and would otherwise
    // read from an empty list.
    p.growth = std::max(1, growth);
    p.sprites.clear();
    for (int i = 0; i < size; ++i) p.sprites.push_back(platform::Sprite::make());
    p.objects.free.clear();
    p.images.free.clear();
    p.clips.free.clear();
    p.fields.free.clear();
    p.clipFrames.clear();
}

std::shared_ptr<platform::Sprite> GpuPool::getSprite() {
    auto& p = pools();
    if (p.sprites.empty()) {
        // With a start size of 20 and a growth of 10, the 21st sprite on loan triggers this and
        // leaves 9 free.
        for (int i = 0; i < p.growth; ++i) p.sprites.push_back(platform::Sprite::make());
    }
    auto sprite = std::move(p.sprites.back());
    p.sprites.pop_back();
    return sprite;
}

void GpuPool::disposeSprite(const std::shared_ptr<platform::Sprite>& sprite) {
    if (!sprite) return;
    auto& sprites = pools().sprites;
    if (std::find(sprites.begin(), sprites.end(), sprite) != sprites.end()) {
        platform::Log::warn("[GpuPool] sprite given back twice; ignored");
        return;
    }
    sprites.push_back(sprite);
}

// The picture is wrapped in a sprite and centred on its pivot, so moving or turning the holder
// acts about the picture's centre. The name goes on the holder, not on the image inside.
std::shared_ptr<platform::Sprite> GpuPool::objectFactory(const std::string& name) {
    auto texture = textureOf("objects", name);
    if (!texture) return nullptr;
    auto holder = platform::Sprite::make();
    holder->setName(name);
    auto image = platform::Image::make(texture);
    image->alignPivotToCenter();
    holder->addChild(image);
    return holder;
}

std::shared_ptr<platform::Image> GpuPool::imageFactory(const std::string& name) {
    auto texture = textureOf("images", name);
    if (!texture) return nullptr;
    auto image = platform::Image::make(texture);
    image->setName(name);
    image->alignPivotToCenter();
    return image;
}

void GpuPool::initObjects(const std::string& name, int n) { fill(pools().objects, name, n, objectFactory); }
void GpuPool::initImages(const std::string& name, int n) { fill(pools().images, name, n, imageFactory); }
void GpuPool::initFrameClips(const std::string& name, int n) {
    // Forgets the cached frames so that an explicit fill looks them up afresh; refills from `take`
    // reuse the cache.
    pools().clipFrames.erase(name);
    fill(pools().clips, name, n, clipFactory);
}
void GpuPool::initTextField(const std::string& name, int n) { fill(pools().fields, name, n, fieldFactory); }

std::shared_ptr<platform::Sprite> GpuPool::getObject(const std::string& name) { return take(pools().objects, name, objectFactory); }
std::shared_ptr<platform::Image> GpuPool::getImage(const std::string& name) { return take(pools().images, name, imageFactory); }
std::shared_ptr<platform::MovieClip> GpuPool::getFrameClip(const std::string& name) { return take(pools().clips, name, clipFactory); }
std::shared_ptr<platform::TextField> GpuPool::getTextField(const std::string& name) { return take(pools().fields, name, fieldFactory); }

void GpuPool::disposeObject(const std::shared_ptr<platform::Sprite>& o, const std::string& name) { giveBack(pools().objects, o, name, "object"); }
void GpuPool::disposeImage(const std::shared_ptr<platform::Image>& i, const std::string& name) { giveBack(pools().images, i, name, "image"); }
void GpuPool::disposeFrameClip(const std::shared_ptr<platform::MovieClip>& c, const std::string& name) { giveBack(pools().clips, c, name, "clip"); }
void GpuPool::disposeTextField(const std::shared_ptr<platform::TextField>& f, const std::string& name) { giveBack(pools().fields, f, name, "text field"); }

int GpuPool::freeSprites() { return int(pools().sprites.size()); }
int GpuPool::freeObjects(const std::string& name) { return count(pools().objects, name); }
int GpuPool::freeImages(const std::string& name) { return count(pools().images, name); }
int GpuPool::freeFrameClips(const std::string& name) { return count(pools().clips, name); }
int GpuPool::freeTextFields(const std::string& name) { return count(pools().fields, name); }

// Swaps in a fresh store: free elements, cached frames and the log memory go, and sprite growth
// returns to GROWTH. Elements on loan live on through their borrowers' pointers.
void GpuPool::reset() { pools() = Pools{}; }

// Running this again refills each pool to its listed size. Text fields are not prepared here, so
// the first request for a font makes its first ten.
void initGpuPool() {
    GpuPool::initObjects("Soul", 20);
    for (const char* shell : {"Piercing", "Explosive", "Nuclear", "Bouncer"}) GpuPool::initImages(shell, 20);
    GpuPool::initImages("trace", 30);
    // Each number is the count made up front, 300 clips in all; a pool that needs more grows by
    // GROWTH.
    const std::pair<const char*, int> clips[] = {{"XPStar", 20}, {"Star", 25},     {"Medals", 20}, {"Coins", 25},
                                                 {"Wood", 50},   {"Concrete", 40}, {"Steel", 40},  {"Bones", 40},
                                                 {"Cloud", 40}};
    for (const auto& [name, n] : clips) GpuPool::initFrameClips(name, n);
}

} // namespace game
