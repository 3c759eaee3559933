#pragma once

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <string>
#include <vector>

// A fresh sound registry on a recording mixer. Every sound it is asked for is one second of silence.
struct RegistryRig {
    std::shared_ptr<platform::RecordingMixer> mixer = platform::RecordingMixer::make();

    RegistryRig() {
        resetAll();
        sound::sound().setMixer(mixer);
        sound::sound().setSoundSource([](const std::string& name) { return tone(name); });
    }
    ~RegistryRig() { resetAll(); }

    static void resetAll() {
        game::Sounds::resetInstance();
        sound::resetSound();
        game::MusicPlayer::reset();
        game::SoundsPlayer::reset();
        cfg::ConfigLoader::reset();
        platform::RuntimeClock::resetInstance();
    }

    static std::shared_ptr<platform::Sound> tone(const std::string& name, int ms = 1000) {
        platform::WavFile pcm;
        pcm.sampleRate = 1000;
        pcm.channels = 1;
        pcm.samples.assign(static_cast<size_t>(ms), 0);
        return platform::Sound::make(name, pcm);
    }

    // Lets the pending starts fire (the end of the current handler).
    void tick() { platform::RuntimeClock::instance().advanceMilliseconds(1); }
    // Lets `ms` of audio play and delivers the end notices.
    void listen(double ms) {
        mixer->advance(ms);
        mixer->pump();
    }

    std::vector<platform::RecordingMixer::Call> playsOf(const std::string& name) const {
        std::vector<platform::RecordingMixer::Call> found;
        for (const auto& call : mixer->calls())
            if (call.op == "play" && call.sound == name) found.push_back(call);
        return found;
    }
    // The volume of the channel the registry item last started (-1 without a channel).
    static double channelVolume(const std::string& name) {
        auto channel = sound::sound().item(name)->channel();
        return channel ? channel->volume() : -1;
    }
    std::vector<std::string> sounding() const { return mixer->soundingNames(); }
    bool isSounding(const std::string& name) const {
        auto names = sounding();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};
