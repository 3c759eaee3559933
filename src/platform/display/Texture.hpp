#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace platform {

// A picture that display objects draw. A root texture owns its source bitmap, so the renderer can
// upload it again whenever the GPU copy is lost; a sub-texture is a region of a root texture (an
// atlas frame) with an optional frame for trimmed pictures.
//
// A root texture made from a picture file (fromPictureFile) keeps its pixels in the file until
// they are needed: source() takes them from the process's PictureStore, which decoded them ahead
// on a worker thread when prefetch() asked for them (an image asks when it is given the texture),
// or else decodes the file then. The renderer gives the decoded copy back (releaseSource) once it
// has uploaded it, so a picture that nothing shows costs no memory and a lost device decodes the
// file again. Textures made from bitmaps, surfaces or colours have
// no file to go back to and keep their source for good.
//
// Sizes are in points: pixels of the source divided by the scale factor (a half-size atlas has
// scale 0.5, so its pictures measure the same as the full-size ones).
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    ~Texture();
    static std::shared_ptr<Texture> fromBitmapData(std::shared_ptr<BitmapData> bitmap, float scale = 1.0f);
    // Copies the surface's pixels; nullptr for a null surface.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, float scale = 1.0f);
    // The picture is checked once (BitmapData::check; nullptr and a log line naming the file when it
    // cannot be), then kept in its file as fromPictureFile keeps it.
    static std::shared_ptr<Texture> fromFile(const std::string& path, float scale = 1.0f);
    // A picture file already known to decode to width x height pixels, decoded on first use.
    static std::shared_ptr<Texture> fromPictureFile(std::string path, int width, int height, float scale = 1.0f);
    // A region of another texture, in that texture's points. The frame (points, x and y <= 0)
    // places the region inside the untrimmed picture.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);
    // A single-colour texture of the given size in points.
    static std::shared_ptr<Texture> fromColor(int width, int height, uint32_t argb, float scale = 1.0f);

    // Size of the picture (the untrimmed frame when there is one) in points.
    float width() const { return _frame ? _frame->width : _region.width / scale(); }
    float height() const { return _frame ? _frame->height : _region.height / scale(); }
    // Size of the stored region in source pixels.
    float nativeWidth() const { return _region.width; }
    float nativeHeight() const { return _region.height; }
    float scale() const { return _root ? _root->_scale : _scale; }

    // The region in the root's source pixels.
    const Rectangle& region() const { return _region; }
    const std::optional<Rectangle>& frame() const { return _frame; }

    // The pivot given by the atlas (points), taken over by images made from this texture.
    const std::optional<Point>& pivot() const { return _pivot; }
    void setPivot(std::optional<Point> p) { _pivot = p; }

    bool isRoot() const { return !_root; }
    const Texture& root() const { return _root ? *_root : *this; }
    std::shared_ptr<const Texture> rootPtr() const;
    // The root's source bitmap (a picture file is decoded here on first use; nullptr and one log
    // line when it cannot be). Change its pixels and call markChanged() to update the texture.
    const std::shared_ptr<BitmapData>& source() const;
    // Whether the root has a source, decoded or still in its file (false once decoding failed).
    bool hasSource() const;
    // Whether the root's pixels are in memory now.
    bool sourceDecoded() const { return root()._source != nullptr; }
    // The revision of the root's pixels; a picture still (or again) in its file is unchanged: 0.
    uint64_t sourceRevision() const { return sourceDecoded() ? root()._source->revision() : 0; }
    // The picture file of a root made by fromPictureFile ("" otherwise).
    const std::string& pictureFile() const { return root()._file; }
    // How many times the root's picture file was decoded.
    int decodeCount() const { return root()._decodes; }
    // Drops the decoded pixels of a picture file when nobody else holds them and they were never
    // changed; the next source() decodes the file again. False when the pixels stay.
    bool releaseSource() const;

    // Gives a picture file back to its file, for a picture no screen shows any more while its
    // texture stays known (an atlas of the asset manager): the decoded pixels, a request to
    // decode them ahead and, at the end of the frame, the renderer's upload go, and the next
    // source(), prefetch() or decodeAhead() starts from the file again. Nothing for a root that
    // has no file or whose pixels were changed.
    void returnToFile() const;
    // How many times returnToFile() gave the root back (the renderer drops an older upload).
    uint64_t returns() const { return root()._returns; }

    // Asks for the root's picture file to be decoded ahead on a worker thread (PictureStore), for a
    // picture about to be drawn: its first source() then finds the pixels decoded. Nothing for a
    // root that has its pixels, was uploaded and gave them back, or was asked for already.
    void prefetch() const;
    // Asks for the root's picture file ahead, as prefetch() does, for a picture that a screen shows
    // a while later (the next screen's, a picture shown once something happens): each frame
    // takeReadyPictures() takes the pixels into the texture as soon as a worker has decoded them,
    // so that the store need not hold them and the first draw decodes nothing. With `first` the
    // picture is decoded before those asked for without it (PictureStore::prefetch). Nothing in
    // a process whose frames are not drawn (takeReadyPictures was never called): nobody would take it.
    void decodeAhead(bool first = false) const;
    // Called by the renderer as each frame starts, on the thread that draws: the pictures that
    // decodeAhead() asked for and a worker has decoded become the sources of their textures.
    static void takeReadyPictures();

    // Maps (u, v) in 0..1 across this texture's region to 0..1 across the root's bitmap.
    Point rootUv(float u, float v) const;

private:
    // Asks the picture store to forget a decode asked for ahead and not yet taken.
    void dropDecodedAhead() const;
    Texture() = default;

    mutable std::shared_ptr<BitmapData> _source;  // root only
    std::string _file;                            // root only: the picture file behind _source
    mutable int _decodes = 0;
    mutable bool _decodeFailed = false;
    mutable bool _released = false;  // uploaded and its pixels given back once
    mutable bool _asked = false;     // prefetch() asked for the file
    mutable bool _awaited = false;   // decodeAhead() asked for it and takeReadyPictures has not taken it
    mutable uint64_t _returns = 0;
    std::shared_ptr<const Texture> _root;  // sub-textures only
    float _scale = 1.0f;
    Rectangle _region;
    std::optional<Rectangle> _frame;
    std::optional<Point> _pivot;
};

} // namespace platform
