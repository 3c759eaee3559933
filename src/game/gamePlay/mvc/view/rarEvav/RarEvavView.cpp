/*
 * Builds the view in one step: the body and its picture are in place before init receives the
 * controller, so whatever init sets off can already find them.
 */
#include "game/gamePlay/mvc/view/rarEvav/RarEvavView.hpp"

#include "cfg/loaders/AssetsLoader.hpp"
#include "game/gamePlay/GpuPool.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

std::shared_ptr<RarEvavView> RarEvavView::make(std::shared_ptr<platform::EventDispatcher> model,
                                               std::shared_ptr<IGpuController> controller) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<RarEvavView> view(new RarEvavView(std::move(model)));
    view->setName("RarEvavView");
    view->setVisible(false);
    view->body = GpuPool::getSprite();
    view->body->setName("body");
    if (auto texture = cfg::AssetsLoader::manager().getTexture(TEXTURE)) {
        view->image = platform::Image::make(texture);
        view->body->addChild(view->image);
    } else {
        // The image stays null and the body empty with pivot 0, but the view is still built.
        platform::Log::info(std::string("[RarEvavView] no texture ") + TEXTURE);
    }
    // The picture's bottom edge rides on the ground.
    view->body->setPivotY(view->image ? view->image->height() : 0);
    view->addChild(view->body);
    view->init(std::move(controller));
    return view;
}

} // namespace game
