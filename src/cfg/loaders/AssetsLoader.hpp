#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AssetManager;
class EditorClip;
} // namespace platform

namespace cfg {

// Fills the game's one asset manager from the four packaged folders while the loading clip shows
// the progress: gpu/scale1 at scale factor 1, then gpu/scale2, gpu/xml and gpu/fonts at 0.5. The
// load runs in steps on the animation clock (ten files a step).
class AssetsLoader final {
public:
    static constexpr int FILES_PER_STEP = 10;
    static constexpr float BAR_WIDTH = 180;

    // The game's asset manager (platform::AssetManager::instance()).
    static platform::AssetManager& manager();

    // Starts loading at once. `completion` runs once, when everything is in; `failure` gets the
    // message of a missing or malformed packaged file (the load stops there).
    AssetsLoader(std::shared_ptr<platform::EditorClip> loadingClip, std::function<void()> completion,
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
