#pragma once

#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "game/mvc/ui/screens/overlay/TuningHandover.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class EditorClip;
class Image;
class Sprite;
} // namespace platform

namespace game {

class PartsScrollbar;
class StretchableButton;
class TankTuningVisualisation;
class TankVO;

// The tuning workshop: the overlay system's "Tuning". It picks the tank to edit, hosts the editor
// and the parts strip, and offers close, garage, save, reset and previous/next part.
//
// - The edited tank: the edited player tank (the selected one when there is none); a custom variant
//   is edited itself; a stock tank is edited as a new variant in its first free custom slot, and
//   only when both custom slots hold saved variants as the stock tank itself. Logged as
//   "TuningOverlay editing <model> <accessor>".
// - Leaving with unsaved changes shows the warning; nothing is stored but by a save (or the silent
//   save of an unlocked part). Reset never clears a variant's not-yet-saved mark.
// - The clean-up at the end of the way out forgets the editor, and empties the edited player tank
//   only while it still holds this workshop's tank (a newer workshop may already edit another).
class TuningOverlay final : public Overlay, public TuningHandover {
public:
    static std::shared_ptr<TuningOverlay> make();
    // The workshop built last (nullptr once it is gone).
    static std::shared_ptr<TuningOverlay> instance();
    static void registerMaker();
    ~TuningOverlay() override;

    void defaultIntroTransition() override;
    void introFromGarage() override;
    void openOnPart(const std::string& slot, const std::string& part, Callback callback = {}) override;
    void refreshPartsScrollbar(const std::string& slot);
    void closeClickHandler() override;
    void defaultOutroTransition() override;
    void outroToGarage() override;
    void saveOnPart(const std::string& slot, const std::string& part, Callback callback) override;

    // The controls' actions.
    void checkIfSaved(std::function<void()> action);
    void saveClick();
    void resetClick();
    void warningOk();
    void warningClose();
    void handleCallback();
    void cameraFlash();

    std::shared_ptr<platform::EditorClip> tuningOverlayMC;
    std::shared_ptr<platform::EditorClip> tankNameMC;
    std::shared_ptr<PartsScrollbar> _partsScrollbar;
    std::shared_ptr<TankTuningVisualisation> tuneTank;
    std::shared_ptr<platform::EditorClip> _btnNextPart, _btnPreviousPart;
    std::unique_ptr<StretchableButton> btnReset;
    std::shared_ptr<platform::EditorClip> warning;
    std::function<void()> warningFunc;
    bool mechanicIsTweening = false;
    bool isRequestCompleted = false;
    Callback callback;
    std::string tank_name;
    std::shared_ptr<platform::EditorClip> uniqueMechanic;
    std::shared_ptr<platform::Sprite> shadeSprite;
    std::shared_ptr<platform::Image> shadez;
    std::shared_ptr<platform::Image> flashBitmap;


protected:
    void onHideComplete() override;

private:
    TuningOverlay();
    void build();
    void openingWork();
    std::shared_ptr<TankVO> chooseEditedTank();
    void placeTank();
    void saveEditedTank();
    void mechanicAnimation();
    void mechanicLanded();
    void mechanicRisen();
    void removeShadeAndMechanic();

    // This workshop's tank, for the clean-up's check.
    std::weak_ptr<TankVO> _editedTank;
};

} // namespace game
