/*
 * Keeps the toggle's look in step with the game's mute state. A tap only sends the request; the
 * look changes when the MUTE event comes back.
 */
#include "game/mvc/ui/buttons/MuteButton.hpp"

#include "game/Game.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/sound/Mixer.hpp"

namespace game {

MuteButton::MuteButton(const std::shared_ptr<platform::EditorClip>& clip)
    : MenuButton(clip, [this](platform::Event&) { Game::instance().mute(!_active); }) {
    if (clip) {
        _frame = clip->getChildByName("close_frame");
        _closeBar = clip->getChildByName("close_bar");
    }
    _muteListener = Game::instance().addEventListener(GameEvent::MUTE, [this](platform::Event& e) {
        auto* event = dynamic_cast<GameEvent*>(&e);
        const bool* value = event ? event->valueAs<bool>() : nullptr;
        if (value) show(*value);
    });
    auto mixer = platform::Mixer::shared();
    // Having no mixer counts as muted.
    show(!mixer || mixer->masterVolume() != 1);
}

void MuteButton::show(bool muted) {
    _active = muted;
    // A clip lacking this part still toggles.
    if (auto f = _frame.lock()) f->setVisible(muted);
    if (auto b = _closeBar.lock()) b->setVisible(muted);
}

} // namespace game
