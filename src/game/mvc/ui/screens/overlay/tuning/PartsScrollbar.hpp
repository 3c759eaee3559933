#pragma once

#include "game/mvc/ui/screens/overlay/tuning/PartsScrollbarSlot.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class EditorClip;
}

namespace game {

class TankTuningVisualisation;

// The workshop's strip of the parts of one slot.
//
// - The strip (`scrollable`) lives in the canvas's `bg`; at x `startX` (237) its first tile stands
//   at the selection position, tile i at 237 - i x pitch. The pitch is a tile's width plus 2, cut
//   to a whole number (48); the strip's x is kept whole (tween ends are snapped).
// - `slotIndex` is the current tile; it always names one of the strip's tiles, or 0 with no tile,
//   where every use of it is guarded.
// - The "hilights" and "queue" entries of the player record's parts section that the strip clears
//   are written at once, saved tank or not.
class PartsScrollbar final : public std::enable_shared_from_this<PartsScrollbar> {
public:
    using Tile = std::shared_ptr<PartsScrollbarSlot>;

    static std::shared_ptr<PartsScrollbar> make(std::shared_ptr<platform::EditorClip> canvas);

    std::shared_ptr<platform::EditorClip> canvasBackup;
    std::shared_ptr<TankTuningVisualisation> tankVisualisation;
    std::string slot;  // empty after reset
    int slotIndex = 0;
    std::vector<std::string> retrievableParts;
    bool isScrolling = false;
    std::shared_ptr<platform::EditorClip> noPartSelected;
    std::shared_ptr<platform::Sprite> scrollable;
    int startX = 237;
    std::vector<Tile> queuedAnimations;
    int slotWidth = 48;
    std::vector<Tile> parts;
    std::shared_ptr<platform::EditorClip> hilight;

    void reset();
    void setTankVO(std::shared_ptr<TankTuningVisualisation> editor);
    void setSlot(const std::string& newSlot);
    void centerOnItem(const std::string& setName, bool animated = false);
    void visualiseSlotParts();
    void createHilights();
    void clearAllHilights();
    void checkHilight();
    void cleanUp();
    void nextItemWhenPartGetClicked();
    void previousItem();
    void nextItem();

    // The current tile (nullptr with none).
    Tile current() const;

private:
    explicit PartsScrollbar(std::shared_ptr<platform::EditorClip> canvas);
    void build();
    void addItems();
    void playQueuedAnimations();
    void onQueuedAnimationDone(const Tile& tile);
    void onSelectedSlot(const Tile& tile);
    void moveSelectionTo(const Tile& tile);
    void scrollTo(int x);
    std::string keyOf(const Tile& tile) const { return slot + "," + tile->mname; }

    ScreenLifetime _calls;
};

} // namespace game
