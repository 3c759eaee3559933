#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AssetManager;
class EditorClip;
} // namespace platform

namespace cfg {

// Fills the game's one asset manager from the packaged folders while the loading clip shows the
// progress: the pictures of one scale (gpu/scale1 at scale factor 1, or gpu/scale2, twice the
// pixels, at 2; pictureScale picks it for a device), then gpu/xml and the fonts of that scale at
// 0.5 (gpu/fonts, or gpu/fonts/scale2 at 1). A picture measures the same in stage units at either
// scale; only its sharpness differs. The load runs in steps on the animation clock (ten files a step).
class AssetsLoader final {
public:
    static constexpr int FILES_PER_STEP = 10;
    static constexpr float BAR_WIDTH = 180;

    // The scale of the pictures a device draws from: 2 once the menus magnify the design stage by
    // 1.5 or more on both axes (deviceScaleX and deviceScaleY as GameplayVals measures them), so a
    // full-size picture would be blown up past the middle of the two sets; else 1.
    static int pictureScale(double deviceScaleX, double deviceScaleY);

    // The game's asset manager (platform::AssetManager::instance()).
    static platform::AssetManager& manager();

    // Starts loading at once, the pictures at `scale` (1 or 2, as pictureScale answers; 2 reads
    // the full-size set when the package has no double-size one). `completion` runs once, when
    // everything is in; `failure` gets the message of a missing or malformed packaged file (the
    // load stops there).
    AssetsLoader(std::shared_ptr<platform::EditorClip> loadingClip, int scale, std::function<void()> completion,
                 std::function<void(const std::string&)> failure = {});
    ~AssetsLoader();

    // Sets the loading clip's bar (`_mask`) to ratio x 180 px; a ratio that is not a number counts as 0.
    static void setBar(platform::EditorClip* loadingClip, double ratio);
    // Sets the loading clip's status line (`TXT`).
    static void setStatus(platform::EditorClip* loadingClip, const std::string& text);

private:
    std::weak_ptr<platform::EditorClip> _clip;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace cfg
