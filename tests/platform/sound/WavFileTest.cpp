#include "platform/sound/WavFile.hpp"

#include <gtest/gtest.h>

#include <cstring>

using platform::WavFile;

namespace {

void put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = uint8_t(v >> (8 * i));
}

} // namespace

TEST(WavFile, EncodesAndParsesBackTheSameSamples) {
    WavFile stereo;
    stereo.sampleRate = 22050;
    stereo.channels = 2;
    stereo.samples = {0, 1, -1, 32767, -32768, 1234};
    const auto bytes = stereo.encode();
    EXPECT_EQ(bytes.size(), 44u + 12u);
    const WavFile back = WavFile::parse(bytes, "mem");
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.samples, stereo.samples);
    EXPECT_EQ(back.frames(), 3u);
    EXPECT_NEAR(back.lengthMs(), 3 * 1000.0 / 22050, 1e-9);

    // Unknown chunks (odd-sized ones padded) before the data are skipped.
    std::vector<uint8_t> withList = bytes;
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    withList.insert(withList.begin() + 36, std::begin(list), std::end(list));
    EXPECT_EQ(WavFile::parse(withList, "mem").samples, stereo.samples);
}

TEST(WavFile, MalformedFilesAreRejectedWithTheReason) {
    WavFile mono;
    mono.samples = {1, 2, 3, 4};
    const auto good = mono.encode();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    auto edit = [&](std::size_t at, uint32_t v, int width) {
        auto b = good;
        if (width == 4) put32(b, at, v);
        else {
            b[at] = uint8_t(v);
            b[at + 1] = uint8_t(v >> 8);
        }
        return b;
    };
    auto cut = [&](std::size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + long(n)); };
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"not riff", std::vector<uint8_t>(64, 'x'), "not a RIFF/WAVE file"},
        {"8-bit", edit(34, 8, 2), "only 16-bit PCM"},
        {"float", edit(20, 3, 2), "only 16-bit PCM"},
        {"three channels", edit(22, 3, 2), "only mono or stereo"},
        {"silly rate", edit(24, 100, 4), "unusable sample rate"},
        {"data past the end", edit(40, 1000, 4), "chunk runs past the end"},
        {"no data chunk", cut(36), "no data chunk"},
        {"short format chunk", edit(16, 8, 4), "format chunk too short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            WavFile::parse(c.bytes, "x.wav");
            ADD_FAILURE() << "parsed";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("x.wav: ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // Stereo data that ends inside a frame.
    WavFile stereo;
    stereo.channels = 2;
    stereo.samples = {1, 2, 3};
    EXPECT_THROW(WavFile::parse(stereo.encode(), "x.wav"), std::runtime_error);
}
