/*
 * Builds the warning as one small display tree, shade over clip over button, and leaves the site
 * to open to a function the caller passes in. The companion function opens the address from the
 * settings and can serve as that argument.
 */
#include "game/mvc/services/playerio/save/NotAvailableWarning.hpp"

#include "game/mvc/utils/UIMaker.hpp"
#include "platform/app/App.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/settings/Settings.hpp"

namespace game {

std::shared_ptr<platform::Sprite> showNotAvailableWarning(platform::Stage& stage, const platform::ClipLibrary& library,
                                                          std::function<void()> openSite) {
    auto warning = library.create("WarningPlayerIONotAvailable");
    if (!warning) {
        platform::Log::error("[PlayerIOUserSaveFile] the clip WarningPlayerIONotAvailable is missing: no warning shown");
        return nullptr;
    }
    auto shade = platform::Sprite::make();
    shade->setName("playerIONotAvailableShade");
    auto back = platform::Quad::make(stage.stageWidth(), stage.stageHeight(), 0x000000);
    back->setAlpha(0.5f);
    shade->addChild(back);
    // Centring uses the clip's own size, so it needs the clip created but not yet on the stage.
    warning->setX((stage.stageWidth() - warning->width()) / 2);
    warning->setY((stage.stageHeight() - warning->height()) / 2);
    shade->addChild(warning);
    if (auto close = std::dynamic_pointer_cast<platform::EditorClip>(warning->getChildByName("closeBtn"))) {
        // The handler holds the shade weakly: the shade owns the clip and its button, so a strong
        // pointer in the handler could form a cycle that keeps them all alive.
        std::weak_ptr<platform::Sprite> weak = shade;
        UIMaker::makeThreeStateButtonOfMC(close, [weak, openSite](platform::Event&) {
            if (openSite) openSite();
            if (auto s = weak.lock()) s->removeFromParent();
        });
    }
    stage.addChild(shade);
    return shade;
}

void openProductWebSite() {
    auto* app = platform::App::current();
    // Without a running app the address stays empty and the check below ends the call before app
    // is used.
    const std::string site = app ? app->settings().getString(platform::Settings::PRODUCT_WEB_SITE) : std::string();
    if (!app || !platform::App::isOpenableURL(site)) {
        platform::Log::info("[PlayerIOUserSaveFile] no http or https product web site is set; nothing opened");
        return;
    }
    app->openURL(site);
}

} // namespace game
