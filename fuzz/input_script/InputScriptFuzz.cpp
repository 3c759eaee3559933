// The --script reader on any text: a script is either refused with its line named and no events,
// or read into events that are ordered by frame, lie at finite points and are all handed out, frame
// by frame, exactly once.
#include "fuzz/FuzzTarget.hpp"
#include "platform/app/InputScript.hpp"
#include "platform/app/Keyboard.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using platform::InputEvent;
using platform::InputScript;

void check(InputScript& script, const std::string& text) {
    if (!script.ok()) {
        BRUM_FUZZ_CHECK(script.entries().empty() && script.remaining() == 0);
        const std::string& error = script.error();
        BRUM_FUZZ_CHECK(error.rfind("fuzz.txt:", 0) == 0);
        // The line named is one of the file's.
        const std::size_t lines = std::count(text.begin(), text.end(), '\n') + 1;
        const std::size_t line = std::strtoull(error.c_str() + 9, nullptr, 10);
        BRUM_FUZZ_CHECK(line >= 1 && line <= lines);
        return;
    }
    const auto& entries = script.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        BRUM_FUZZ_CHECK(e.frame >= 1);
        BRUM_FUZZ_CHECK(i == 0 || entries[i - 1].frame <= e.frame);
        BRUM_FUZZ_CHECK(std::isfinite(e.event.x) && std::isfinite(e.event.y));
        if (e.event.kind == InputEvent::Kind::KeyDown || e.event.kind == InputEvent::Kind::KeyUp) {
            const auto code = platform::Keyboard::codeForName(e.event.keyName);
            BRUM_FUZZ_CHECK(code && *code == e.event.keyCode);
        }
    }
    // Every event is handed out once, at its frame, in the order of the file.
    // takeFrame moves past the entries without changing them.
    const std::vector<InputScript::Entry>& all = entries;
    std::size_t handed = 0;
    for (std::size_t i = 0; i < all.size();) {
        const std::int64_t frame = all[i].frame;
        const std::vector<InputEvent> due = script.takeFrame(frame);
        for (const InputEvent& e : due) {
            BRUM_FUZZ_CHECK(handed < all.size() && all[handed].frame == frame);
            BRUM_FUZZ_CHECK(e.kind == all[handed].event.kind && e.keyCode == all[handed].event.keyCode);
            BRUM_FUZZ_CHECK(e.x == all[handed].event.x && e.y == all[handed].event.y);
            ++handed;
        }
        i = handed;
        BRUM_FUZZ_CHECK(!due.empty());
    }
    BRUM_FUZZ_CHECK(handed == all.size() && script.remaining() == 0);
}

bool near(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a)); }

} // namespace

BRUM_FUZZ_TARGET("input_script") {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        InputScript script = InputScript::parse(text, "fuzz.txt", 1280, 720);
        check(script, text);
    }

    // On a device of the menu stage's own size, design units are window units.
    const int w = int(InputScript::DESIGN_WIDTH), h = int(InputScript::DESIGN_HEIGHT);
    std::string windowText = text;
    for (std::size_t at = windowText.find("design"); at != std::string::npos; at = windowText.find("design", at))
        windowText.replace(at, 6, "window");
    InputScript design = InputScript::parse(text, "fuzz.txt", w, h);
    InputScript window = InputScript::parse(windowText, "fuzz.txt", w, h);
    BRUM_FUZZ_CHECK(design.ok() == window.ok());
    BRUM_FUZZ_CHECK(design.entries().size() == window.entries().size());
    for (std::size_t i = 0; i < design.entries().size(); ++i) {
        const auto& a = design.entries()[i];
        const auto& b = window.entries()[i];
        BRUM_FUZZ_CHECK(a.frame == b.frame && a.event.kind == b.event.kind);
        BRUM_FUZZ_CHECK(near(a.event.x, b.event.x) && near(a.event.y, b.event.y));
    }
    check(design, text);
}
