#pragma once

#include "platform/clips/ClipDocument.hpp"
#include "platform/clips/EditorClip.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
class Juggler;
class Texture;

// What a library shares with the clips it made: the parsed classes, the factories and the frame
// hooks. Clips keep it alive, so a clip outlives its library safely.
struct ClipLibraryState : std::enable_shared_from_this<ClipLibraryState> {
    static constexpr int MAX_NESTING = 32;

    std::vector<std::shared_ptr<const ClipDocument>> documents;
    std::map<std::string, const ClipClassDef*> classes;
    std::function<std::shared_ptr<Texture>(const std::string&)> textureResolver;
    std::function<std::shared_ptr<DisplayObject>(const ClipTextDef&)> textFactory;
    std::map<std::string, std::map<int, std::vector<EditorClip::FrameScript>>> hooks;
    Juggler* juggler = nullptr;
    bool mainJuggler = false; // put new clips on Juggler::main() (looked up at each creation)

    std::shared_ptr<EditorClip> make(const std::string& className, int depth);
    std::shared_ptr<DisplayObject> makeText(const ClipTextDef& def);
    static std::shared_ptr<DisplayObject> makeTextField(const ClipTextDef& def);
    std::shared_ptr<Texture> texture(const std::string& name);
};

} // namespace platform
