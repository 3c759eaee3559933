#pragma once

namespace game {

// What the config store needs of the application hub: its mute operation, which first dispatches
// the mute-save signal and then applies the setting. Start-up hands the hub in; without one the
// config store dispatches the signal itself.
class MuteSwitch {
public:
    virtual ~MuteSwitch() = default;
    virtual void mute(bool muted) = 0;
};

} // namespace game
