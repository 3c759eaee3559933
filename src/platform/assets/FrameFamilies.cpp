/*
 * Splits asset names into a family and a trailing frame number, and finds names that a lookup by
 * one family's prefix would pick up from another family. familyOf strips the number,
 * isSequenceName tests a name against a prefix, and findClashes plays the two against each other
 * over a sorted copy of the names. No state is kept between calls.
 */
#include "platform/assets/FrameFamilies.hpp"


#include <algorithm>
#include <cctype>
#include <set>

namespace platform {

bool FrameFamilies::isSequenceName(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    std::size_t i = prefix.size();
    const char c = name[i];
    if (c == '_' || c == '-' || c == '.' || c == ' ') ++i;
    if (i >= name.size()) return false;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

std::string FrameFamilies::familyOf(const std::string& name) {
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    // An all-digit name such as "123" brings end down to 0 and is returned whole, not as an empty
    // family.
    if (end == name.size() || end == 0) return name;
    const char c = name[end - 1];
    // The end > 1 test keeps a lone separator: "_07" gives "_".
    if ((c == '_' || c == '-' || c == '.' || c == ' ') && end > 1) --end;
    return name.substr(0, end);
}

std::vector<FrameFamilies::Clash> FrameFamilies::findClashes(const std::vector<std::string>& names,
                                                             std::vector<std::string>* duplicates) {
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    if (duplicates) {
        duplicates->clear();
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            // Equal names are adjacent after the sort, so checking the last one reported lists a
            // name that occurs three times only once.
            if (sorted[i] == sorted[i - 1] && (duplicates->empty() || duplicates->back() != sorted[i])) {
                duplicates->push_back(sorted[i]);
            }
        }
    }
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::set<std::string> families;
    for (const std::string& n : sorted) {
        const std::string f = familyOf(n);
        if (f != n) families.insert(f);
    }
    std::vector<Clash> clashes;
    for (const std::string& family : families) {
        // Names caught by the prefix share its beginning, so they sit together in sorted order.
        auto it = std::lower_bound(sorted.begin(), sorted.end(), family);
        for (; it != sorted.end() && it->compare(0, family.size(), family) == 0; ++it) {
            // With "Bar7_01" and "Bar72", family "Bar7" catches both, but familyOf("Bar72") is
            // "Bar", so only "Bar72" clashes.
            if (isSequenceName(*it, family) && familyOf(*it) != family) {
                clashes.push_back({family, *it});
            }
        }
    }
    std::sort(clashes.begin(), clashes.end(),
              [](const Clash& a, const Clash& b) { return a.name != b.name ? a.name < b.name : a.family < b.family; });
    return clashes;
}

} // namespace platform
