/*
 * Supplies the tank view's pictures and renders its fire image. That image takes two calls in
 * order: drawFireSilhouette arranges the garage picture and draws it on a canvas, then
 * drawFireCover uses the canvas as two masks and draws the layered result into a new texture. The
 * picture sprite passes between them in FireSilhouette, and both change it in place. Texture and
 * clip lookups fall back to transparent blanks, and a missing name is reported once until the
 * reset registered here clears the set.
 */
#include "game/gamePlay/mvc/view/player/TankViewUtils.hpp"

#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"
#include "platform/vector/Shape.hpp"

#include <algorithm>
#include <set>

namespace game {

namespace {

// The fire button's tank picture is drawn this far below the top of its canvases (the silhouette's
// and the cover's), and the cover's shapes reach that far above the picture's top.
constexpr float PICTURE_DROP = 100;
// The cover's height.
constexpr int COVER_HEIGHT = 400;

// Goes up when a silhouette is begun, so one whose cover is never drawn still counts.
int g_fireTextures = 0;
std::set<std::string> g_missing;

// After a reset the count starts from 0 again and a name already reported can be warned about once
// more.
const platform::ResetRegistry::Entry registered("TankViewUtils", platform::ResetRegistry::GAME, [] {
    g_fireTextures = 0;
    g_missing.clear();
});

// With no current renderer, a private headless one is built on first need and kept for later
// calls; its 1 by 1 size does not limit the pictures, since each draw passes its own bitmap size.
platform::Renderer& renderer() {
    if (auto* current = platform::Renderer::current()) return *current;
    static std::unique_ptr<platform::Renderer> own = platform::Renderer::createHeadless(1, 1);
    return *own;
}

void reportMissing(const std::string& what) {
    // insert().second is true only for a new entry. The kind is part of the text, so a texture and
    // a clip of the same name are reported separately.
    if (g_missing.insert(what).second)
        platform::Log::warn("[TankView] missing " + what + "; a blank stands in for it");
}

// The fire gradient when the editor library has none: yellow-white at the top to orange.
std::shared_ptr<platform::DisplayObject> plainGradient(float w, float h) {
    auto quad = platform::Quad::make(w, h, 0xFFF8C0);
    // Vertices 2 and 3 are the bottom pair; the top pair keeps the pale colour.
    quad->setVertexColor(2, 0xFF8A00);
    quad->setVertexColor(3, 0xFF8A00);
    return quad;
}

} // namespace

int TankViewUtils::fireTexturesMade() { return g_fireTextures; }

std::shared_ptr<platform::Texture> TankViewUtils::texture(const std::string& name, int width, int height) {
    auto& assets = platform::AssetManager::instance();
    if (assets.hasTexture(name)) return assets.getTexture(name);
    reportMissing("texture \"" + name + "\"");
    return platform::Texture::fromColor(width, height, 0x00000000);
}

std::shared_ptr<platform::Texture> TankViewUtils::clipTexture(const std::string& className, int width, int height) {
    const auto& library = platform::ClipLibrary::shared();
    if (library && library->hasClass(className)) {
        if (auto clip = library->create(className)) {
            const auto b = clip->getBounds(clip.get());
            // Bounds may begin left of or above the clip's origin, so the draw shifts them to 0,
            // 0: a corner at -110, -180 moves by 110, 180. Sizes round up to keep a partly covered
            // edge pixel, 219.2 becoming 220. A clip under 1 px either way counts as missing.
            if (b.width >= 1 && b.height >= 1) {
                auto bitmap = renderer().drawToBitmap(*clip, platform::Matrix::translation(-b.x, -b.y), true,
                                                      int(std::ceil(b.width)), int(std::ceil(b.height)));
                return platform::Texture::fromBitmapData(bitmap);
            }
        }
    }
    reportMissing("clip \"" + className + "\"");
    return platform::Texture::fromColor(width, height, 0x00000000);
}

void TankViewUtils::setUpAimTool(platform::Sprite& tool, platform::Image& arrow, platform::Image& corpus) {
    // Moving up by half the height centres the picture on y 0: an arrow 32 high sits at -16.
    arrow.setY(-arrow.height() / 2);
    corpus.setY(-corpus.height() / 2);
    arrow.setSmoothing(platform::TextureSmoothing::Trilinear);
    corpus.setSmoothing(platform::TextureSmoothing::Trilinear);
    // The body shows only the right half of its texture.
    corpus.setTexCoords(0, 0.5f, 0);
    corpus.setTexCoords(1, 1, 0);
    corpus.setTexCoords(2, 0.5f, 1);
    corpus.setTexCoords(3, 1, 1);
    // shared_from_this throws unless the image is already owned by a shared_ptr, so neither may be
    // a plain local object.
    tool.addChild(std::static_pointer_cast<platform::DisplayObject>(arrow.shared_from_this()));
    tool.addChild(std::static_pointer_cast<platform::DisplayObject>(corpus.shared_from_this()));
}

void TankViewUtils::shiftChildrenRight(platform::DisplayObjectContainer& clip, double dx) {
    for (int i = 0; i < clip.numChildren(); ++i) {
        auto child = clip.getChildAt(i);
        child->setX(float(child->x() + dx));
    }
}

TankViewUtils::FireSilhouette TankViewUtils::drawFireSilhouette(const platform::Rectangle& bodyBounds,
                                                                const TankSpritesheetVO& sheet, double aimRotation) {
    ++g_fireTextures;
    // 1. The garage picture of the selected tank, with its head.
    auto garage = TankFactory::retrieveGarageTankVisualisation(SelectedTankVO::getTank());
    // Without a garage picture an empty sprite stands in, and the canvas comes out blank.
    auto picture = garage.picture ? garage.picture : platform::Sprite::make();
    auto cannon = garage.cannon;
    // 2. Nothing of it left of x 0.
    double m = 0;
    // m starts at 0, so children only ever move right. For x values -30, -12 and 5, m is 30 and
    // they end at 0, 18 and 35.
    for (int i = 0; i < picture->numChildren(); ++i) m = std::max(m, double(-picture->getChildAt(i)->x()));
    shiftChildrenRight(*picture, m);
    // 3. Room for the head above.
    if (sheet.headless && sheet.head) {
        const double dy = sheet.head->height() + 4;
        for (int i = 0; i < picture->numChildren(); ++i) {
            auto child = picture->getChildAt(i);
            child->setY(float(child->y() + dy));
        }
    }
    if (cannon) {
        // 4. The silencer rides on the cannon.
        if (garage.silencer) {
            auto& s = garage.silencer;
            // The cannon's size is read before the silencer joins it, as the new child could
            // enlarge it. For a cannon 100 by 20 and a silencer 30 high, x is 80 and y is -5,
            // which puts both middles at 10.
            s->setX(float(cannon->width() * 0.8));
            s->setY(float(-(s->height() - cannon->height()) / 2));
            cannon->addChild(s);
        }
        // 5. The cannon turns about the middle of its height.
        const float half = cannon->height() / 2;
        // The children go up by half and the cannon comes down by half, so the turning point moves
        // while the picture stays put. With half 10, a child at 0 goes to -10 and the cannon from
        // 50 to 60, and the sum is still 50. This comes before the rotation, which would change
        // the measured height.
        for (int i = 0; i < cannon->numChildren(); ++i) {
            auto child = cannon->getChildAt(i);
            child->setY(child->y() - half);
        }
        cannon->setY(cannon->y() + half);
        cannon->setRotation(float(aimRotation));
    }
    // 6. The silhouette canvas: the body's size, 200 px taller, the picture 100 px lower.
    const int canvasW = std::max(1, int(std::ceil(bodyBounds.width)));
    // Bounds of 120.4 by 90.2 give a canvas of 121 by 291. The lower limit of 1 keeps empty bounds
    // from asking for a bitmap of no width.
    const int canvasH = std::max(1, int(std::ceil(bodyBounds.height)) + 2 * int(PICTURE_DROP));
    auto canvas = renderer().drawToBitmap(*picture, platform::Matrix::translation(0, PICTURE_DROP), true, canvasW, canvasH);
    return {picture, platform::Texture::fromBitmapData(canvas)};
}

std::shared_ptr<platform::Texture> TankViewUtils::drawFireCover(const FireSilhouette& silhouette,
                                                                std::shared_ptr<platform::Shape>& yellowRect,
                                                                std::shared_ptr<platform::DisplayObject>& gradient,
                                                                std::shared_ptr<platform::Sprite>& tankCover) {
    const auto& picture = silhouette.picture;
    const auto& canvasTexture = silhouette.canvas;
    // 7. Two masks showing the canvas.
    auto m1 = platform::Image::make(canvasTexture);
    auto m2 = platform::Image::make(canvasTexture);
    for (auto* mask : {m1.get(), m2.get()}) {
        // The canvas holds the picture 100 px down, which is 80 px at scale 0.8, so y -80 brings
        // the mask level with the picture at y 0.
        mask->setY(-80);
        mask->setSmoothing(platform::TextureSmoothing::Bilinear);
        mask->setCacheAsBitmap(true);
        mask->setScale(0.8f);
    }
    picture->setScale(0.8f);
    // 8. The yellow shape and the gradient.
    if (!tankCover) tankCover = platform::Sprite::make();
    // The cover is reused between skins; without this the previous masks and picture would be
    // drawn again.
    tankCover->removeChildren();
    // Measured after scaling: a picture 200 wide gives 160, and a yellow rectangle 165 wide.
    const float pw = picture->width();
    if (!yellowRect) yellowRect = platform::Shape::make();
    // The shape is reused too, so an earlier rectangle, perhaps a wider one, must go first.
    yellowRect->graphics().clear();
    yellowRect->graphics().beginFill(0xFFFF00);
    yellowRect->graphics().drawRect(0, 0, pw + 5, COVER_HEIGHT);
    yellowRect->graphics().endFill();
    yellowRect->setY(-PICTURE_DROP);
    yellowRect->setCacheAsBitmap(true);
    // Whichever gradient is found, the plain one included, stays in the caller's pointer, so the
    // lookup is not repeated; only its size is set afresh below.
    if (!gradient) {
        const auto& library = platform::ClipLibrary::shared();
        if (library && library->hasClass("FireGradient")) gradient = library->create("FireGradient");
        if (!gradient) {
            reportMissing("clip \"FireGradient\"");
            gradient = plainGradient(100, COVER_HEIGHT);
        }
    }
    gradient->setWidth(std::max(1.0f, pw));
    gradient->setHeight(COVER_HEIGHT);
    gradient->setY(-PICTURE_DROP);
    gradient->setCacheAsBitmap(true);
    // 9. Back to front: yellow, M1, picture, gradient, M2; the yellow seen through M1, the gradient through M2.
    tankCover->addChild(yellowRect);
    tankCover->addChild(m1);
    tankCover->addChild(picture);
    tankCover->addChild(gradient);
    tankCover->addChild(m2);
    // The 5 px offset lets the yellow show past the picture's right side, and the extra 5 px in
    // the rectangle and the bitmap leave room for it. M2 stays at x 0, in line with the picture.
    m1->setX(5);
    yellowRect->setMask(m1);
    gradient->setMask(m2);
    // 10. Drawn 100 px lower.
    auto bitmap = renderer().drawToBitmap(*tankCover, platform::Matrix::translation(0, PICTURE_DROP), true,
                                          std::max(1, int(std::ceil(pw + 5))), COVER_HEIGHT);
    return platform::Texture::fromBitmapData(bitmap);
}

} // namespace game
