/*
 * Reads recipe text into blocks line by line. readRecipeFile loads a file and hands its text to
 * parseRecipes, which cuts each line into words with tokenize, opens a block at a `sound` or
 * `music` line, and collects body lines until `end`. Block names pass through expandNames, so one
 * block can stand for several numbered sounds. Values stay plain strings here; their meaning is
 * worked out when a sound is rendered.
 */
#include "soundsynth/Recipe.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace soundsynth {
namespace {

// Quotes group characters and are dropped themselves, so seq="C5:1 E5:1" becomes one word with its
// space kept. Outside quotes a # ends the line even in the middle of a word, so a note such as C#4
// has to be quoted.
std::vector<std::string> tokenize(const std::string& line, const std::string& where) {
    std::vector<std::string> out;
    std::string cur;
    // `any` records that a word has begun even if it has no characters yet, so that "" still
    // yields an empty word.
    bool quoted = false, any = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') quoted = false;
            else cur += c;
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (any || !cur.empty()) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (quoted) throw std::runtime_error(where + ": unterminated quote");
    if (any || !cur.empty()) out.push_back(cur);
    return out;
}

} // namespace

std::string RecipeLine::get(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

// For "Hit_08..11" the stem is "Hit_", the range runs from 8 to 11, and the width of "08" pads the
// results to Hit_08, Hit_09, Hit_10, Hit_11.
std::vector<std::string> expandNames(const std::string& word) {
    const auto dots = word.find("..");
    if (dots == std::string::npos) return {word};
    const std::string first = word.substr(0, dots);
    const std::string last = word.substr(dots + 2);
    const auto us = first.rfind('_');
    if (us == std::string::npos || last.empty()) throw std::runtime_error("bad name range " + word);
    const std::string stem = first.substr(0, us + 1);
    const std::string from = first.substr(us + 1);
    const int a = std::stoi(from), b = std::stoi(last);
    // Rejects a range that runs backwards and caps a family at 100 names.
    if (b < a || b - a > 99) throw std::runtime_error("bad name range " + word);
    std::vector<std::string> out;
    for (int i = a; i <= b; ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%0*d", int(from.size()), i);
        out.push_back(stem + buf);
    }
    return out;
}

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file) {
    std::vector<Recipe> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Points into `out`, whose elements may move when it grows. That is harmless because a new
    // block is added only while no block is open.
    Recipe* open = nullptr;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string where = file + ":" + std::to_string(lineNo);
        auto tokens = tokenize(raw, where);
        if (tokens.empty()) {
            // Blank and comment lines inside a block add to its text but not to its body, so
            // editing a comment changes the text too.
            if (open) open->text += raw + "\n";
            continue;
        }
        if (tokens[0] == "sound" || tokens[0] == "music") {
            if (open) throw std::runtime_error(where + ": '" + tokens[0] + "' inside an open block (missing 'end')");
            if (tokens.size() < 2) throw std::runtime_error(where + ": a block needs a name");
            out.emplace_back();
            open = &out.back();
            open->kind = tokens[0];
            open->file = file;
            open->line = lineNo;
            open->text = raw + "\n";
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                try {
                    for (auto& n : expandNames(tokens[i])) open->names.push_back(n);
                } catch (const std::exception& e) {
                    // expandNames does not know the position, so its errors, including those from
                    // std::stoi, are thrown again with file and line in front.
                    throw std::runtime_error(where + ": " + e.what());
                }
            }
            continue;
        }
        if (!open) throw std::runtime_error(where + ": '" + tokens[0] + "' outside a sound or music block");
        open->text += raw + "\n";
        if (tokens[0] == "end") {
            open = nullptr;
            continue;
        }
        RecipeLine line;
        line.head = tokens[0];
        line.line = lineNo;
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            const auto eq = tokens[i].find('=');
            if (eq == std::string::npos) {
                line.words.push_back(tokens[i]);
            } else {
                // The first = separates key from value, so a value may hold further = signs. If a
                // key is repeated on a line, the last one wins.
                line.values[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
            }
        }
        open->body.push_back(std::move(line));
    }
    // Reports the line where the block was opened, which is more use than the end of the file.
    if (open) throw std::runtime_error(file + ":" + std::to_string(open->line) + ": block without 'end'");
    return out;
}

std::vector<Recipe> readRecipeFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open");
    std::stringstream ss;
    ss << in.rdbuf();
    return parseRecipes(ss.str(), path);
}

} // namespace soundsynth
