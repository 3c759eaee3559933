#pragma once

#include "platform/clips/ClipDocument.hpp"
#include "platform/clips/EditorClip.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
class Juggler;
class Texture;

// The library of editor-clip classes: loads clip documents and makes fresh clip trees by class name.
//
//     auto lib = ClipLibrary::make();
//     lib->loadFolder(assetsDir + "/clips");
//     auto screen = lib->create("QuillmarkPreloader");
//     screen->getChildByName("_mask")->setWidth(90);
class ClipLibrary final {
public:
    using TextureResolver = std::function<std::shared_ptr<Texture>(const std::string& name)>;
    using TextFactory = std::function<std::shared_ptr<DisplayObject>(const ClipTextDef& def)>;

    static std::shared_ptr<ClipLibrary> make();
    // The library the game shares (its clips go on Juggler::main()); resetShared() for tests.
    static const std::shared_ptr<ClipLibrary>& shared();
    static void resetShared();

    ClipLibrary();
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // Adds a document's classes. Throws ClipDocumentError when the document is malformed or
    // defines a class the library already has (nothing of that document is added then).
    void addDocument(ClipDocument document);
    void loadDocument(const std::string& path);
    // Every *.xml in the folder, in name order. Throws ClipDocumentError for the first bad one.
    void loadFolder(const std::string& dir);

    bool hasClass(const std::string& className) const;
    std::vector<std::string> classNames() const;
    const ClipClassDef* classDef(const std::string& className) const;

    // A fresh clip of the class, on frame 1 and playing (frame scripts of frame 1 have run);
    // nullptr (and a log line naming the class) when there is no such class.
    std::shared_ptr<EditorClip> create(const std::string& className) const;

    // Where image children get their textures; by default the shared asset manager. When it
    // answers null the image is an empty placeholder and the miss is logged.
    void setTextureResolver(TextureResolver resolver);
    // Makes text children; by default (or when it answers null) a bitmap-font TextField with the
    // document's box, font, size, colour and alignment, aligned to the top of its box.
    void setTextFactory(TextFactory factory);
    // Clips made by create() are put on this clock (held weakly; it must outlive the library);
    // null: the caller advances them.
    void setJuggler(Juggler* juggler);

    // Runs fn whenever any clip of the class, made before or after, arrives on the frame.
    void addFrameHook(const std::string& className, int frame, EditorClip::FrameScript fn);
    void clearFrameHooks(const std::string& className);

private:
    std::shared_ptr<ClipLibraryState> _state;
};

} // namespace platform
