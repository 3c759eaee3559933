#pragma once

#include "platform/sound/Mixer.hpp"
#include "sound/SoundControl.hpp"

#include <memory>

namespace sound {

// The whole output: a stop of every channel of the mixer and its master volume and pan.
class SoundGlobal final : public SoundControl {
public:
    explicit SoundGlobal(std::weak_ptr<platform::Mixer> mixer) : _mixer(std::move(mixer)) {}

    SoundControl& stop() override;
    double volume() const override;
    void setVolume(double volume) override;
    double pan() const override;
    void setPan(double pan) override;

    void setMixer(std::weak_ptr<platform::Mixer> mixer) { _mixer = std::move(mixer); }

private:
    std::weak_ptr<platform::Mixer> _mixer;
};

} // namespace sound
