#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Image;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace game {

// The battle's pools of display objects that appear by the dozen in every shot (debris, coins,
// stars, shell pictures, trail dots, souls, score texts), filled at start-up so that play makes
// none of them.
//
// - Free sprites and the object and image families give back the last one returned first; the
//   frame clips and text fields the one returned longest ago.
// - A pool that runs dry (also one never filled) is filled with GROWTH new elements and the request
//   is served from them: a pool grows by 10 at a time, whatever its start-up size. Free sprites
//   grow by the growth value given to `initialize`.
// - Giving back null does nothing; giving back an element that is free already is logged and
//   ignored, so that no element is ever handed out twice at once.
// - A name whose pictures are not packaged makes nothing: it is logged once and its requests
//   answer null.
// - Everything is process-wide and lives until the process ends (reset by the reset registry).
class GpuPool final {
public:
    static constexpr int GROWTH = 10;

    static void initialize(int size, int growth);
    static void initObjects(const std::string& name = "Soul", int count = 10);
    static void initImages(const std::string& name = "Soul", int count = 10);
    static void initFrameClips(const std::string& name = "XPStar", int count = 10);
    static void initTextField(const std::string& name = "CCBattleCryBlue", int count = 10);

    static std::shared_ptr<platform::Sprite> getSprite();
    static void disposeSprite(const std::shared_ptr<platform::Sprite>& sprite);
    static std::shared_ptr<platform::Sprite> getObject(const std::string& name = "Soul");
    static std::shared_ptr<platform::Image> getImage(const std::string& name = "Soul");
    static std::shared_ptr<platform::MovieClip> getFrameClip(const std::string& name = "Soul");
    static std::shared_ptr<platform::TextField> getTextField(const std::string& name = "CCBattleCryBlue");
    static void disposeObject(const std::shared_ptr<platform::Sprite>& object, const std::string& name);
    static void disposeImage(const std::shared_ptr<platform::Image>& image, const std::string& name);
    static void disposeFrameClip(const std::shared_ptr<platform::MovieClip>& clip, const std::string& name);
    static void disposeTextField(const std::shared_ptr<platform::TextField>& field, const std::string& name);

    static std::shared_ptr<platform::Sprite> objectFactory(const std::string& name);
    static std::shared_ptr<platform::Image> imageFactory(const std::string& name);

    // Free elements: sprites, and per name of a family.
    static int freeSprites();
    static int freeObjects(const std::string& name);
    static int freeImages(const std::string& name);
    static int freeFrameClips(const std::string& name);
    static int freeTextFields(const std::string& name);

    static void reset();
};

// Fills the named pools the battle uses, in their order.
void initGpuPool();

} // namespace game
