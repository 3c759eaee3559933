#pragma once

#include "platform/store/LocalStore.hpp"

#include <string>
#include <vector>

namespace game {

// Node-by-node checking of a stored section against the shape its store writes. Every node that is
// missing or of the wrong type is set to its default and named in `repairs`; report() logs them and,
// once per run, keeps a copy of the stored file as it was before the repair is written.
class SectionRepair final {
public:
    explicit SectionRepair(std::string section) : _section(std::move(section)) {}

    bool boolean(platform::StoreValue& parent, const std::string& key, bool fallback, const std::string& path);
    int integer(platform::StoreValue& parent, const std::string& key, int fallback, const std::string& path);
    std::string text(platform::StoreValue& parent, const std::string& key, const std::string& fallback,
                     const std::string& path);
    platform::StoreValue& record(platform::StoreValue& parent, const std::string& key, const std::string& path);
    // A list; entries that are not texts are dropped. A missing or wrong list becomes `fallback`.
    platform::StoreValue& textList(platform::StoreValue& parent, const std::string& key,
                                   const platform::StoreValue& fallback, const std::string& path);

    // A repair of a value that had the right type but could not be shown or used, in a few words.
    void noteValue(std::string what) { _repairs.push_back(std::move(what)); }

    bool repaired() const { return !_repairs.empty(); }
    void report();

    static void resetKeptCopy();

private:
    void note(const std::string& path, const platform::StoreValue* found);
    std::string _section;
    std::vector<std::string> _repairs;
};

} // namespace game
