// The clip document parser on any text: a document is refused with a ClipDocumentError naming the
// file and a line of it, or read into classes whose keyframes follow one another from frame 1 and
// whose every frame, label and nested class can be asked for.
#include "fuzz/FuzzTarget.hpp"
#include "platform/clips/ClipDocument.hpp"
#include "platform/clips/ClipValidator.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using platform::ClipClassDef;
using platform::ClipDocument;

void checkClass(const ClipDocument& document, const ClipClassDef& c) {
    BRUM_FUZZ_CHECK(document.find(c.name) == &c);
    BRUM_FUZZ_CHECK(c.fps > 0);
    // Keyframes follow one another from frame 1 and cover every frame of the class.
    int next = 1;
    for (const auto& k : c.keyframes) {
        BRUM_FUZZ_CHECK(k.start == next && k.duration >= 1);
        next = k.start + k.duration;
    }
    BRUM_FUZZ_CHECK(c.keyframes.empty() ? c.totalFrames <= 0 : c.totalFrames == next - 1);
    for (const auto& [label, frame] : c.labels) {
        BRUM_FUZZ_CHECK(frame >= 1 && frame <= c.totalFrames);
        BRUM_FUZZ_CHECK(c.labelFrame(label) == frame);
    }
    if (c.keyframes.empty()) return;
    const int count = static_cast<int>(c.keyframes.size());
    // Every keyframe's own frames, the frames just outside the timeline and a few in between.
    std::vector<int> frames = {0, -1, 1, c.totalFrames, c.totalFrames + 1};
    for (const auto& k : c.keyframes) frames.insert(frames.end(), {k.start, k.start + k.duration - 1});
    for (int f = 1; f <= std::min(c.totalFrames, 40); ++f) frames.push_back(f);
    if (frames.size() > 400) frames.resize(400);
    for (int f : frames) {
        const int index = c.keyframeIndexAt(f);
        BRUM_FUZZ_CHECK(index >= 0 && index < count);
        const auto& k = c.keyframes[static_cast<std::size_t>(index)];
        const int clamped = std::clamp(f, 1, c.totalFrames);
        BRUM_FUZZ_CHECK(clamped >= k.start && clamped < k.start + k.duration);
        const auto children = c.frameChildren(f);
        BRUM_FUZZ_CHECK(children.size() == k.children.size());
        for (std::size_t i = 0; i < children.size(); ++i) BRUM_FUZZ_CHECK(children[i].def == &k.children[i]);
    }
}

} // namespace

BRUM_FUZZ_TARGET("clip_document") {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    ClipDocument document;
    try {
        document = ClipDocument::parse(xml, "fuzz.xml");
    } catch (const platform::ClipDocumentError& e) {
        BRUM_FUZZ_CHECK(e.file() == "fuzz.xml");
        const long lines = static_cast<long>(std::count(xml.begin(), xml.end(), '\n')) + 1;
        BRUM_FUZZ_CHECK(e.line() >= 0 && e.line() <= lines);
        BRUM_FUZZ_CHECK(std::string_view(e.what()).find("fuzz.xml") != std::string_view::npos);
        return;
    }
    BRUM_FUZZ_CHECK(document.file() == "fuzz.xml");
    for (const auto& c : document.classes()) checkClass(document, c);
    // A name longer than every class's is no class's name, whatever the document holds.
    std::string absent = "a";
    for (const auto& c : document.classes())
        if (c.name.size() >= absent.size()) absent = c.name + "a";
    BRUM_FUZZ_CHECK(document.find(absent) == nullptr);

    // Cross-checks with every texture and font known: only nested classes and loops are left.
    platform::ClipValidator validator;
    const auto problems = validator.validate({document});
    std::vector<const ClipClassDef*> classes;
    for (const auto& c : document.classes()) classes.push_back(&c);
    const auto loops = platform::ClipValidator::recursiveClasses(classes);
    for (const std::string& name : loops) BRUM_FUZZ_CHECK(document.find(name) != nullptr);
    if (!loops.empty()) BRUM_FUZZ_CHECK(!problems.empty());
}
