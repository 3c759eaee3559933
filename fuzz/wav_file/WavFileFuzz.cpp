// The WAV reader on any bytes: a file is refused with an error naming it, or read into 16-bit
// samples that fill whole frames; what is read, written again, reads back the same.
#include "fuzz/FuzzTarget.hpp"
#include "platform/sound/WavFile.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using platform::WavFile;

BRUM_FUZZ_TARGET("wav_file") {
    const std::vector<std::uint8_t> bytes(data, data + size);
    WavFile wav;
    try {
        wav = WavFile::parse(bytes, "fuzz.wav");
    } catch (const std::runtime_error& e) {
        BRUM_FUZZ_CHECK(std::string(e.what()).rfind("fuzz.wav: ", 0) == 0);
        return;
    }
    BRUM_FUZZ_CHECK(wav.channels == 1 || wav.channels == 2);
    BRUM_FUZZ_CHECK(wav.sampleRate >= 8000 && wav.sampleRate <= 192000);
    BRUM_FUZZ_CHECK(wav.samples.size() % static_cast<std::size_t>(wav.channels) == 0);
    BRUM_FUZZ_CHECK(wav.frames() * static_cast<std::size_t>(wav.channels) == wav.samples.size());
    BRUM_FUZZ_CHECK(wav.samples.size() * 2 <= size);
    BRUM_FUZZ_CHECK(std::isfinite(wav.lengthMs()) && wav.lengthMs() >= 0);

    const std::vector<std::uint8_t> encoded = wav.encode();
    const WavFile again = WavFile::parse(encoded, "again.wav");
    BRUM_FUZZ_CHECK(again.channels == wav.channels && again.sampleRate == wav.sampleRate);
    BRUM_FUZZ_CHECK(again.samples == wav.samples);
    BRUM_FUZZ_CHECK(again.encode() == encoded);
}
