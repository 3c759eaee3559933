#pragma once

#include "game/mvc/ui/screens/overlay/Overlay.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The mechanic: he drops in hanging on chains that reach above the top edge, with a speech bubble
// (`bubble`, faded in by the popup system), and mumbles once he hangs still; he goes back up with
// the sound of the chains. Shown only by the popup system.
class MechanicOverlay final : public Overlay {
public:
    static std::shared_ptr<MechanicOverlay> make();
    // Gives the popup system its maker.
    static void registerMaker();

    void defaultIntroTransition() override;
    void defaultOutroTransition() override;

    // The clip, named "mechanicMC"; forgotten (but kept as a child) once he starts to rise.
    std::shared_ptr<platform::EditorClip> mechanicMC;

protected:
    void onIntroComplete() override;

private:
    MechanicOverlay() = default;
};

} // namespace game
