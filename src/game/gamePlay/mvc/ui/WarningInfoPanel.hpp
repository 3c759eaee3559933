#pragma once

#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The software-renderer warning: a full-screen picture and a warning body with a close button. It
// fades in over 0.5 s; the close button calls the close function at once, removes the picture at
// once and fades the panel out over 0.3 s, after which the panel leaves its container.
class WarningInfoPanel final : public platform::Sprite {
public:
    static std::shared_ptr<WarningInfoPanel> make(std::function<void()> onClose = {});

    const std::shared_ptr<platform::EditorClip>& background() const { return _background; }
    const std::shared_ptr<platform::EditorClip>& body() const { return _body; }
    std::shared_ptr<platform::EditorClip> closeButton() const;

private:
    WarningInfoPanel() = default;
    void build(std::function<void()> onClose);
    void close();

    std::function<void()> _onClose;
    std::shared_ptr<platform::EditorClip> _background;
    std::shared_ptr<platform::EditorClip> _body;
    bool _closing = false;
    // The fade in and the fade out, ended with the panel.
    ScreenLifetime _fades;
};

} // namespace game
