#pragma once

#include <string>
#include <vector>

namespace platform {

// Frame sequences are named prefix + optional separator + number ("Item1_00", "Bar-2", "Star7").
// A lookup by prefix returns every name that is the prefix followed by a number, so two families
// must never be able to catch each other's frames: with "Item1_00" and a picture "Item10", the
// lookup "Item1" would return "Item10" too.
class FrameFamilies final {
public:
    // Whether name is prefix followed by digits, or by one separator ('_', '-', '.', ' ') and digits.
    static bool isSequenceName(const std::string& name, const std::string& prefix);

    // The family a name belongs to: the name without its trailing number and the separator before
    // it ("Item1_07" -> "Item1"); a name without a trailing number is its own family.
    static std::string familyOf(const std::string& name);

    struct Clash {
        std::string family;  // the prefix looked up
        std::string name;    // a name it catches that belongs to another family
    };
    // Every clash among the names (each at most once), in name order; also reports names that occur twice.
    static std::vector<Clash> findClashes(const std::vector<std::string>& names, std::vector<std::string>* duplicates = nullptr);
};

} // namespace platform
