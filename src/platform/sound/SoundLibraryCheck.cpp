/*
 * Loads a whole library and measures each decoded sound against its manifest entry, collecting
 * findings as text. A failed load ends the check with that single line. After that a sound can add
 * several lines, since only one without samples skips the remaining tests.
 */
#include "platform/sound/SoundLibraryCheck.hpp"

#include "platform/sound/Mixer.hpp"
#include "platform/sound/SoundLibrary.hpp"

#include <cmath>
#include <cstdlib>

namespace platform {

std::vector<std::string> checkSoundLibrary(const std::string& dir, Mixer& mixer) {
    std::vector<std::string> problems;
    std::shared_ptr<SoundLibrary> lib;
    try {
        lib = SoundLibrary::load(dir);
    } catch (const std::exception& e) {
        problems.emplace_back(e.what());
        return problems;
    }
    for (const auto& e : lib->entries()) {
        auto sound = lib->getSound(e.name);
        if (!sound || sound->frames() == 0) {
            problems.push_back(e.name + ": no samples");
            continue;
        }
        // One millisecond of tolerance absorbs rounding: a manifest length of 60.0 accepts 59.0 to
        // 61.0.
        if (std::abs(sound->lengthMs() - e.lengthMs) > 1.0) {
            problems.push_back(e.name + ": " + std::to_string(sound->lengthMs()) + " ms, the manifest says " +
                               std::to_string(e.lengthMs));
        }
        // A manifest rate of 0 skips the rate comparison, but the channel count is compared
        // regardless.
        if (sound->channels() != e.channels || (e.rate > 0 && sound->sampleRate() != e.rate)) {
            problems.push_back(e.name + ": " + std::to_string(sound->channels()) + " channels at " +
                               std::to_string(sound->sampleRate()) + " Hz, the manifest says " +
                               std::to_string(e.channels) + " at " + std::to_string(e.rate));
        }
        int peak = 0;
        // The peak is an int because -32768 has the magnitude 32768, which int16_t cannot hold.
        for (int16_t s : sound->samples()) peak = std::max(peak, std::abs(int(s)));
        if (peak >= 32767) problems.push_back(e.name + ": reaches full scale (clipped)");
        std::string error;
        if (!mixer.prepare(*sound, error)) problems.push_back(e.name + ": the mixer cannot play it: " + error);
    }
    return problems;
}

} // namespace platform
