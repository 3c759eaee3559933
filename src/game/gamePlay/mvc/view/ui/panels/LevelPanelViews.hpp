#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <array>
#include <memory>
#include <string>

namespace platform {
class EditorClip;
}

namespace game {

// Enemies left: clip ZombiesPanelBody at a quarter of the stage width, 2 from the top, at 0.6 x the
// panel scale; its heads, crosses and counts handed to the controller with each head's place. It
// takes no touches.
class ZombiesPanelView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::EditorClip> body;
};

// Wind: clip WindPanelBody at the panel scale, at three quarters of the stage width and three
// quarters of its body's height from the top. The view itself is what mirrors.
class WindPanelView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::EditorClip> body;
};

// The mission name: clip BackgroundNamePanelAsset at the panel scale, centred, its bottom 7 above
// the stage's bottom.
class BackgroundNamePanelView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::EditorClip> body;
};

// An empty panel on top of the HUD. It knows the collection backdrops by class name and draws none.
class CollectionPanelView final : public platform::Sprite {
public:
    static std::shared_ptr<CollectionPanelView> make();
    static const std::array<std::string, 10>& backgroundClasses();
    void refreshView() {}
};

} // namespace game
