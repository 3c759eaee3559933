#pragma once

#include "soundsynth/Recipe.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace soundsynth {

struct Rendered {
    int sampleRate = 44100;
    int channels = 1;
    bool loop = false;
    std::vector<int16_t> samples; // frames of `channels` interleaved samples
};

// Renders variant `variant` (its name is recipe.names[variant]); throws std::runtime_error with
// "file:line: reason" on a bad recipe.
Rendered render(const Recipe& recipe, std::size_t variant);

} // namespace soundsynth
