#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GlowFilter;
}

namespace game {

// The tank the player edits in the tuning workshop: a picture of twelve part pictures in which
// every part can be tapped.
//
// - `originalVO` is the edited record itself (the group's tank, not a copy); `modifiedVO` is the
//   working copy every change goes into. Only saveVO() writes the copy back into the record.
// - In the working copy an empty accessory is always "set0", drawn as a dimmed placeholder (the
//   factory's accessory placeholder) that takes a tap like any part.
// - A tap on a part logs "TankTuningVisualisation picked <slot>".
// - Pictures stack back to front: bumper, exhaust, head, hood, spoiler, silencer, cannon, hull,
//   tracks, wheels, the mudflaps copy (when the hull has mudflaps), tower, sticker. Parts overlap,
//   so taps use the pixel hit test: a tap goes to the topmost part whose pixel is not transparent.
// - The part of the edited slot and the one under the pointer glow red (0.1 s tweens).
class TankTuningVisualisation final : public std::enable_shared_from_this<TankTuningVisualisation> {
public:
    using Part = std::shared_ptr<platform::Sprite>;
    static constexpr int blurStrength = 10;
    // The glow strength of the tower while it is the edited slot.
    static constexpr int editedTowerStrength = 100;

    static std::shared_ptr<TankTuningVisualisation> make(std::shared_ptr<TankVO> record);

    std::shared_ptr<TankVO> originalVO;
    std::shared_ptr<TankVO> modifiedVO;
    std::shared_ptr<platform::Sprite> visualsHolderMC;
    Part bumperMC, exhaustMC, headMC, hoodMC, spoilerMC, cannonMC, towerMC, hullMC, wheelsMC, tracksMC, silencerMC;
    std::shared_ptr<platform::DisplayObject> mudFlap;
    Part stickerMC;
    std::string editedSlot;   // empty: none
    std::string hoveredSlot;  // empty: none
    bool modified = false;
    std::shared_ptr<platform::DisplayObject> mask;

    // Every accessory the record leaves empty becomes "set0" in the working copy.
    void onReset();
    // All six accessories of the working copy become "set0"; nothing is redrawn.
    void onHardReset();
    // A new picture container with the working copy drawn into it, added to `container`.
    void show(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    // Takes the picture out of its container (only when it is in one) and drops the parts.
    void hide();
    void setLeftMask(std::shared_ptr<platform::DisplayObject> maskClip);
    void addMasks();
    void addListeners();
    void removeListeners();
    void removeOutlines();
    void setOutlines();
    // Hands the edited slot to the current workshop's parts strip.
    void onPartChange();
    // Puts the set into the working copy's slot (marks the tank modified even when unchanged) and
    // redraws.
    void changePartInSlot(const std::string& slot, const std::string& set);
    void refresh();
    // The working copy into the record; an accessory "set0" becomes none, but the head keeps "set0".
    void saveVO();

    // A tap on the part of the slot: its sound, the slot becomes the edited one, the strip follows.
    void onPartTapped(const std::string& slot);
    void onPartOver(const std::string& slot);
    void onPartOut(const std::string& slot);

    // The current picture of the slot (the mudflaps copy is not one); nullptr for none.
    Part pictureOf(const std::string& slot) const;
    // The glow of the slot's picture (nullptr before it was ever outlined).
    std::shared_ptr<platform::GlowFilter> glowOf(const std::string& slot) const;

private:
    explicit TankTuningVisualisation(std::shared_ptr<TankVO> record);
    void draw();
    void cleanVisuals();
    void highlight(const std::string& slot);
    void glow(const std::shared_ptr<platform::DisplayObject>& picture, bool on, int strength);
    Part* field(const std::string& slot);
    const Part* field(const std::string& slot) const;
    static bool isAccessory(const std::string& slot);

    // The parts' tap and pointer reactions, from `addListeners` to `removeListeners`.
    ScreenLifetime _partReactions;
    ScreenLifetime _calls;
};

} // namespace game
