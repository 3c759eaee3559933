/*
 * Queues the picture, XML and font folders on the shared asset manager and starts the stepped load
 * from the constructor. Progress, completion and failure come back through callbacks that work
 * only while the loader object exists, so its owner has to keep it until the load ends.
 */
#include "cfg/loaders/AssetsLoader.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace cfg {

platform::AssetManager& AssetsLoader::manager() { return platform::AssetManager::instance(); }

AssetsLoader::AssetsLoader(std::shared_ptr<platform::EditorClip> loadingClip, int scale, std::function<void()> completion,
                           std::function<void(const std::string&)> failure)
    : _clip(loadingClip) {
    setStatus(loadingClip.get(), "LOADING ASSETS...");
    platform::AssetManager& m = manager();
    m.setVerbose(false);
    m.setFilesPerStep(FILES_PER_STEP);
    const std::filesystem::path root = game::GameVals::ASSET_ROOT;
    // Only the set the device draws from is read: the other would be a second copy of every picture.
    // A package without the double-size set draws from the full-size one everywhere.
    std::error_code ec;
    // The error_code overload answers false instead of throwing, so an unreadable folder also
    // falls back to the full-size set.
    const bool doubled = scale == 2 && std::filesystem::is_directory(root / "gpu/scale2", ec);
    const char* pictures = doubled ? "gpu/scale2" : "gpu/scale1";
    platform::Log::info(std::string("[AssetsLoader] pictures of ") + pictures);
    m.setScaleFactor(doubled ? 2.0f : 1.0f);
    m.enqueue((root / pictures).string());
    // The factor stays set on the manager: the full-size fonts below rely on it, while the
    // double-size fonts pass their own 1.0.
    m.setScaleFactor(0.5f);
    m.enqueue((root / "gpu/xml").string());
    if (doubled) m.enqueue((root / "gpu/fonts/scale2").string(), 1.0f);
    else m.enqueue((root / "gpu/fonts").string());
    // The callbacks hold weak pointers instead of this, so destroying the loader silences them and
    // the load does not keep the clip alive.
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

int AssetsLoader::pictureScale(double deviceScaleX, double deviceScaleY) {
    // The smaller axis decides: 2.0 by 1.4 gives 1.4, which is below 1.5, so the answer is 1.
    const double magnified = std::min(deviceScaleX, deviceScaleY);
    return std::isfinite(magnified) && magnified >= 1.5 ? 2 : 1;
}

void AssetsLoader::setBar(platform::EditorClip* loadingClip, double ratio) {
    if (!loadingClip) return;
    // Must precede the clamp, which would let a NaN through. Infinities become 0 here as well, and
    // a ratio of 0.25 gives a bar of 45 px.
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
