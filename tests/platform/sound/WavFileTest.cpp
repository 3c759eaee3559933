/*
 * Checks the WAV encoder and parser on byte vectors, then the header probe and the on-demand
 * loading of a sound on real files. Damaged inputs are made by patching single header fields of a
 * valid encoding, and each must be refused for its own reason. For files on disk, reading only the
 * headers has to report the same error as reading everything. The last test follows a sound
 * through load, first use, release and reload, including a file that was replaced in between.
 */
#include "platform/core/Log.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/WavFile.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

using platform::WavFile;

namespace {

// A file of these bytes in a folder of the test's own, removed with it.
class WavOnDisk {
public:
    explicit WavOnDisk(const std::vector<uint8_t>& bytes)
        : _dir(std::filesystem::temp_directory_path() / ("brum_wav_" + std::to_string(::getpid()))) {
        // The folder name depends on the process id alone, so two objects alive at once would
        // share x.wav, and the first one destroyed would delete it for both. Keep one per scope at
        // a time.
        std::filesystem::create_directories(_dir);
        _path = (_dir / "x.wav").string();
        write(bytes);
    }
    ~WavOnDisk() { std::filesystem::remove_all(_dir); }
    // Truncating matters when a shorter file replaces a longer one, as no old tail may remain. The
    // method is const because only the disk changes, not the object.
    void write(const std::vector<uint8_t>& bytes) const {
        std::ofstream(_path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const std::string& path() const { return _path; }

private:
    std::filesystem::path _dir;
    std::string _path;
};

// Returns an empty string when f throws nothing. Exceptions other than std::runtime_error pass
// through and fail the test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// Writes the value in little-endian order, as WAV headers store it: 1000 becomes E8 03 00 00. The
// vector must already hold four bytes from `at`.
void put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = uint8_t(v >> (8 * i));
}

} // namespace

TEST(WavFile, EncodesAndParsesBackTheSameSamples) {
    WavFile stereo;
    stereo.sampleRate = 22050;
    stereo.channels = 2;
    // Six values in two channels are three frames, or 12 bytes after the 44-byte header. Both ends
    // of the 16-bit range are included, to catch a wrong sign or a clamp.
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
    // The chunk declares 3 bytes but takes 4 with its padding. A parser that skipped only 3 would
    // look for the next chunk one byte early and miss "data".
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk starts: 12 bytes of RIFF header, 8 of chunk header and 16
    // of format fields. The size in the RIFF header is left as it was, so parsing must not depend
    // on it.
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
    // Patches one field in a copy of the good file. The offsets used below are 16 for the format
    // chunk's size, 20 for the format tag, 22 for channels, 24 for the rate, 34 for bits per
    // sample and 40 for the data size.
    auto edit = [&](std::size_t at, uint32_t v, int width) {
        auto b = good;
        if (width == 4) put32(b, at, v);
        else {
            b[at] = uint8_t(v);
            b[at + 1] = uint8_t(v >> 8);
        }
        return b;
    };
    // Keeps the first n bytes; 36 ends the file right after the format chunk.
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
            // The message must begin with the name given to parse(), so that a failure can be
            // traced to its file.
            EXPECT_EQ(std::string(e.what()).rfind("x.wav: ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Reading the chunk headers of the file alone finds the same fault.
        WavOnDisk file(c.bytes);
        EXPECT_EQ(errorOf([&] { WavFile::probe(file.path()); }), errorOf([&] { WavFile::read(file.path()); }));
    }
    // Stereo data that ends inside a frame.
    WavFile stereo;
    stereo.channels = 2;
    // Three samples make 6 bytes, but a stereo frame takes 4. encode() writes them anyway, which
    // leaves the check to the reader.
    stereo.samples = {1, 2, 3};
    EXPECT_THROW(WavFile::parse(stereo.encode(), "x.wav"), std::runtime_error);
    WavOnDisk odd(stereo.encode());
    EXPECT_NE(errorOf([&] { WavFile::probe(odd.path()); }).find("data ends inside a frame"), std::string::npos);
    EXPECT_NE(errorOf([&] { WavFile::probe(odd.path() + ".gone"); }).find("cannot open"), std::string::npos);
}

TEST(Sound, ALoadedSoundReadsItsSamplesOnlyWhenAskedAndAgainAfterGivingThemBack) {
    WavFile stereo;
    stereo.sampleRate = 22050;
    stereo.channels = 2;
    stereo.samples = {5, -5, 7, -7, 9, -9, 11, -11};
    std::vector<uint8_t> bytes = stereo.encode();
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Moves the samples from offset 44 to 56, so a later read that assumed the usual header length
    // would return wrong values.
    bytes.insert(bytes.begin() + 36, std::begin(list), std::end(list));
    WavOnDisk file(bytes);

    auto sound = platform::Sound::loadWav(file.path(), "Sfx_Test_01");
    EXPECT_FALSE(sound->samplesLoaded());
    EXPECT_EQ(sound->sampleRate(), 22050);
    EXPECT_EQ(sound->channels(), 2);
    EXPECT_EQ(sound->frames(), 4u);
    EXPECT_NEAR(sound->lengthMs(), 4 * 1000.0 / 22050, 1e-9);
    // Rate, channels, frames and length are all answered without bringing the samples into memory.
    EXPECT_FALSE(sound->samplesLoaded());
    EXPECT_EQ(sound->samples(), stereo.samples);
    EXPECT_TRUE(sound->samplesLoaded());

    sound->releaseSamples();
    EXPECT_FALSE(sound->samplesLoaded());
    EXPECT_EQ(sound->samples(), stereo.samples);

    // A file that changed under a sound that gave its samples back: an error, no samples.
    sound->releaseSamples();
    WavFile other = stereo;
    // Leaves one frame where the sound was loaded with four.
    other.samples.resize(2);
    file.write(other.encode());
    platform::Log::Capture capture;
    EXPECT_TRUE(sound->samples().empty());
    EXPECT_TRUE(capture.contains("changed since it was loaded"));
    // The frame count from loading stays, although samples() is now empty. Callers must go by the
    // size of the vector they get, not by frames().
    EXPECT_EQ(sound->frames(), 4u);

    // A sound made from samples has nothing to give back.
    auto made = platform::Sound::make("Sfx_Made_01", stereo);
    // This sound has no file to read from again, so releasing must leave its samples in place.
    made->releaseSamples();
    EXPECT_TRUE(made->samplesLoaded());
    EXPECT_EQ(made->samples(), stereo.samples);
}
