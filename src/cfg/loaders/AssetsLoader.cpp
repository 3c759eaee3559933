#include "cfg/loaders/AssetsLoader.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace cfg {

platform::AssetManager& AssetsLoader::manager() { return platform::AssetManager::instance(); }

AssetsLoader::AssetsLoader(std::shared_ptr<platform::EditorClip> loadingClip, std::function<void()> completion,
                           std::function<void(const std::string&)> failure)
    : _clip(loadingClip) {
    setStatus(loadingClip.get(), "LOADING ASSETS...");
    platform::AssetManager& m = manager();
    m.setVerbose(false);
    m.setFilesPerStep(FILES_PER_STEP);
    const std::filesystem::path root = game::GameVals::ASSET_ROOT;
    m.setScaleFactor(1);
    m.enqueue((root / "gpu/scale1").string());
    m.setScaleFactor(0.5f);
    m.enqueue((root / "gpu/scale2").string());
    m.enqueue((root / "gpu/xml").string());
    m.enqueue((root / "gpu/fonts").string());
    std::weak_ptr<int> alive = _alive;
    std::weak_ptr<platform::EditorClip> clip = _clip;
    m.loadQueue(
        [alive, clip](float ratio) {
            if (!alive.lock() || ratio >= 1) return;
            if (auto c = clip.lock()) setBar(c.get(), ratio);
        },
        [alive, completion] {
            if (alive.lock() && completion) completion();
        },
        [alive, failure](const std::string& message) {
            if (alive.lock() && failure) failure(message);
        });
}

AssetsLoader::~AssetsLoader() = default;

void AssetsLoader::setBar(platform::EditorClip* loadingClip, double ratio) {
    if (!loadingClip) return;
    if (!std::isfinite(ratio)) ratio = 0;
    ratio = std::clamp(ratio, 0.0, 1.0);
    if (auto mask = loadingClip->getChildByName("_mask")) mask->setWidth(float(ratio * BAR_WIDTH));
}

void AssetsLoader::setStatus(platform::EditorClip* loadingClip, const std::string& text) {
    if (!loadingClip) return;
    if (auto txt = std::dynamic_pointer_cast<platform::TextField>(loadingClip->getChildByName("TXT")))
        txt->setText(text);
}

} // namespace cfg
