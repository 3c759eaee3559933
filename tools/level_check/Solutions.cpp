/*
 * Loads stored shots from JSON into a map keyed by level name and saves such a map back. Reading
 * checks a field's type before converting it and gives up at the first malformed shot, so a caller
 * gets a whole map or none. Writing lays out the outer object by hand, sorted by the numbers in
 * the names, and puts it in place with a rename. A tap that the writer leaves out comes back as
 * the default of PlannedShot.
 */
#include "Solutions.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace levelcheck {

namespace {

// Collects each run of digits as a number, so "F1M2L10" gives 1, 2, 10. A value of -1 means no run
// is open, which lets a plain 0 still count as a number.
std::vector<int> numbersOf(const std::string& name) {
    std::vector<int> out;
    int value = -1;
    for (char c : name) {
        if (c >= '0' && c <= '9') value = (value < 0 ? 0 : value * 10) + (c - '0');
        else if (value >= 0) out.push_back(value), value = -1;
    }
    // A name ending in a digit leaves its last run open; without this line "F1M2L3" would lose its
    // 3.
    if (value >= 0) out.push_back(value);
    return out;
}

} // namespace

bool Solutions::before(const std::string& a, const std::string& b) {
    auto na = numbersOf(a), nb = numbersOf(b);
    // Names with equal numbers, such as L3 and L03, fall back to text order, so two different
    // names never tie in the sort.
    return na != nb ? na < nb : a < b;
}

std::optional<std::map<std::string, StoredSolution>> Solutions::read(const std::string& path, std::string* error,
                                                                     std::string* tank) {
    auto fail = [&](const std::string& message) -> std::optional<std::map<std::string, StoredSolution>> {
        if (error) *error = path + ": " + message;
        return std::nullopt;
    };
    std::ifstream in(path);
    if (!in) return fail("cannot be read");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_object()) return fail("no \"levels\" object");
    // Presence is tested first because operator[] on this non-const object would add a missing key
    // as null.
    if (doc.contains("tank") && !doc["tank"].is_string()) return fail("\"tank\" is not a text");
    // Set before the levels are checked, so the tank can be filled in even when the read fails
    // further on.
    if (tank) *tank = doc.contains("tank") ? doc["tank"].get<std::string>() : std::string();
    std::map<std::string, StoredSolution> out;
    for (const auto& [name, entry] : doc["levels"].items()) {
        StoredSolution s;
        if (!entry.is_object() || !entry.contains("shots") || !entry["shots"].is_array())
            return fail(name + ": no \"shots\" list");
        for (const auto& shot : entry["shots"]) {
            if (!shot.is_object() || !shot.contains("kind") || !shot["kind"].is_number_integer() || !shot.contains("angle") ||
                !shot["angle"].is_number() || !shot.contains("power") || !shot["power"].is_number())
                return fail(name + ": a shot needs a whole \"kind\", an \"angle\" and a \"power\"");
            PlannedShot p;
            p.kind = shot["kind"].get<std::int32_t>();
            p.angle = shot["angle"].get<double>();
            p.power = shot["power"].get<double>();
            if (shot.contains("press")) {
                // The range is tested at 64 bits, before the value is narrowed to 32.
                if (!shot["press"].is_number_integer() || shot["press"].get<std::int64_t>() < 0 ||
                    shot["press"].get<std::int64_t>() > 100000)
                    return fail(name + ": \"press\" needs a frame count");
                p.press = shot["press"].get<std::int32_t>();
            }
            s.shots.push_back(p);
        }
        // The three search figures are optional: one that is missing or of the wrong type stays 0
        // and does not fail the file.
        if (entry.contains("wonAt") && entry["wonAt"].is_number_unsigned()) s.wonAt = entry["wonAt"].get<std::uint64_t>();
        if (entry.contains("steady") && entry["steady"].is_number_integer()) s.steady = entry["steady"].get<int>();
        if (entry.contains("window") && entry["window"].is_number()) s.window = entry["window"].get<double>();
        out[name] = std::move(s);
    }
    return out;
}

bool Solutions::write(const std::string& path, const std::map<std::string, StoredSolution>& solutions, const std::string& tank,
                      std::string* error) {
    std::vector<std::string> names;
    for (const auto& [name, s] : solutions) names.push_back(name);
    // The map iterates in text order, which would put L10 ahead of L2.
    std::sort(names.begin(), names.end(), before);
    std::ostringstream out;
    out << "{\n\"about\": \"Shots that win each playable level of data.xml; level_check --replay plays them, level_check --solve finds them\",\n"
        << "\"tank\": " << nlohmann::json(tank).dump() << ",\n"
        << "\"levels\": {\n";
    for (size_t i = 0; i < names.size(); ++i) {
        const StoredSolution& s = solutions.at(names[i]);
        nlohmann::json shots = nlohmann::json::array();
        for (const PlannedShot& p : s.shots) {
            nlohmann::json shot = {{"kind", p.kind}, {"angle", p.angle}, {"power", p.power}};
            if (p.press >= 0) shot["press"] = p.press;
            shots.push_back(shot);
        }
        // The window is kept to four decimals, so 0.123456 is stored as 0.1235.
        nlohmann::json entry = {{"shots", shots}, {"wonAt", s.wonAt}, {"steady", s.steady},
                                {"window", std::round(s.window * 10000) / 10000}};
        out << nlohmann::json(names[i]).dump() << ": " << entry.dump() << (i + 1 < names.size() ? ",\n" : "\n");
    }
    out << "}\n}\n";
    // The temporary file lies in the target's own folder, so the rename need not cross file
    // systems. Until it succeeds, the old file keeps its content.
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream file(temp, std::ios::trunc);
        file << out.str();
        // A failed open or write leaves the stream in a failed state, so this one test catches
        // those as well as a failed flush.
        if (!file.flush()) {
            if (error) *error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error) *error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace levelcheck
