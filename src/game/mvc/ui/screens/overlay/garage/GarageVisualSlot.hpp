#pragma once

#include "game/mvc/data/tanks/TankGroup.hpp"
#include "platform/core/Subscription.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class EditorClip;
class TextField;
} // namespace platform

namespace game {

class GarageOverlay;

// One slot of the garage: a tank of a group (the stock tank "mod_0" or a custom variant "mod_1",
// "mod_2") drawn in its bay with its lock, "new" ribbon, cover, the selected-tank star and the
// outline that is also its tap area.
//
// - The star is one clip for the garage that made it (`starMC`); choosing moves it, a clean-up
//   takes it out of this slot's bay only, so a garage on its way out never touches the star of a
//   newer one.
// - The stored lists of the tanks section (`defaultTanks`, `queue`, `hilights`) are read as empty
//   when missing or not lists, are never written back in another shape, and are saved after each
//   change a slot makes.
// - The slot reaches its garage weakly; a garage that is gone is simply not told.
class GarageVisualSlot final : public std::enable_shared_from_this<GarageVisualSlot> {
public:
    using Clip = std::shared_ptr<platform::EditorClip>;
    using Text = std::shared_ptr<platform::TextField>;
    using Levels = std::map<std::string, std::string>;

    enum class State { None, Selectable, Tuneable, Buyable, ParentBuyable, Unavailable };

    // The selected-tank star, set by the garage when it is made.
    static Clip starMC;

    static std::shared_ptr<GarageVisualSlot> make(Clip slotArea, Clip outline, Clip lock = nullptr, Clip hilight = nullptr,
                                                  Text name = nullptr, Text level = nullptr, Clip blueFill = nullptr);

    void setOwner(const std::shared_ptr<GarageOverlay>& garage) { _owner = garage; }
    void setShade(Clip cover);
    void setTankData(const std::shared_ptr<TankGroup>& group, const std::string& accessor, const Levels& levels);

    void refreshParentSlotAsSelectable();
    void refreshChildSlotAsSelectable();
    void refreshChildSlotAsTuneable();
    void refreshParentSlotAsBuyable();
    void refreshChildSlotAsParentBuyable();
    void refreshSlotAsUnavalable();

    void resetOutline();
    void cleanUpSlot();

    // The state's word in the garage's log: selectable, tuneable, buyable, parent-buyable,
    // unavailable; then ",selected" when the star is here, ",new" while the ribbon shows and
    // ",unlocking" when the lock opened on this fill.
    std::string describe() const;
    State state() const { return _state; }
    std::shared_ptr<TankVO> tank() const;

    // Stored-list rules (the model is a stock tank's name).
    static bool isLocked(const std::string& model);
    static void clearHilight(const std::string& model);
    // The names a tanks-section list holds; empty for a missing list or one that is no list.
    static std::vector<std::string> storedList(const char* key);

    Clip slotMC;
    std::shared_ptr<TankGroup> groupData;
    std::shared_ptr<platform::DisplayObject> tankVisual;
    std::string accessor;
    Text name, level;
    Clip blueFilling;
    bool enabledOutline = false;
    Clip outline;
    Clip lock;
    Clip hilight;
    Clip shade;
    Clip slotUnderlayMC;
    Clip tuneSign;
    Clip shadeCircle;

private:
    GarageVisualSlot() = default;
    void init();
    void setState(State state, bool lights);
    void showUnderlay();
    void refreshVisualisation();
    void onOver();
    void onOut();
    void onPress();
    void parentSlotSelectHandler();
    void childSlotSelectHandler();
    void childSlotTuneHandler();
    void slotUnavailableHandler();
    bool hasFreeVariant() const;
    bool isSelected() const;
    std::shared_ptr<GarageOverlay> liveGarage() const;
    std::string model() const;

    std::weak_ptr<GarageOverlay> _owner;
    State _state = State::None;
    bool _unlocking = false;
    std::vector<platform::Subscription> _pointer;
    std::vector<platform::Subscription> _taps;
};

} // namespace game
