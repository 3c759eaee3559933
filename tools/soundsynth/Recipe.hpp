#pragma once

#include <map>
#include <string>
#include <vector>

namespace soundsynth {

// One line of a recipe body: its first word and the key=value pairs and plain words after it.
struct RecipeLine {
    std::string head;
    std::map<std::string, std::string> values;
    std::vector<std::string> words;
    int line = 0;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
};

// A `sound` or `music` block. A block names one sound or a family of variants
// (Sfx_Impact_Metal_01..04); each variant is rendered with its own random draws.
struct Recipe {
    std::string kind; // "sound" or "music"
    std::vector<std::string> names;
    std::string file;
    int line = 0;
    std::vector<RecipeLine> body;
    std::string text; // the block's text, for change detection
};

// Parses recipe files; throws std::runtime_error with "file:line: reason".
std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file);
std::vector<Recipe> readRecipeFile(const std::string& path);

// "Name_01..04" gives Name_01, Name_02, Name_03, Name_04; other words are returned as they are.
std::vector<std::string> expandNames(const std::string& word);

} // namespace soundsynth
