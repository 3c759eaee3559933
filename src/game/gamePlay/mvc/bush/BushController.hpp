#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"
#include "game/gamePlay/mvc/core/AbstractGpuView.hpp"
#include "platform/core/Subscription.hpp"
#include "vo/LevelVO.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
}

namespace game {

class GamePlayModel;

// The bush strip in front of the battlefield. At construction it appends itself to the battle's
// `parallaxLayers` after the backdrop's six layers (the camera leaves this entry where it is).
class BushView final : public AbstractGpuView {
public:
    static std::shared_ptr<BushView> make(std::shared_ptr<platform::EventDispatcher> model,
                                          std::shared_ptr<IGpuController> controller,
                                          std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers);
    std::shared_ptr<platform::Image> image;

private:
    explicit BushView(std::shared_ptr<platform::EventDispatcher> model) : AbstractGpuView(std::move(model)) {}
};

// Shows the location's bush picture x 8, its bottom on the bottom of the world, at every level
// start; clears it at the mission's end. Locations without a bush (6-9) show none.
class BushController final : public AbstractGpuController {
public:
    static constexpr double SCALE = 8;
    // The bush picture of locations 0-5.
    static const std::array<std::string, 6> BUSH_TEXTURES;

    static std::shared_ptr<BushController> make(std::shared_ptr<platform::EventDispatcher> model);
    void listenTo(GamePlayModel& model);

    void setImage(const vo::LevelVO& level);
    void clear();

private:
    explicit BushController(std::shared_ptr<platform::EventDispatcher> model) : AbstractGpuController(std::move(model)) {}
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
