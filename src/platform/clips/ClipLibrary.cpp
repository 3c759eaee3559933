/*
 * Keeps clip classes from many documents under unique names and builds playable clips from them.
 * ClipLibrary is a front for a ClipLibraryState held by shared_ptr, which is also passed to each
 * clip that make builds. Documents go in through addDocument, which refuses name conflicts and
 * classes that contain themselves. create then looks up a class, puts the clip on its first frame
 * and adds it to a juggler if one applies. Resolver, text factory, juggler and hooks are settings
 * in the same shared state.
 */
#include "platform/clips/ClipLibrary.hpp"

#include "platform/assets/AssetManager.hpp"
#include "platform/clips/ClipLibraryState.hpp"
#include "platform/clips/ClipValidator.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <filesystem>

namespace platform {

// shared_from_this requires the state to be owned by a shared_ptr, which the ClipLibrary
// constructor provides. An unknown class is logged and gives null.
std::shared_ptr<EditorClip> ClipLibraryState::make(const std::string& className, int depth) {
    auto it = classes.find(className);
    if (it == classes.end()) {
        Log::error("[ClipLibrary] no clip class named \"" + className + "\"");
        return nullptr;
    }
    auto clip = std::shared_ptr<EditorClip>(new EditorClip(shared_from_this(), it->second, depth));
    // Runs after the shared_ptr has taken ownership, so the clip is fully constructed and owned
    // when it enters frame 1.
    clip->enterFrame(1, true);
    return clip;
}

std::shared_ptr<DisplayObject> ClipLibraryState::makeText(const ClipTextDef& def) {
    // A factory may return null to decline a text, which then gets the standard text field.
    if (textFactory)
        if (auto t = textFactory(def)) return t;
    return makeTextField(def);
}

std::shared_ptr<DisplayObject> ClipLibraryState::makeTextField(const ClipTextDef& def) {
    auto field = TextField::make(float(def.width), float(def.height), def.text, def.font, float(def.size), def.color);
    field->setHAlign(def.align == "center" ? HAlign::Center : def.align == "right" ? HAlign::Right : HAlign::Left);
    field->setVAlign(def.valign == "center" ? VAlign::Center : def.valign == "bottom" ? VAlign::Bottom : VAlign::Top);
    field->setWordWrap(def.wordWrap);
    return field;
}

std::shared_ptr<Texture> ClipLibraryState::texture(const std::string& name) {
    // A resolver replaces the asset manager completely: if it returns null, no second lookup
    // follows.
    if (textureResolver) return textureResolver(name);
    return AssetManager::instance().getTexture(name);
}

namespace {

// A static inside a function is created on first use, so the slot does not depend on the order in
// which source files are initialised.
std::shared_ptr<ClipLibrary>& sharedSlot() {
    static std::shared_ptr<ClipLibrary> library;
    return library;
}

} // namespace

std::shared_ptr<ClipLibrary> ClipLibrary::make() { return std::make_shared<ClipLibrary>(); }

// Returns a reference to the slot itself, so it changes after resetShared; copy the pointer to
// hold on to one library. Only a library created here starts with the main juggler as its clock.
const std::shared_ptr<ClipLibrary>& ClipLibrary::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        slot = make();
        slot->_state->mainJuggler = true;
    }
    return slot;
}

void ClipLibrary::resetShared() { sharedSlot().reset(); }

namespace {
// Constructing this object registers the callback, so no other code has to call resetShared by
// name.
const platform::ResetRegistry::Entry registered("ClipLibrary", platform::ResetRegistry::PLATFORM, [] {
    ClipLibrary::resetShared();
});
} // namespace

ClipLibrary::ClipLibrary() : _state(std::make_shared<ClipLibraryState>()) {}
ClipLibrary::~ClipLibrary() = default;

void ClipLibrary::addDocument(ClipDocument document) {
    // Names are checked before anything is stored, so a conflict leaves the library as it was.
    for (const auto& c : document.classes()) {
        auto it = _state->classes.find(c.name);
        if (it != _state->classes.end())
            throw ClipDocumentError(c.file, c.line,
                                    "<class>: class \"" + c.name + "\" is already defined in " + it->second->file + ":" +
                                        std::to_string(it->second->line));
    }
    // The class map holds raw pointers into this document. It is moved to its final, const place
    // first, and the documents list then keeps it alive for them.
    auto doc = std::make_shared<const ClipDocument>(std::move(document));
    for (const auto& c : doc->classes()) _state->classes[c.name] = &c;
    _state->documents.push_back(doc);

    // A class that contains itself would nest forever; refuse the document that closes the loop.
    std::vector<const ClipClassDef*> all;
    // All classes are checked, not just the new ones, since a loop can run through several
    // documents.
    for (const auto& [name, def] : _state->classes) all.push_back(def);
    auto loops = ClipValidator::recursiveClasses(all);
    if (!loops.empty()) {
        // Undoes both insertions. The local doc still owns the classes, so def can be used for the
        // message after the list has dropped its entry.
        for (const auto& c : doc->classes()) _state->classes.erase(c.name);
        _state->documents.pop_back();
        const std::string name = *loops.begin();
        const ClipClassDef* def = nullptr;
        for (const auto& c : doc->classes())
            if (loops.count(c.name)) def = &c;
        throw ClipDocumentError(doc->file(), def ? def->line : 0,
                                "<class>: class \"" + (def ? def->name : name) + "\" contains itself");
    }
}

void ClipLibrary::loadDocument(const std::string& path) { addDocument(ClipDocument::load(path)); }

void ClipLibrary::loadFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw ClipDocumentError(dir, 0, "clip folder does not exist");
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".xml") files.push_back(e.path());
    // Directory order is unspecified; sorting makes the load order, and so which file a conflict
    // is reported in, repeatable. If one file throws, those loaded before it stay.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) loadDocument(f.string());
}

bool ClipLibrary::hasClass(const std::string& className) const { return _state->classes.count(className) > 0; }

std::vector<std::string> ClipLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, def] : _state->classes) names.push_back(name);
    return names;
}

const ClipClassDef* ClipLibrary::classDef(const std::string& className) const {
    auto it = _state->classes.find(className);
    return it == _state->classes.end() ? nullptr : it->second;
}

std::shared_ptr<EditorClip> ClipLibrary::create(const std::string& className) const {
    auto clip = _state->make(className, 0);
    // A juggler that was set comes first, then the main one if allowed, else none. Only clips from
    // create are added here; a clip obtained straight from make is not.
    Juggler* clock = _state->juggler ? _state->juggler : _state->mainJuggler ? &Juggler::main() : nullptr;
    if (clip && clock) clock->add(clip);
    return clip;
}

void ClipLibrary::setTextureResolver(TextureResolver resolver) { _state->textureResolver = std::move(resolver); }
void ClipLibrary::setTextFactory(TextFactory factory) { _state->textFactory = std::move(factory); }
// Null is allowed and leaves new clips without a clock, since the main juggler is switched off
// too. The pointer is not owned and must stay valid while create may use it.
void ClipLibrary::setJuggler(Juggler* juggler) {
    _state->juggler = juggler;
    _state->mainJuggler = false;
}

void ClipLibrary::addFrameHook(const std::string& className, int frame, EditorClip::FrameScript fn) {
    // Hooks for the same frame add up in the order given; an empty function is ignored.
    if (fn) _state->hooks[className][frame].push_back(std::move(fn));
}

void ClipLibrary::clearFrameHooks(const std::string& className) { _state->hooks.erase(className); }

} // namespace platform
