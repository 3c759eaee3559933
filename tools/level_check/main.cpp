// level_check FILE: checks the level document against the rules every level keeps. Prints one line
// per problem ("F1M2L3: rule: detail") and exits 1 when there is any, 2 when the file cannot be read.
#include "LevelRules.hpp"

#include "platform/core/Log.hpp"

#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: level_check FILE\n"
                         "  checks every level of the level document FILE; exit 0 when all keep the rules\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string file;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return usage(), 0;
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "level_check: unknown option %s\n", argv[i]);
            return usage();
        }
        if (!file.empty()) return usage();
        file = argv[i];
    }
    if (file.empty()) return usage();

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
    int levels = 0;
    for (pugi::xml_node node : document.document_element().children())
        if (node.type() == pugi::node_element) ++levels;
    if (!problems.empty()) {
        std::fprintf(stderr, "level_check: %s: %zu problems in %d levels\n", file.c_str(), problems.size(), levels);
        return 1;
    }
    std::printf("level_check: %s: %d levels keep every rule\n", file.c_str(), levels);
    return 0;
}
