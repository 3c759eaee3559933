#pragma once

#include <string>
#include <vector>

namespace platform {

class Mixer;

// Checks the sound library in `dir`: the manifest loads, every listed WAV loads, has samples,
// matches the manifest's length, channel count and rate, stays below full scale and is accepted
// by `mixer` (prepare).
// Returns one line per problem; empty when all is well.
std::vector<std::string> checkSoundLibrary(const std::string& dir, Mixer& mixer);

} // namespace platform
