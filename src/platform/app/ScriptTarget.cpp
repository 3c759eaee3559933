/*
 * Finds the objects that script commands name and describes them for the tap and the log.
 * parsePath splits a path into steps, find follows them down the display tree, and tapPoint or
 * textsLine works on an object such as find returns. The searches and the text listing share
 * walkBelow, so they agree on which objects count and in what order.
 */
#include "platform/app/ScriptTarget.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/text/TextField.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <functional>

namespace platform {
namespace {

constexpr int MAX_NTH = 1000000;

bool drawn(const DisplayObject& object) { return object.visible() && !object.isMask(); }

// Every drawn object below `from` (not `from` itself), parents before children, children in order.
void walkBelow(DisplayObject& from, const std::function<void(const std::shared_ptr<DisplayObject>&)>& visit) {
    if (!from.isContainer()) return;
    // A snapshot: nothing here changes the tree, but the walk must not depend on that.
    const auto children = static_cast<DisplayObjectContainer&>(from).children();
    // An object that is not drawn is skipped together with its subtree, even if its children are
    // visible themselves. Visiting before descending gives the drawing order that `#N` counts in.
    for (const auto& child : children) {
        if (!child || !drawn(*child)) continue;
        visit(child);
        walkBelow(*child, visit);
    }
}

// A text as a JSON string fit for a log line as it stands: JSON escapes the control characters but
// DEL, which is written \u007f here, and bytes that are not UTF-8 become U+FFFD.
std::string jsonString(const std::string& text) {
    const std::string json = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    out.reserve(json.size());
    for (char c : json) {
        if (c == '\x7f') out += "\\u007f";
        else out += c;
    }
    return out;
}

// The static_cast is valid only behind the isContainer test, so the two must stay in this order.
bool matches(const DisplayObject& object, const std::string& name) {
    if (object.name() == name) return true;
    return object.isContainer() && static_cast<const DisplayObjectContainer&>(object).className() == name;
}

} // namespace

std::optional<std::vector<ScriptTarget::Step>> ScriptTarget::parsePath(const std::string& path) {
    std::vector<Step> steps;
    std::size_t begin = 0;
    while (true) {
        // Without a further '/', find gives npos and min turns it into the end of the path, which
        // marks the last name. "menu/btn#2" yields {menu, 0} and {btn, 2}.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        std::string part = path.substr(begin, end - begin);
        Step step;
        if (const auto hash = part.find('#'); hash != std::string::npos) {
            const std::string number = part.substr(hash + 1);
            int n = 0;
            const auto [last, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
            // Refuses "a#", "a#0" and "a#2x"; "a#1#2" fails too, since the number is taken from
            // the first '#' on.
            if (number.empty() || number[0] == '+' || ec != std::errc() || last != number.data() + number.size() ||
                n < 1 || n > MAX_NTH)
                return std::nullopt;
            step.nth = n;
            part.erase(hash);
        }
        // Catches an empty path, "a//b", a trailing '/' and a bare "#2".
        if (part.empty()) return std::nullopt;
        step.name = std::move(part);
        steps.push_back(std::move(step));
        if (end == path.size()) return steps;
        begin = end + 1;
    }
}

// Each step settles on one object and does not go back: if two objects match "panel" and the
// chosen one has no "ok" below it, "panel/ok" finds nothing even if the other has.
std::shared_ptr<DisplayObject> ScriptTarget::find(DisplayObject& root, const std::vector<Step>& steps) {
    if (steps.empty()) return nullptr;
    std::shared_ptr<DisplayObject> at;
    DisplayObject* from = &root;
    for (const Step& step : steps) {
        std::shared_ptr<DisplayObject> found;
        int seen = 0;
        walkBelow(*from, [&](const std::shared_ptr<DisplayObject>& object) {
            if (!matches(*object, step.name)) return;
            // The walk cannot be stopped early. Without `#N` each match replaces the one before,
            // leaving the last drawn; with `#2` only the second of, say, three is kept.
            ++seen;
            // In hit-test order the last object drawn comes first.
            if (step.nth == 0 || seen == step.nth) found = object;
        });
        if (step.nth != 0 && seen < step.nth) found = nullptr;
        if (!found) return nullptr;
        // `at` owns the matched object while `from` merely points to it for the next step.
        at = std::move(found);
        from = at.get();
    }
    return at;
}

Point ScriptTarget::tapPoint(const DisplayObject& object, const DisplayObject& root) {
    // Bounds with x = 100 and width = 40 give a tap at x = 120.
    const Rectangle r = object.getBounds(&root);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string ScriptTarget::textsLine(const std::string& path, DisplayObject& object) {
    std::string line = "script texts " + Log::escape(path) + ":";
    auto add = [&line](const DisplayObject& o) {
        const auto* field = dynamic_cast<const TextField*>(&o);
        if (!field) return;
        line += " " + Log::escape(o.name()) + "=" + jsonString(field->text());
    };
    // walkBelow leaves out its starting object, so a path that names a text field itself needs
    // this call.
    if (drawn(object)) add(object);
    walkBelow(object, [&](const std::shared_ptr<DisplayObject>& o) { add(*o); });
    return line;
}

} // namespace platform
