/*
 * Collects every problem it finds in a set of clip documents as a message instead of stopping at
 * the first. One pass indexes the classes by name, and a second checks the image, text and clip
 * children of each keyframe against that index and the optional callbacks. The same class list
 * then goes to a graph walk that finds classes nested inside themselves.
 */
#include "platform/clips/ClipValidator.hpp"

#include <map>

namespace platform {

namespace {

std::string where(const ClipClassDef& c, int line) { return c.file + ":" + std::to_string(line) + ": "; }

} // namespace

std::set<std::string> ClipValidator::recursiveClasses(const std::vector<const ClipClassDef*>& classes) {
    std::map<std::string, std::set<std::string>> uses;
    for (const auto* c : classes)
        for (const auto& k : c->keyframes)
            for (const auto& child : k.children)
                if (child.kind == ClipChildKind::Clip) uses[c->name].insert(child.source);
    std::set<std::string> result;
    for (const auto* c : classes) {
        // Depth-first walk from the class; reaching it again means it contains itself.
        std::set<std::string> seen;
        // Start from the nested classes, not the class itself, or every class would match at once.
        // If A holds B and B holds A, the walk from A visits B, then A, and reports A. If C holds
        // A, its walk skips the repeated A and C is not reported.
        std::vector<std::string> todo(uses[c->name].begin(), uses[c->name].end());
        while (!todo.empty()) {
            std::string n = todo.back();
            todo.pop_back();
            if (n == c->name) {
                result.insert(c->name);
                break;
            }
            // Without this, a cycle that leaves out the starting class would be walked forever.
            if (!seen.insert(n).second) continue;
            auto it = uses.find(n);
            if (it != uses.end()) todo.insert(todo.end(), it->second.begin(), it->second.end());
        }
    }
    return result;
}

std::vector<std::string> ClipValidator::validate(const std::vector<ClipDocument>& documents) const {
    std::vector<std::string> problems;
    std::map<std::string, const ClipClassDef*> classes;
    std::vector<const ClipClassDef*> all;
    for (const auto& d : documents)
        for (const auto& c : d.classes()) {
            // The first definition of a name wins; a later one is reported, and its children are
            // not checked. The pointers refer into the caller's documents.
            auto [it, fresh] = classes.emplace(c.name, &c);
            if (!fresh)
                problems.push_back(where(c, c.line) + "class \"" + c.name + "\" is also defined in " + it->second->file +
                                   ":" + std::to_string(it->second->line));
            else all.push_back(&c);
        }
    for (const auto* c : all)
        for (const auto& k : c->keyframes)
            for (const auto& child : k.children) {
                const std::string at = where(*c, child.line) + "class \"" + c->name + "\" frame " + std::to_string(k.start) + ": ";
                switch (child.kind) {
                case ClipChildKind::Image:
                    if (hasTexture && !hasTexture(child.source))
                        problems.push_back(at + "image texture \"" + child.source + "\" is in no packed atlas");
                    break;
                case ClipChildKind::Text:
                    if (hasFont && !hasFont(child.text.font))
                        problems.push_back(at + "text font \"" + child.text.font + "\" is not a baked font");
                    break;
                case ClipChildKind::Clip:
                    if (!classes.count(child.source))
                        problems.push_back(at + "nested clip class \"" + child.source + "\" is not defined");
                    break;
                case ClipChildKind::Shape: break;
                }
            }
    for (const auto& name : recursiveClasses(all)) {
        // These names come from the indexed classes, so the lookup never inserts a null entry.
        const auto* c = classes[name];
        problems.push_back(where(*c, c->line) + "class \"" + name + "\" contains itself");
    }
    return problems;
}

} // namespace platform
