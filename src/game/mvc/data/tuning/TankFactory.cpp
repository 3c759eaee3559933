/*
 * Assembles tank pictures from parts taken out of clip library instances. Three placing helpers
 * choose a part by model and set and move it to its spot on the tank; the retrieve functions bind
 * them to a slot. The garage picture stacks the parts as live sprites, while the spritesheet draws
 * body, head and barrel into separate bitmaps with the offsets needed to join them again. The
 * tables come from the two parts providers, so initialize() has to run before parts are requested.
 * The placing helpers answer missing content with an empty sprite, never null, and their callers
 * rely on that.
 */
#include "game/mvc/data/tuning/TankFactory.hpp"

#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tuning/TuningAttachmentsPartsProvider.hpp"
#include "game/mvc/data/tuning/TuningTanksPartsProvider.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Renderer.hpp"

#include <algorithm>
#include <cmath>

namespace game {

using platform::DisplayObject;
using platform::Log;
using platform::Matrix;
using platform::Rectangle;
using platform::Sprite;

namespace {

using Part = TankFactory::Part;
using Table = std::map<std::string, std::string>;

// A sprite without children stands for "no part"; addPart and unionOf recognise it by its child
// count.
Part empty() { return Sprite::make(); }

// A missing key gives an empty string, which instance() turns into null.
std::string lookup(const Table& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

std::shared_ptr<platform::EditorClip> instance(const std::string& className) {
    if (className.empty()) return nullptr;
    return platform::ClipLibrary::shared()->create(className);
}

// A child taken out of its library instance, as a sprite of its own.
Part detach(const std::shared_ptr<DisplayObject>& child) {
    if (!child) return nullptr;
    child->removeFromParent();
    // The wrapper below is for children that aren't sprites: they keep their own position inside
    // it, and the caller places the wrapper.
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(child)) return sprite;
    auto wrap = Sprite::make();
    wrap->addChild(child);
    return wrap;
}

std::shared_ptr<DisplayObject> childOf(const Part& part, const std::string& name) {
    return part ? part->getChildByName(name) : nullptr;
}

// Measured in the object's own frame, so its x and y are not part of the result.
Rectangle ownBounds(const DisplayObject& object) { return object.getBounds(&object); }

Part missingSet(const std::string& library, const std::string& set) {
    Log::warn("[TankFactory] no set '" + set + "' in " + library);
    return empty();
}

// Algorithm of the accessories: the set's part with its marker on the model's anchor.
Part placeAccessory(const std::string& slot, const std::string& pivotId, const std::string& model,
                    const TankFactory::Set& set, bool alternative) {
    // Accessory libraries are found by slot and shared by all models; only the pivot clip depends
    // on the model.
    const std::string libClass = lookup(TuningAttachmentsPartsProvider::accessories(), slot);
    const std::string pivotClass = lookup(TuningTanksPartsProvider::pivots(), model);
    if (libClass.empty() || model.empty() || !set || pivotClass.empty()) return empty();
    auto library = instance(libClass);
    auto pivots = instance(pivotClass);
    if (!library || !pivots) return empty();
    auto anchor = pivots->getChildByName(pivotId);
    if (alternative) {
        // The "_vis" picture is returned without being placed on the anchor. If the set has none,
        // the normal part is used.
        if (auto vis = library->getChildByName(*set + "_vis")) return detach(vis);
    }
    auto part = detach(library->getChildByName(*set));
    if (!part) return missingSet(libClass, *set);
    auto marker = part->getChildByName(pivotId);
    // The marker is hidden rather than removed, because its position is needed below and
    // stripMCOutOfPivotPoint looks for it later.
    if (marker) marker->setAlpha(0);
    if (!anchor || !marker) {
        Log::warn("[TankFactory] cannot place " + slot + " " + *set + " on " + model);
        // Without both points there is nothing to align, so the part is returned as it is, with a
        // warning.
        return part;
    }
    // With the anchor at (40, 12) and the marker at (5, 3), the part goes to (35, 9) and its
    // marker lands on the anchor.
    part->setPosition(anchor->x() - marker->x(), anchor->y() - marker->y());
    return part;
}

// Hull, tower and cannon: the set's part at the place of the default clip's child of the slot.
Part placeOwnPart(const Table& table, const std::string& slot, const std::string& model,
                  const TankFactory::Set& set) {
    // Here each model has its own library, so the table is searched by model, not by slot.
    const std::string libClass = lookup(table, model);
    if (libClass.empty() || model.empty() || !set) return empty();
    auto library = instance(libClass);
    if (!library) return empty();
    auto part = detach(library->getChildByName(*set));
    if (!part) return missingSet(libClass, *set);
    // The model's default clip serves only as a source of positions; its own parts are not shown.
    auto model_ = instance(lookup(TuningTanksPartsProvider::tankModels(), model));
    auto place = model_ ? model_->getChildByName(slot) : nullptr;
    if (place) {
        part->setPosition(place->x(), place->y());
    } else {
        // Despite the text, this isn't fatal: the part is still returned, only not moved.
        Log::info("fatal error, havent found model");
    }
    return part;
}

// Wheels and tracks: the set's part (or its list picture) with its marker on the anchor.
Part placeRunningGear(const Table& table, const std::string& pivotId, const std::string& model,
                      const TankFactory::Set& set, bool alternative) {
    const std::string libClass = lookup(table, model);
    if (libClass.empty() || model.empty() || !set) return empty();
    auto library = instance(libClass);
    auto pivots = instance(lookup(TuningTanksPartsProvider::pivots(), model));
    if (!library) return empty();
    Part part;
    // Unlike an accessory's, this "_vis" picture goes through the placing below; a set without one
    // falls back to the normal part.
    if (alternative) part = detach(library->getChildByName(*set + "_vis"));
    if (!part) part = detach(library->getChildByName(*set));
    if (!part) return missingSet(libClass, *set);
    auto anchor = pivots ? pivots->getChildByName(pivotId) : nullptr;
    auto marker = part->getChildByName(pivotId);
    if (marker) marker->setAlpha(0);
    if (anchor) {
        // A part without a marker puts its own origin on the anchor.
        part->setPosition(anchor->x() - (marker ? marker->x() : 0), anchor->y() - (marker ? marker->y() : 0));
    }
    return part;
}

platform::Renderer& renderer() {
    // The current renderer is asked for at each call, so the headless one serves only while there
    // is none. That one is created once and kept.
    if (auto* current = platform::Renderer::current()) return *current;
    static std::unique_ptr<platform::Renderer> own = platform::Renderer::createHeadless(1, 1);
    return *own;
}

// A transparent bitmap of at least 1 x 1 with the object drawn through the matrix.
std::shared_ptr<platform::BitmapData> draw(DisplayObject& object, const Matrix& m, bool smoothing, int w, int h,
                                           bool paint = true) {
    // Truncated sizes of small or empty parts can be 0, hence the lower limit.
    w = std::max(1, w);
    h = std::max(1, h);
    // Without painting, the caller still gets a blank bitmap of the requested size.
    if (!paint) return platform::BitmapData::make(w, h);
    return renderer().drawToBitmap(object, m, smoothing, w, h);
}

// Adds a part; an empty part stays out, so that it draws nothing and takes no room in the bounds
// (an empty container would count as a point at its position).
void addPart(Sprite& container, const Part& part) {
    if (part && part->numChildren() > 0) container.addChild(part);
}

// Cuts toward zero: 6.9 gives 6 and -2.7 gives -2, where floor would give -3.
int trunc(double v) { return int(std::trunc(v)); }

bool has(const TankFactory::Set& set) { return set.has_value(); }

// The mudflaps of the hull part, from a second instance, at the hull's place.
void addMudflaps(Sprite& picture, const Part& hull, const std::shared_ptr<TankVO>& tank) {
    if (!childOf(hull, "mudflaps")) return;
    // A display object has one parent, so taking the flaps from the first hull would remove them
    // there. The copy lies above all parts added before it, such as the tracks.
    auto second = TankFactory::retrieveHull(tank->name, tank->hull);
    auto flaps = second->getChildByName("mudflaps");
    if (!flaps) return;
    flaps->removeFromParent();
    // The flaps' position is relative to the hull, so the hull's own position is added for the
    // outer container.
    flaps->setPosition(hull->x() + flaps->x(), hull->y() + flaps->y());
    flaps->setTouchable(false);
    picture.addChild(flaps);
}

// The union of the parts' bounds in their parent's frame (the parts are not in any container).
Rectangle unionOf(std::initializer_list<const Part*> parts) {
    bool any = false;
    float l = 0, t = 0, r = 0, b = 0;
    for (const Part* p : parts) {
        // An empty part would count as a point at its position and could stretch the union.
        if (!*p || (*p)->numChildren() == 0) continue;
        const Rectangle own = ownBounds(**p);
        // Adding the position is enough only while the part itself has no scale or rotation.
        const float x0 = (*p)->x() + own.x, y0 = (*p)->y() + own.y;
        // The first part sets the edges; starting from zeros would wrongly pull the origin into
        // the union.
        if (!any) {
            l = x0, t = y0, r = x0 + own.width, b = y0 + own.height;
            any = true;
        } else {
            l = std::min(l, x0), t = std::min(t, y0), r = std::max(r, x0 + own.width), b = std::max(b, y0 + own.height);
        }
    }
    return any ? Rectangle(l, t, r - l, b - t) : Rectangle();
}

} // namespace

void TankFactory::initialize() {
    TuningTanksPartsProvider::initialize();
    TuningAttachmentsPartsProvider::initialize();
}

// The unnamed flag is ignored, since hulls, towers and cannons have no alternative picture here.
// It keeps the signature equal to the other retrieve functions, as the slot table needs.
Part TankFactory::retrieveHull(const std::string& model, const Set& set, bool) {
    return placeOwnPart(TuningTanksPartsProvider::hulls(), "hull", model, set);
}
Part TankFactory::retrieveTower(const std::string& model, const Set& set, bool) {
    return placeOwnPart(TuningTanksPartsProvider::towers(), "tower", model, set);
}
Part TankFactory::retrieveCannon(const std::string& model, const Set& set, bool) {
    auto part = placeOwnPart(TuningTanksPartsProvider::cannons(), "cannon", model, set);
    // The "center" marker is hidden but stays a child, because the spritesheet reads the barrel's
    // rotation point from it.
    if (auto centre = part->getChildByName("center")) centre->setAlpha(0);
    return part;
}
Part TankFactory::retrieveWheels(const std::string& model, const Set& set, bool alternative) {
    return placeRunningGear(TuningTanksPartsProvider::wheels(), "wheels", model, set, alternative);
}
Part TankFactory::retrieveTracks(const std::string& model, const Set& set, bool alternative) {
    return placeRunningGear(TuningTanksPartsProvider::tracks(), "tracks", model, set, alternative);
}
Part TankFactory::retrieveHead(const std::string& model, const Set& set, bool alternative) {
    return placeAccessory("head", "head", model, set, alternative);
}
Part TankFactory::retrieveSilencer(const std::string& model, const Set& set, bool alternative) {
    return placeAccessory("silencer", "silencer", model, set, alternative);
}
Part TankFactory::retrieveSpoiler(const std::string& model, const Set& set, bool alternative) {
    return placeAccessory("spoiler", "spoiler", model, set, alternative);
}
Part TankFactory::retrieveExhaust(const std::string& model, const Set& set, bool alternative) {
    return placeAccessory("exhaust", "exhaust", model, set, alternative);
}
Part TankFactory::retrieveHood(const std::string& model, const Set& set, bool alternative) {
    return placeAccessory("hood", "hood", model, set, alternative);
}
Part TankFactory::retrieveBumper(const std::string& model, const Set& set, bool alternative) {
    return placeAccessory("bumper", "bumper", model, set, alternative);
}
Part TankFactory::retrieveSticker(const std::string& model, const Set& set, bool alternative) {
    return placeAccessory("sticker", "sticker", model, set, alternative);
}

// The placeholder is looked up as an ordinary set named "placeholder" in the slot's library.
Part TankFactory::retrieveAccessoryPlaceholder(const std::string& slot, const std::string& model) {
    return placeAccessory(slot, slot, model, std::string("placeholder"), false);
}

Part TankFactory::retrievePartBySlotAndName(const std::string& slot, const std::string& model, const Set& set,
                                            bool alternative, bool fit) {
    using Fn = Part (*)(const std::string&, const Set&, bool);
    // The flag beside each function tells whether fit applies to the slot. It is false for the
    // sticker, although that is placed like an accessory.
    static const std::map<std::string, std::pair<Fn, bool>> slots = {
        {"bumper", {retrieveBumper, true}},   {"cannon", {retrieveCannon, false}},
        {"exhaust", {retrieveExhaust, true}}, {"head", {retrieveHead, true}},
        {"hood", {retrieveHood, true}},       {"hull", {retrieveHull, false}},
        {"silencer", {retrieveSilencer, true}}, {"spoiler", {retrieveSpoiler, true}},
        {"sticker", {retrieveSticker, false}}, {"tower", {retrieveTower, false}},
        {"tracks", {retrieveTracks, false}},  {"wheels", {retrieveWheels, false}},
    };
    auto it = slots.find(slot);
    // An unknown slot gives null, whereas a known slot with an unknown set gives an empty sprite.
    if (it == slots.end()) return nullptr;
    Part part = it->second.first(model, set, alternative);
    if (fit && it->second.second) stripMCOutOfPivotPoint(part, slot);
    return part;
}

// Changes the given clip in place and returns the same pointer. A null clip or one without the
// marker comes back unchanged.
Part TankFactory::stripMCOutOfPivotPoint(const Part& clip, const std::string& pivotId) {
    if (!clip) return clip;
    auto marker = clip->getChildByName(pivotId);
    if (!marker) return clip;
    // The marker goes before the measuring, so that it can't widen the bounds.
    clip->removeChild(marker);
    const Rectangle b = ownBounds(*clip);
    // Moves the content's top left corner to the clip's origin. With bounds starting at (-6, 4), a
    // child at (2, 10) moves to (8, 6). The clip's own position is not touched.
    for (const auto& child : clip->children()) child->setPosition(child->x() - b.x, child->y() - b.y);
    return clip;
}

// Parts are added from back to front, so the order of the calls decides what covers what. A null
// tank gives an empty picture.
TankFactory::GarageVisualisation TankFactory::retrieveGarageTankVisualisation(const std::shared_ptr<TankVO>& tank,
                                                                            bool withoutHead) {
    GarageVisualisation out;
    out.tank = tank;
    out.picture = Sprite::make();
    if (!tank) return out;
    const std::string& m = tank->name;
    auto& pic = *out.picture;
    if (has(tank->bumper)) addPart(pic, retrieveBumper(m, tank->bumper));
    if (has(tank->exhaust)) addPart(pic, retrieveExhaust(m, tank->exhaust));
    // "set0" means no head accessory, so it is skipped just like an empty slot.
    if (!withoutHead && has(tank->head) && *tank->head != "set0") addPart(pic, retrieveHead(m, tank->head));
    if (has(tank->hood)) addPart(pic, retrieveHood(m, tank->hood));
    if (has(tank->spoiler)) addPart(pic, retrieveSpoiler(m, tank->spoiler));
    // The same sprite is handed out and put in the picture, so moving it moves the visible cannon.
    // An empty cannon is handed out too but has no parent.
    out.cannon = retrieveCannon(m, tank->cannon);
    addPart(pic, out.cannon);
    auto hull = retrieveHull(m, tank->hull);
    addPart(pic, hull);
    addPart(pic, retrieveTower(m, tank->tower));
    addPart(pic, retrieveWheels(m, tank->wheels));
    addPart(pic, retrieveTracks(m, tank->tracks));
    if (has(tank->silencer)) {
        out.silencer = retrieveSilencer(m, tank->silencer);
        addPart(pic, out.silencer);
    }
    addPart(pic, retrieveSticker(m, tank->sticker));
    addMudflaps(pic, hull, tank);
    return out;
}

// Works in three stages, body, head and barrel, and the later ones use the body's horizontal
// offset. The scale s is applied while drawing, so the parts themselves are measured at full size.
TankSpritesheetVO TankFactory::retrieveTankSpritesheet(const std::shared_ptr<TankVO>& tank, double s,
                                                       bool withoutRunningGear) {
    TankSpritesheetVO vo;
    if (!tank) {
        // A null tank gives blank pictures, so the caller gets valid bitmaps in every case.
        vo.body = platform::BitmapData::make(BODY_WIDTH, std::max(1, trunc(BODY_HEIGHT * s)));
        vo.head = platform::BitmapData::make(1, 1);
        vo.cannon = platform::BitmapData::make(1, 1);
        return vo;
    }
    const std::string& m = tank->name;

    // Body: it fixes the horizontal shift that the head and the barrel take too.
    auto hull = retrieveHull(m, tank->hull);
    auto tower = retrieveTower(m, tank->tower);
    auto tracks = retrieveTracks(m, tank->tracks);
    // Accessories and wheels are left out, so bodyHeight doesn't change with the chosen
    // accessories.
    const Rectangle measured = withoutRunningGear ? unionOf({&hull, &tower}) : unionOf({&hull, &tower, &tracks});
    vo.bodyHeight = trunc(measured.height * s);
    auto body = Sprite::make();
    addPart(*body, retrieveBumper(m, tank->bumper));
    addPart(*body, retrieveExhaust(m, tank->exhaust));
    addPart(*body, retrieveHood(m, tank->hood));
    addPart(*body, retrieveSpoiler(m, tank->spoiler));
    addPart(*body, hull);
    addPart(*body, tower);
    if (!withoutRunningGear) {
        addPart(*body, retrieveWheels(m, tank->wheels));
        addPart(*body, tracks);
        addPart(*body, retrieveSticker(m, tank->sticker));
    }
    addMudflaps(*body, hull, tank);
    const Rectangle bounds = ownBounds(*body);
    // The distance from the picture's left edge to the tank's origin: bounds starting at -12.5
    // with scale 0.5 give 6.25, cut to 6.
    vo.bodyOffX = trunc(-bounds.x * s);
    // The tracks are measured even when they aren't drawn, because the rotation point depends on
    // them.
    const Rectangle trackBox = ownBounds(*tracks);
    // X lies half the tracks' width to the right of their position, counted from the left edge of
    // the body. Tracks at 10, 80 wide, with bounds from -5 and scale 0.5, give (10 + 40 + 5) * 0.5
    // = 27.5.
    vo.bodyRotPoint = platform::Point(float((tracks->x() + trackBox.width / 2 - bounds.x) * s),
                                      float((tracks->y() + trackBox.height) * s));
    // The vertical shift is the unscaled top of the bounds.
    vo.body = draw(*body, Matrix::scaling(float(s), float(s)).then(Matrix::translation(float(-bounds.x * s), -bounds.y)),
                   false, BODY_WIDTH, trunc(BODY_HEIGHT * s));

    // Head.
    if (!tank->head) tank->head = "set0";
    // The default set just above is written into the caller's tank and stays there. The
    // dereferences of head below rely on it.
    auto head = retrieveHead(m, tank->head);
    const Rectangle hb = ownBounds(*head);
    const double w = hb.width, h = hb.height;
    vo.headPos.x = float(head->x() * s + vo.bodyOffX);
    // k is the head's bottom edge at full size, in whole pixels.
    const int k = trunc(head->y() + h);
    // Rounds by the bottom edge, not the top. With y 20, h 31 and scale 0.5, k is 51 and the
    // result is 20 + 15.5 - (51 - 25) = 9.5, so the scaled head ends exactly at 25.
    vo.headPos.y = float(head->y() + (h - h * s) - (k - trunc(k * s)));
    // For "set0" the bitmap keeps the head's size but stays blank.
    const bool drawHead = *tank->head != "set0";
    vo.head = draw(*head, Matrix::scaling(float(s), float(s)), true, trunc(w * s), trunc(h * s), drawHead);
    // Holds true when a head was drawn, that is, for every set other than "set0".
    vo.headless = drawHead;

    // Barrel: the cannon and the silencer in one picture.
    auto cannon = retrieveCannon(m, tank->cannon);
    auto silencer = retrieveSilencer(m, tank->silencer);
    auto barrel = Sprite::make();
    addPart(*barrel, cannon);
    addPart(*barrel, silencer);
    // Only the width and height are used; the bounds' origin plays no part in the drawing.
    const Rectangle kb = ownBounds(*barrel);
    // Read now, while the cannon still has its place on the tank; the moves below set its position
    // anew.
    vo.cannonPos = platform::Point(float(cannon->x() * s), float(cannon->y() * s));
    vo.cannonHeight = trunc(kb.height * s);
    // The rotation point is taken from the "set0" cannon, so it starts out the same for all cannon
    // sets of a model.
    auto reference = retrieveCannon(m, "set0");
    if (auto centre = reference->getChildByName("center")) {
        vo.cannonRotPoint = platform::Point(float(centre->x() * s), float(centre->y() * s));
    }
    // A silencer taller than the cannon becomes the top of the picture, and the cannon moves down
    // to make room.
    if (ownBounds(*silencer).height > ownBounds(*cannon).height) {
        // This must come before the cannon's x is cleared, or the distance between the two would
        // be lost.
        silencer->setX(silencer->x() - cannon->x());
        cannon->setX(0);
        // With the silencer at y 4 and the cannon at 16, d is 12: the cannon is drawn at 12 and
        // the silencer at 0. cannonPos.y drops by 12 and cannonRotPoint.y grows by 12, so their
        // sum, the pivot's place on the tank, stays the same.
        const int d = trunc(std::fabs(silencer->y() - cannon->y()));
        cannon->setY(float(d));
        silencer->setY(0);
        vo.cannonPos.y -= float(d);
        vo.cannonRotPoint.y += float(d);
    } else {
        // Otherwise the cannon is the origin of the picture and the silencer keeps its distance
        // from it. The silencer moves first because it needs the cannon's old position.
        silencer->setPosition(silencer->x() - cannon->x(), silencer->y() - cannon->y());
        cannon->setPosition(0, 0);
    }
    vo.cannonPos.x += float(vo.bodyOffX);
    vo.cannon = draw(*barrel, Matrix::scaling(float(s), float(s)), true, trunc(kb.width * s), trunc(kb.height * s));
    return vo;
}

TankSpritesheetVO TankFactory::retrievePlayerTankSpritesheet(double scale) {
    // With no tank selected, the null branch there supplies blank pictures.
    return retrieveTankSpritesheet(SelectedTankVO::getTank(), scale);
}

double TankFactory::retrieveTankWidth(const std::string& model) {
    // A model without a hull library measures 1, not 0.
    if (lookup(TuningTanksPartsProvider::hulls(), model).empty()) return 1;
    // "set0" parts are measured, so the width belongs to the model and not to the sets a player
    // has chosen.
    auto hull = retrieveHull(model, "set0");
    auto tower = retrieveTower(model, "set0");
    auto tracks = retrieveTracks(model, "set0");
    return unionOf({&hull, &tower, &tracks}).width;
}

double TankFactory::retrieveTankHeight(const std::string& model) {
    if (lookup(TuningTanksPartsProvider::hulls(), model).empty()) return 1;
    auto hull = retrieveHull(model, "set0");
    auto tower = retrieveTower(model, "set0");
    auto tracks = retrieveTracks(model, "set0");
    // The same union as for the width; the wheels are not counted in either.
    return unionOf({&hull, &tower, &tracks}).height;
}

std::shared_ptr<TankTuningVisualisation> TankFactory::retrieveEditableTank(const std::shared_ptr<TankVO>& tank) {
    return TankTuningVisualisation::make(tank);
}

} // namespace game
