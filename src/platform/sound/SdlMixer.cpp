/*
 * Plays sounds through SDL_mixer, converting each one once to the device format and caching the
 * result on the Sound. Every start lays a view over that converted buffer, from the start position
 * on, and plays the view. The audio thread comes in through two static callbacks: one adds up
 * mixed bytes, from which playedMs is worked out, and the other queues end notices. Those
 * callbacks touch only atomics and the base class's locked queue.
 */
#include "platform/sound/SdlMixer.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

// The finished callback carries no user pointer, so it finds its mixer here. The same pointer
// enforces the limit of one open mixer.
std::atomic<SdlMixer*> g_open{nullptr};
// The first mixer gets 1, so the 0 that a new Sound starts with matches no device.
std::atomic<uint64_t> g_generation{0};

} // namespace

// The sound converted to the device format; owns the converted buffer.
struct SdlMixer::Prepared {
    Mix_Chunk* chunk = nullptr;
    ~Prepared() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

std::shared_ptr<SdlMixer> SdlMixer::make(int frequency) {
    return std::shared_ptr<SdlMixer>(new SdlMixer(frequency));
}

SdlMixer::SdlMixer(int frequency) : Mixer(CHANNELS) {
    SdlMixer* expected = nullptr;
    // Claims the single place before touching SDL. A throwing constructor does not run the
    // destructor, so each failure below must undo the earlier steps itself.
    if (!g_open.compare_exchange_strong(expected, this)) {
        throw std::runtime_error("sound: an SDL mixer is already open");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        g_open = nullptr;
        throw std::runtime_error(std::string("sound: SDL audio unavailable: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the shutdown call, which could replace SDL's error text.
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_open = nullptr;
        throw std::runtime_error("sound: cannot open the audio device: " + why);
    }
    Uint16 format = 0;
    // The device may open with other settings than those requested, so the real ones are read
    // back. For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes.
    Mix_QuerySpec(&_frequency, &format, &_deviceChannels);
    _bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * _deviceChannels;
    Mix_AllocateChannels(CHANNELS);
    Mix_ChannelFinished(&SdlMixer::onChannelFinished);
    _generation = ++g_generation;
    Log::info("sound: audio device open (" + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
              ", " + std::to_string(_frequency) + " Hz, " + std::to_string(_deviceChannels) + " channels)");
}

SdlMixer::~SdlMixer() {
    // The order matters: the callback goes first so that halting queues nothing on a dying mixer,
    // and the channels halt before their views are freed. The place in g_open is given up last,
    // once the device is closed.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto*& view : _views) {
        if (view) Mix_FreeChunk(view);
        view = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = nullptr;
}

std::shared_ptr<SdlMixer::Prepared> SdlMixer::prepared(const Sound& sound, std::string& error) {
    if (auto cached = sound.backendData(_generation)) return std::static_pointer_cast<Prepared>(cached);
    if (sound.frames() == 0) {
        error = sound.name() + ": no samples";
        return nullptr;
    }
    SDL_AudioCVT cvt;
    Uint16 format = 0;
    int freq = 0, chans = 0;
    Mix_QuerySpec(&freq, &format, &chans);
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(sound.channels()), sound.sampleRate(), format, Uint8(chans),
                          freq) < 0) {
        error = sound.name() + ": " + SDL_GetError();
        return nullptr;
    }
    // For a sound backed by a file, this is where the samples are read. A failed read gives an
    // empty vector even though frames() is above zero, hence this second check.
    if (sound.samples().empty()) {
        error = sound.name() + ": no samples";
        return nullptr;
    }
    const int srcBytes = int(sound.samples().size() * sizeof(int16_t));
    cvt.len = srcBytes;
    // Conversion happens in place, so the buffer must have room for its growth: one second of
    // 16-bit mono at 22050 Hz is 44100 bytes, and 176400 as stereo at 44100 Hz. SDL_malloc is
    // needed because Mix_FreeChunk later releases the buffer with SDL's own free.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(std::size_t(srcBytes) * std::size_t(std::max(cvt.len_mult, 1))));
    if (!cvt.buf) {
        error = sound.name() + ": out of memory";
        return nullptr;
    }
    SDL_memcpy(cvt.buf, sound.samples().data(), std::size_t(srcBytes));
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        error = sound.name() + ": " + SDL_GetError();
        return nullptr;
    }
    const int outBytes = cvt.needed ? cvt.len_cvt : srcBytes;
    auto result = std::make_shared<Prepared>();
    // Cuts off a partial last frame: with 4-byte frames, 4410 bytes become 4408.
    result->chunk = Mix_QuickLoad_RAW(cvt.buf, Uint32(outBytes - outBytes % _bytesPerFrame));
    if (!result->chunk) {
        SDL_free(cvt.buf);
        error = sound.name() + ": " + Mix_GetError();
        return nullptr;
    }
    result->chunk->allocated = 1; // Mix_FreeChunk releases the converted buffer too
    sound.setBackendData(_generation, result);
    // The device's copy is all that plays; a sound read from a file reads it again when a new device
    // needs it.
    sound.releaseSamples();
    return result;
}

bool SdlMixer::prepare(const Sound& sound, std::string& error) { return prepared(sound, error) != nullptr; }

bool SdlMixer::startChannel(int index, const Sound& sound, double startMs, int loops) {
    std::string error;
    auto data = prepared(sound, error);
    if (!data) {
        Log::warn("sound: cannot play " + error);
        // Panning is a registered effect too, so a failed start clears the channel's effects
        // rather than leave them for the next sound.
        Mix_UnregisterAllEffects(index);
        return false;
    }
    const Uint32 total = data->chunk->alen;
    // Rounds to a whole frame before turning it into bytes, since an offset inside a frame would
    // mix up left and right. At 44100 Hz with 4-byte frames, 250 ms is frame 11025, byte 44100.
    Uint32 offset = Uint32(std::llround(startMs * _frequency / 1000.0)) * Uint32(_bytesPerFrame);
    offset = std::min(offset, total);
    // The view from the channel's previous play lasts until this point. It does not own its
    // samples, so freeing it leaves the converted buffer alone.
    if (_views[std::size_t(index)]) {
        Mix_FreeChunk(_views[std::size_t(index)]);
        _views[std::size_t(index)] = nullptr;
    }
    Mix_Chunk* view = Mix_QuickLoad_RAW(data->chunk->abuf + offset, total - offset);
    if (!view) {
        Log::warn("sound: cannot play " + sound.name() + ": " + Mix_GetError());
        Mix_UnregisterAllEffects(index);
        return false;
    }
    _views[std::size_t(index)] = view;
    _mixedBytes[std::size_t(index)] = 0;
    // Registered before playback begins so that the first block is counted. SDL_mixer drops
    // effects when a channel finishes, so every start registers it again.
    Mix_RegisterEffect(index, &SdlMixer::countPlayed, nullptr, this);
    if (Mix_PlayChannel(index, view, isEndless(loops) ? -1 : loops) < 0) {
        Log::warn("sound: cannot play " + sound.name() + ": " + Mix_GetError());
        Mix_UnregisterAllEffects(index);
        return false;
    }
    return true;
}

// SDL_mixer runs onChannelFinished during the halt, so a stop queues a notice too; dropQueued is
// there to discard it.
void SdlMixer::haltChannel(int index) { Mix_HaltChannel(index); }

void SdlMixer::haltAll() { Mix_HaltChannel(-1); }

double SdlMixer::playedMs(int index) const {
    // At 44100 Hz with 4-byte frames this is 176.4, so 88200 mixed bytes give 500 ms.
    const double bytesPerMs = double(_frequency) * _bytesPerFrame / 1000.0;
    return double(_mixedBytes[std::size_t(index)].load()) / bytesPerMs;
}

void SdlMixer::applyTransform(int index, double volume, double left, double right) {
    Mix_Volume(index, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    Mix_SetPanning(index, Uint8(std::lround(std::clamp(left, 0.0, 1.0) * 255)),
                   Uint8(std::lround(std::clamp(right, 0.0, 1.0) * 255)));
}

void SdlMixer::noFreeChannel(const Sound& sound) {
    Log::warn("sound: no free channel for " + sound.name());
}

void SdlMixer::channelEnded(const SoundChannel& channel) {}

void SdlMixer::onChannelFinished(int channel) {
    // Runs on the audio thread (or inside Mix_HaltChannel): only queue the notice.
    if (SdlMixer* mixer = g_open.load(); mixer && channel >= 0 && channel < CHANNELS) mixer->queueFinished(channel);
}

void SdlMixer::countPlayed(int channel, void*, int len, void* udata) {
    auto* mixer = static_cast<SdlMixer*>(udata);
    if (channel >= 0 && channel < CHANNELS) mixer->_mixedBytes[std::size_t(channel)] += uint64_t(len);
}

} // namespace platform
