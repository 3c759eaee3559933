/*
 * Assembles the warning from library clips, fades it in and takes it down again when its button is
 * pressed. make() hands the close function to build(), which wires the button to close(); close()
 * then runs that function and fades the panel out. Either clip may be lacking, in which case that
 * part is left out.
 */
#include "game/gamePlay/mvc/ui/WarningInfoPanel.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/text/TextField.hpp"

namespace game {

std::shared_ptr<WarningInfoPanel> WarningInfoPanel::make(std::function<void()> onClose) {
    // Owned by a shared_ptr before build() runs, since build() calls shared_from_this().
    auto panel = std::shared_ptr<WarningInfoPanel>(new WarningInfoPanel());
    panel->build(std::move(onClose));
    return panel;
}

void WarningInfoPanel::build(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    const auto& library = platform::ClipLibrary::shared();
    _background = library->create("WarningScreenBG");
    if (_background) {
        _background->setWidth(float(GameplayVals::STAGE_WIDTH));
        _background->setHeight(float(GameplayVals::STAGE_HEIGHT));
        addChild(_background);
    }
    _body = library->create("WarningPanelAsset");
    if (_body) {
        // Both sizes are read before the scale is set, so the position is worked out from the
        // unscaled body.
        const float w = _body->width(), h = _body->height();
        _body->setX(float(GameplayVals::STAGE_WIDTH / 2 - w / 2 + 40));
        _body->setY(float((GameplayVals::STAGE_HEIGHT - h) / 2));
        _body->setScale(float(GameplayVals::PLAY_PANEL_SCALE));
        addChild(_body);
        if (auto txt = _body->getDescendant<platform::TextField>("TXT")) txt->setWordWrap(true);
        // The close button takes the marker's place, centred on it.
        if (auto marker = _body->getChildByName("closeBtn")) {
            if (auto button = library->create("CloseBtn")) {
                // The button takes over the marker's name, so closeButton() finds it once the
                // marker is removed. Without a "CloseBtn" clip the marker stays and serves as the
                // button.
                button->setName("closeBtn");
                button->setX(marker->x() - button->width() / 2);
                button->setY(marker->y() - button->height() / 2);
                _body->removeChild(marker);
                _body->addChild(button);
            }
        }
        // The panel owns the button, so a handler holding the panel strongly could keep both
        // alive.
        std::weak_ptr<WarningInfoPanel> weak = std::static_pointer_cast<WarningInfoPanel>(shared_from_this());
        UIMaker::makeThreeStateButtonOfMC(closeButton(), [weak](platform::Event&) {
            if (auto panel = weak.lock()) panel->close();
        });
    }
    setAlpha(0);
    _fades.tween(std::static_pointer_cast<WarningInfoPanel>(shared_from_this()), 0.5, {{"alpha", 1}});
}

std::shared_ptr<platform::EditorClip> WarningInfoPanel::closeButton() const {
    return _body ? _body->getClipByName("closeBtn") : nullptr;
}

void WarningInfoPanel::close() {
    // The button stays in place during the 0.3 s fade; this makes further presses do nothing, so
    // the close function runs once.
    if (_closing) return;
    _closing = true;
    if (_onClose) _onClose();
    if (_background) _background->removeFromParent();
    std::weak_ptr<WarningInfoPanel> weak = std::static_pointer_cast<WarningInfoPanel>(shared_from_this());
    platform::TweenOptions options;
    options.onComplete([weak] {
        // The container may have let the panel go before the fade ends; then there is nothing left
        // to remove.
        if (auto panel = weak.lock()) panel->removeFromParent();
    });
    _fades.tween(std::static_pointer_cast<WarningInfoPanel>(shared_from_this()), 0.3, {{"alpha", 0}}, options);
}

} // namespace game
