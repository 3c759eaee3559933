#pragma once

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

// One tile of the parts strip: a transparent 46.8 x 49 touch area holding the part's picture
// (fitted inside 40.8 x 43), the new-part glow, the lock of a part the player does not own and,
// while the pointer is over an owned tile, the hover frame.
class PartsScrollbarSlot : public std::enable_shared_from_this<PartsScrollbarSlot> {
public:
    using Handler = std::function<void(const std::shared_ptr<PartsScrollbarSlot>&)>;
    static constexpr float WIDTH = 46.8f;
    static constexpr float HEIGHT = 49.0f;

    static std::shared_ptr<PartsScrollbarSlot> make(std::shared_ptr<platform::DisplayObject> picture, std::string name,
                                                    bool locked, int index, Handler handler);

    std::shared_ptr<platform::DisplayObject> mclip;
    std::string mname;
    bool locked;
    int index;
    Handler handler;
    std::shared_ptr<platform::Sprite> slotSprite;
    std::string fullQueueName;
    std::function<void(const std::shared_ptr<PartsScrollbarSlot>&)> callbackOnAnimationDone;
    std::shared_ptr<platform::EditorClip> lockedMC;
    std::shared_ptr<platform::EditorClip> indicator;
    std::shared_ptr<platform::EditorClip> mhilight;

    // A tap: a locked tile plays the denied sound and does nothing else; an owned one calls the
    // handler.
    void selectSlot();
    void showAsLocked();
    // Plays the lock's opening; at its last frames calls the callback once and takes the lock off.
    void playQueuedAnimation(std::function<void(const std::shared_ptr<PartsScrollbarSlot>&)> callback);
    void hilight();
    void clearHilight();
    bool hilighted() const;

private:
    PartsScrollbarSlot(std::shared_ptr<platform::DisplayObject> picture, std::string name, bool locked, int index,
                       Handler handler);
    void build();
    std::vector<platform::Subscription> _pointer;
};

// The workshop's strip of the parts of one slot.
//
// - The strip (`scrollable`) lives in the canvas's `bg`; at x `startX` (237) its first tile stands
//   at the selection position, tile i at 237 - i x pitch. The pitch is a tile's width plus 2, cut
//   to a whole number (48); the strip's x is kept whole (tween ends are snapped).
// - `slotIndex` is the current tile; it always names one of the strip's tiles, or 0 with no tile,
//   where every use of it is guarded.
// - The "hilights" and "queue" entries of the player record's parts section that the strip clears
//   are written at once, saved tank or not.
class PartsScrollbar : public std::enable_shared_from_this<PartsScrollbar> {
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
