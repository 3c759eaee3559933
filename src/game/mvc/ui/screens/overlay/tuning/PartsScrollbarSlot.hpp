#pragma once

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

// One tile of the parts strip: a transparent 46.8 x 49 touch area holding the part's picture
// (fitted inside 40.8 x 43), the new-part glow, the lock of a part the player does not own and,
// while the pointer is over an owned tile, the hover frame.
class PartsScrollbarSlot final : public std::enable_shared_from_this<PartsScrollbarSlot> {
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

} // namespace game
