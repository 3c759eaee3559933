#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Reads and writes the plain RIFF/WAVE files of the sound library: 16-bit signed PCM, mono or
// stereo, any sample rate. Samples are interleaved when there are two channels.
class WavFile final {
public:
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double lengthMs() const;

    // Throws std::runtime_error naming `origin` when the bytes are not a 16-bit PCM WAVE file.
    static WavFile parse(const std::vector<uint8_t>& bytes, const std::string& origin);
    // Throws std::runtime_error when the file cannot be read or parsed.
    static WavFile read(const std::string& path);

    // What a file holds, from its chunk headers alone (no samples are read).
    struct Layout {
        int sampleRate = 44100;
        int channels = 1;
        std::size_t sampleCount = 0;  // interleaved samples
        std::size_t frames() const { return channels > 0 ? sampleCount / channels : 0; }
    };
    // Checks the file as read() does, with the same errors, reading only its chunk headers.
    static Layout probe(const std::string& path);

    std::vector<uint8_t> encode() const;
    // Writes atomically (temporary file + rename); throws std::runtime_error on failure.
    void write(const std::string& path) const;
};

} // namespace platform
