/*
 * Converts between WAVE file bytes and interleaved 16-bit samples. One chunk walker, scan(), does
 * the checking for both parse(), which feeds it from memory, and probe(), which feeds it from a
 * file by seeking, so both accept and refuse by the same rules. In the other direction encode()
 * lays out a 44-byte header followed by the samples, and write() puts those bytes on disk.
 */
#include "platform/sound/WavFile.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace platform {
namespace {

// The top byte is widened first because shifting a byte of 128 or more left by 24 does not fit a
// signed int. Building the value from bytes gives the same result on hosts of either byte order.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }


} // namespace

double WavFile::lengthMs() const {
    // Counting frames keeps stereo from doubling the length: 2646 frames at 44100 Hz give 60.0 ms
    // with one channel or two.
    return sampleRate > 0 ? double(frames()) * 1000.0 / sampleRate : 0.0;
}

namespace {

// Walks the chunks of a WAVE file of `total` bytes, reading through at(pos, n, out) (false when
// the bytes cannot be had), up to its data chunk; *dataAt is where the samples start. Throws
// std::runtime_error naming `origin` when the file is not a 16-bit PCM WAVE file.
template <class At>
WavFile::Layout scan(std::uint64_t total, const At& at, const std::string& origin, std::uint64_t* dataAt) {
    // Always throws; the declared return type only lets callers write "return fail(...)" in a
    // function that returns a Layout.
    auto fail = [&](const std::string& why) -> WavFile::Layout {
        throw std::runtime_error(origin + ": " + why);
    };
    uint8_t head[12];
    if (total < 12 || !at(0, 12, head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
        return fail("not a RIFF/WAVE file");
    }
    WavFile::Layout layout;
    bool haveFormat = false;
    std::uint64_t pos = 12;
    // Needs room for a whole 8-byte chunk header, so one to seven stray bytes at the end are
    // ignored.
    while (pos + 8 <= total) {
        uint8_t chunk[8];
        if (!at(pos, 8, chunk)) return fail("cannot read");
        const uint32_t size = le32(chunk + 4);
        const std::uint64_t body = pos + 8;
        // The loop condition guarantees body <= total, so the subtraction cannot wrap. This bound
        // also keeps the sample loop in parse() inside its buffer.
        if (size > total - body) return fail("chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return fail("format chunk too short");
            uint8_t fmt[16];
            if (!at(body, 16, fmt)) return fail("cannot read");
            const uint16_t tag = le16(fmt);
            layout.channels = le16(fmt + 2);
            layout.sampleRate = int(le32(fmt + 4));
            const uint16_t bits = le16(fmt + 14);
            if (tag != 1 || bits != 16) return fail("only 16-bit PCM is supported");
            if (layout.channels < 1 || layout.channels > 2) return fail("only mono or stereo is supported");
            if (layout.sampleRate < 8000 || layout.sampleRate > 192000) return fail("unusable sample rate");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The frame check below divides by the channel count, which is known to be 1 or 2 only
            // once a format chunk has passed.
            if (!haveFormat) return fail("data chunk before the format chunk");
            // An odd last byte is dropped by the division. Six bytes of stereo give 3 samples,
            // which is one and a half frames, and are refused.
            layout.sampleCount = size / 2;
            if (layout.sampleCount % layout.channels != 0) return fail("data ends inside a frame");
            *dataAt = body;
            return layout;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a 5-byte body at
        // 20 puts the next header at 26.
        pos = body + size + (size & 1);
    }
    return fail(haveFormat ? "no data chunk" : "no format chunk");
}

} // namespace

WavFile WavFile::parse(const std::vector<uint8_t>& bytes, const std::string& origin) {
    auto at = [&](std::uint64_t pos, std::size_t n, uint8_t* out) {
        // Comparing n with what is left, instead of adding it to pos, avoids an overflowing sum.
        if (pos > bytes.size() || n > bytes.size() - pos) return false;
        std::memcpy(out, bytes.data() + pos, n);
        return true;
    };
    std::uint64_t dataAt = 0;
    const Layout layout = scan(bytes.size(), at, origin, &dataAt);
    WavFile wav;
    wav.sampleRate = layout.sampleRate;
    wav.channels = layout.channels;
    wav.samples.resize(layout.sampleCount);
    const uint8_t* data = bytes.data() + dataAt;
    for (std::size_t i = 0; i < layout.sampleCount; ++i) wav.samples[i] = int16_t(le16(data + 2 * i));
    return wav;
}

WavFile WavFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return parse(bytes, path);
}

WavFile::Layout WavFile::probe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open");
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    if (end < 0) throw std::runtime_error(path + ": cannot open");
    auto at = [&](std::uint64_t pos, std::size_t n, uint8_t* out) {
        // A stream in a failed state ignores seeks, so the state is reset before each positioned
        // read.
        in.clear();
        in.seekg(std::streamoff(pos));
        return bool(in.read(reinterpret_cast<char*>(out), std::streamsize(n)));
    };
    std::uint64_t dataAt = 0;
    return scan(std::uint64_t(end), at, path, &dataAt);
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
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
    // samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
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
    // The temporary file sits beside the target so that the rename stays within one file system.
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
