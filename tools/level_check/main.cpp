// level_check: checks the level document. Without options, every static rule of every level; with
// --settle, each level is also built on the game's code, woken and left to stand for 5 s.
// Prints one line per problem ("F1M2L3: rule: detail"); exits 1 when there is any, 2 on bad use or
// an unreadable file.
#include "LevelRules.hpp"
#include "LevelSettle.hpp"

#include "platform/core/Log.hpp"

#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

int usage(FILE* to) {
    std::fprintf(to, "usage: level_check [--settle] [--level NAME] [--assets DIR] FILE\n"
                     "  checks every level of the level document FILE against the level rules\n"
                     "  --settle      also build each level, wake every body and run 5 s with no shot:\n"
                     "                an element that moves more than 8 px, leaves the walls, overlaps the\n"
                     "                ground or another element, or breaks, fails its level\n"
                     "  --level NAME  settle only this level (e.g. F1M2L3)\n"
                     "  --assets DIR  packaged assets folder (default: the build's assets beside tools/)\n"
                     "exit status: 0 all levels pass, 1 a level fails (named with the rule), 2 bad use\n");
    return to == stdout ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string file, level, assets;
    bool settle = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") return usage(stdout);
        if (a == "--settle") settle = true;
        else if (a == "--level" || a == "--assets") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                std::fprintf(stderr, "level_check: %s needs a value\n", a.c_str());
                return usage(stderr);
            }
            (a == "--level" ? level : assets) = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "level_check: unknown option %s\n", a.c_str());
            return usage(stderr);
        } else if (file.empty()) file = a;
        else return usage(stderr);
    }
    if (file.empty()) return usage(stderr);

    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        std::fprintf(stderr, "level_check: %s: %s at offset %lld\n", file.c_str(), parsed.description(),
                     static_cast<long long>(parsed.offset));
        return 2;
    }
    // The parser's own warnings come back as problems; keep stderr for the tool's lines.
    platform::Log::setStderrEnabled(false);
    auto problems = levelcheck::LevelRules::check(document);
    for (const auto& problem : problems) std::printf("%s\n", levelcheck::LevelRules::describe(problem).c_str());
    std::vector<std::string> names;
    for (pugi::xml_node node : document.document_element().children())
        if (node.type() == pugi::node_element) names.push_back(node.attribute("name").value());
    if (!problems.empty())
        std::fprintf(stderr, "level_check: %s: %zu problems in %zu levels\n", file.c_str(), problems.size(), names.size());
    else
        std::printf("level_check: %s: %zu levels keep every rule\n", file.c_str(), names.size());
    if (!settle) return problems.empty() ? 0 : 1;

    if (assets.empty()) {
        std::error_code ec;
        std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
        assets = (exe.parent_path().parent_path() / "assets").string();
    }
    levelcheck::LevelSettle settler;
    std::string error;
    if (!settler.setUp(assets, file, &error)) {
        std::fprintf(stderr, "level_check: %s\n", error.c_str());
        return 2;
    }
    size_t failed = 0, settled = 0;
    for (const std::string& name : names) {
        if (!level.empty() && name != level) continue;
        ++settled;
        auto results = settler.settle(name);
        if (!results.empty()) ++failed;
        for (const auto& r : results) std::printf("%s: %s: %s\n", r.level.c_str(), r.rule.c_str(), r.detail.c_str());
    }
    if (settled == 0) {
        std::fprintf(stderr, "level_check: no level named %s\n", level.c_str());
        return 2;
    }
    if (failed) {
        std::fprintf(stderr, "level_check: %zu of %zu levels do not stand\n", failed, settled);
        return 1;
    }
    if (!problems.empty()) return 1;
    std::printf("level_check: %zu levels stand; the largest settling move is %.1f px (%s)\n", settled,
                settler.figures().largestMove, settler.figures().largestMoveLevel.c_str());
    return 0;
}
