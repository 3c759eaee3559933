#include "platform/sound/WavFile.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace platform {
namespace {

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }


} // namespace

double WavFile::lengthMs() const {
    return sampleRate > 0 ? double(frames()) * 1000.0 / sampleRate : 0.0;
}

WavFile WavFile::parse(const std::vector<uint8_t>& bytes, const std::string& origin) {
    auto fail = [&](const std::string& why) -> WavFile {
        throw std::runtime_error(origin + ": " + why);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("not a RIFF/WAVE file");
    }
    WavFile wav;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = le32(chunk + 4);
        const std::size_t body = pos + 8;
        if (size > bytes.size() - body) return fail("chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return fail("format chunk too short");
            const uint16_t tag = le16(bytes.data() + body);
            wav.channels = le16(bytes.data() + body + 2);
            wav.sampleRate = int(le32(bytes.data() + body + 4));
            const uint16_t bits = le16(bytes.data() + body + 14);
            if (tag != 1 || bits != 16) return fail("only 16-bit PCM is supported");
            if (wav.channels < 1 || wav.channels > 2) return fail("only mono or stereo is supported");
            if (wav.sampleRate < 8000 || wav.sampleRate > 192000) return fail("unusable sample rate");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return fail("data chunk before the format chunk");
            const std::size_t count = size / 2;
            wav.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                wav.samples[i] = int16_t(le16(bytes.data() + body + 2 * i));
            }
            if (wav.samples.size() % wav.channels != 0) return fail("data ends inside a frame");
            return wav;
        }
        pos = body + size + (size & 1);
    }
    return fail(haveFormat ? "no data chunk" : "no format chunk");
}

WavFile WavFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return parse(bytes, path);
}

std::vector<uint8_t> WavFile::encode() const {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out(44 + std::size_t(dataBytes));
    uint8_t* p = out.data();
    auto tag = [&](const char* t) {
        std::memcpy(p, t, 4);
        p += 4;
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) *p++ = uint8_t(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        *p++ = uint8_t(v);
        *p++ = uint8_t(v >> 8);
    };
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(sampleRate));
    u32(uint32_t(sampleRate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t s : samples) u16(uint16_t(s));
    return out;
}

void WavFile::write(const std::string& path) const {
    const auto bytes = encode();
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(tmp + ": cannot write");
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error(tmp + ": write failed");
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) throw std::runtime_error(path + ": cannot replace (" + ec.message() + ")");
}

} // namespace platform
