#pragma once

#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "game/mvc/ui/screens/overlay/GarageHandover.hpp"
#include "game/mvc/ui/screens/overlay/garage/GarageSlotGroup.hpp"
#include "game/mvc/ui/screens/overlay/garage/GarageThermometer.hpp"

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class EditorClip;
class TextField;
} // namespace platform

namespace game {

// The garage: the 15 tank groups five a page, one column of three slots each, the XP level and the
// XP toward the next tank, the thermometer, paging, the tune button and close. Made anew by the
// overlay system each time "Garage" is entered.
//
// Log lines for headless checks: on the intro "GarageOverlay level <L> neededXP <text>"; on each
// refresh "GarageOverlay page <p>/<total>", then per column "GarageOverlay row <k> <model> [a] [b]
// [c]" with each slot's state (GarageVisualSlot::describe).
class GarageOverlay final : public Overlay, public GarageHandover {
public:
    static std::shared_ptr<GarageOverlay> make();
    // The slots' star goes with the garage that made it.
    ~GarageOverlay() override;
    // Gives the overlay system its maker for "Garage".
    static void registerMaker();

    void defaultIntroTransition() override;
    void showFromTuning() override;
    void hideFromTuning() override;
    void openOnTankPage(const std::string& tankName) override;
    void openOnPage(int page);
    void setSlots();
    void showButton();
    void hideButton();
    void refreshAllOutlines();
    void cleanUp();

    // The caption toward the next tank: "<xp>/<xp that reaches its level>", or none when no tank
    // is left to unlock. The XP that reaches level N is the table's entry N - 1 (from 1).
    static std::optional<std::string> neededXPText(int level, int xp);

    int page = 1;
    int indexes = 0;
    std::shared_ptr<platform::EditorClip> btnScrollRight, btnScrollLeft;
    std::unique_ptr<GarageThermometer> thermometer;
    std::shared_ptr<platform::TextField> currentLevel, currentXPText;
    std::map<std::string, std::string> tanksLevels;
    int totalIndex = 0;
    std::shared_ptr<platform::EditorClip> garageMC;
    std::vector<GarageSlotGroup> garageVisualSlots;
    std::shared_ptr<platform::EditorClip> starMC;

protected:
    void onHideComplete() override;

private:
    GarageOverlay() = default;
    void build();
    void introWork();
    void refresh();
    void scroll(int step);
    void tuneClick();
    void closeClick();
    std::vector<std::shared_ptr<GarageVisualSlot>> allSlots() const;

    std::shared_ptr<platform::TextField> _neededXP;
    std::shared_ptr<platform::EditorClip> _btnTune, _btnShop, _closeBtn;
};

} // namespace game
