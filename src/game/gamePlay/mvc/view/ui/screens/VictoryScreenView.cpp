/*
 * Builds the victory screen and collects its buttons, medals and text fields into members for the
 * controller. The dim goes in first and the body last, once its parts are set up and it is
 * centred. Members whose child is not found stay null, and without the clip only the dim is set.
 */
#include "game/gamePlay/mvc/view/ui/screens/VictoryScreenView.hpp"

#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/Quad.hpp"
#include "platform/text/TextField.hpp"

#include <cmath>

namespace game {

namespace {

// The text field `TXT` of the clip `txtMC` inside `container`.
std::shared_ptr<platform::TextField> fieldIn(const std::shared_ptr<platform::EditorClip>& body, const char* container) {
    // Each lookup accepts a null parent, so an absent container or `txtMC` gives a null field.
    return hud::text(hud::child(hud::child(body, container), "txtMC"), "TXT");
}

} // namespace

void VictoryScreenView::build() {
    setName("VictoryScreenView");
    dim = hud::screenDim(*this, 0.6f);
    const float width = float(GameplayVals::DEVICE_WIDTH);
    const float height = float(GameplayVals::DEVICE_HEIGHT);
    body = hud::clip("VictoryScreenBody");
    if (!body) return;
    body->setName("VictoryScreenBody");
    againBtn = hud::child(body, "againBtn");
    nextBtn = hud::child(body, "nextBtn");
    exitBtn = hud::child(body, "exitBtn");
    for (const auto& button : {againBtn, nextBtn, exitBtn})
        if (button) UIMaker::makeThreeStateButtonOfMC(button);
    const char* medalNames[] = {"bronzeMedal", "silverMedal", "goldMedal"};
    for (std::size_t i = 0; i < medals.size(); ++i) {
        // An absent medal leaves null in its place, so silver stays at index 1 even without
        // bronze.
        medals[i] = hud::child(body, medalNames[i]);
        if (!medals[i]) continue;
        medals[i]->gotoAndStop(1);
        // The award's last frame announces its end.
        medals[i]->addFrameScript(medals[i]->totalFrames(), [](platform::EditorClip& clip) {
            // The event is sent from the medal's own clip, so a listener on that medal hears its
            // award end, each time the last frame's script runs.
            platform::Event done("complete");
            clip.dispatchEvent(done);
        });
    }
    scoreTxt = fieldIn(body, "scoreTxtContainer");
    bestScoreTxt = fieldIn(body, "bestScoreTxtContainer");
    zombiesTxt = fieldIn(body, "zombiesTxtContainer");
    levelTxt = hud::text(body, "levelTxt");
    const float scale = float(GameplayVals::PLAY_SCREEN_SCALE);
    body->setScale(scale);
    // The clip is asked for bounds in its own space, which leave out its scale; width and origin
    // are therefore both multiplied by it below.
    const auto bounds = body->getBounds(body.get());
    // Flooring comes after the whole sum: width 1001 with bounds x 0 and a scaled width of 400
    // gives 300.5, placed at 300.
    body->setPosition(std::floor((width - bounds.width * scale) / 2 - bounds.x * scale),
                      std::floor((height - bounds.height * scale) / 2 - bounds.y * scale));
    addChild(body);
}

} // namespace game
