/*
 * Moves three pairs of cloud copies with the wind. A model update has the view set the pictures,
 * records their positions and widths and derives the signed movement; a repeating call then
 * advances the recorded positions and writes them to the sprites. After that setup the arrays are
 * the master copy, so an x set on a sprite elsewhere is overwritten at the next step.
 */
#include "game/gamePlay/mvc/clouds/CloudsController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/clouds/CloudsView.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/WindPanelController.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/Juggler.hpp"

namespace game {

std::shared_ptr<CloudsController> CloudsController::make(std::shared_ptr<platform::EventDispatcher> model,
                                                         const LevelsModel& levels) {
    std::shared_ptr<CloudsController> controller(new CloudsController(std::move(model), levels));
    controller->init();
    return controller;
}

std::shared_ptr<CloudsView> CloudsController::view() const { return std::dynamic_pointer_cast<CloudsView>(getView()); }

void CloudsController::onUpdate(MVCGpuEvent&) {
    const vo::LevelVO* level = _levels.currentLevelVO();
    if (!level) return;
    if (auto v = view()) {
        v->setUpImages(*level);
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < 2; ++i) {
                // Read after setUpImages, which gives the sprites their widths and starting
                // places. Band b uses slots 2b and 2b + 1.
                _x[b * 2 + i] = v->band(b)[i]->x();
                _width[b * 2 + i] = v->band(b)[i]->width();
            }
    }
    // Direction 0 blows to the left: wind 5 gives -5 there and 5 for any other direction.
    _movement = level->windDirection == 0 ? -double(level->wind) : double(level->wind);
    // The pending test keeps a single repeating call; a second one would double the clouds' speed
    // from the next windy level on.
    if (_movement != 0 && !_drift.pending()) {
        std::weak_ptr<CloudsController> self = std::static_pointer_cast<CloudsController>(shared_from_this());
        _drift = platform::Juggler::main().repeatCall(
            [self] {
                if (auto c = self.lock()) c->driftStep();
            },
            GameplayVals::WORLD_STEP);
    }
}

void CloudsController::driftStep() {
    auto v = view();
    const vo::LevelVO* level = _levels.currentLevelVO();
    if (v) {
        // Without a current level the wrap counts as leftward.
        const bool towardLeft = !level || level->windDirection == 0;
        for (int b = 0; b < int(CloudsView::BANDS.size()); ++b) {
            const auto sprites = v->band(b);
            double* x = &_x[std::size_t(b) * 2];
            for (int i = 0; i < 2; ++i) x[i] += _movement * CloudsView::BANDS[b].drift;
            // A copy that has passed out of sight goes on beside the other one, so the pair stays
            // joined whatever the step was.
            for (int i = 0; i < 2; ++i) {
                const double width = _width[std::size_t(b) * 2 + std::size_t(i)];
                // The distance between the two copies' left edges, a little less than the width so
                // that they overlap at the seam.
                const double pitch = width - CloudsView::COPY_OVERLAP;
                if (towardLeft) {
                    // With a width of 1000 and an overlap of 2, copies at -1001 and -3 become 995
                    // and -3. Placing it from the other copy, not from a fixed edge, carries any
                    // overshoot along.
                    if (x[i] < -width) x[i] = x[1 - i] + pitch;
                } else if (x[i] > width) {
                    x[i] = x[1 - i] - pitch;
                }
            }
            for (int i = 0; i < 2; ++i) sprites[std::size_t(i)]->setX(float(x[i]));
        }
    }
    // Outside the view check, so the wind panel gets its tick even when there are no clouds to
    // move.
    if (const auto& hud = Game::instance().gamePlayUI; hud && hud->windPanelController) hud->windPanelController->gameStep();
}

} // namespace game
