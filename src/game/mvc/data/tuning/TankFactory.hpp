#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/data/tuning/TankSpritesheetVO.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <optional>
#include <string>

namespace game {

class TankTuningVisualisation;

// Builder of tank pictures from the editor's part libraries: single parts placed by slot, the
// layered garage picture, the battle sprite sheet and model sizes. Every part is a clip of a part
// library; hull, tower and cannon take the places of the model's default clip, every other part is
// moved so that its marker lands on the model's anchor of the same name. Nothing is kept between
// calls. A part that cannot be had (no library, no such set) is an empty sprite and a log line.
class TankFactory final {
public:
    using Set = std::optional<std::string>;
    using Part = std::shared_ptr<platform::Sprite>;

    // Fills the part-library tables.
    static void initialize();

    static Part retrieveHull(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveTower(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveCannon(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveWheels(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveTracks(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveHead(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveSilencer(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveSpoiler(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveExhaust(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveHood(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveBumper(const std::string& model, const Set& set, bool alternative = false);
    static Part retrieveSticker(const std::string& model, const Set& set, bool alternative = false);
    // The workshop's stand-in for an empty accessory slot ("set0"), where the slot's parts stand
    // on the model: a dashed, lightly filled box that takes a tap like a part. Only the workshop
    // draws it; every other picture of a tank leaves an empty slot empty.
    static Part retrieveAccessoryPlaceholder(const std::string& slot, const std::string& model);

    // The slot function of the slot; with fit, bumper, exhaust, head, hood, silencer and spoiler
    // parts lose their marker and start at (0, 0). nullptr for a name that is no slot.
    static Part retrievePartBySlotAndName(const std::string& slot, const std::string& model, const Set& set,
                                          bool alternative = false, bool fit = false);
    // Removes the child named by the pivot id and shifts the rest so the picture starts at (0, 0).
    static Part stripMCOutOfPivotPoint(const Part& clip, const std::string& pivotId);

    struct GarageVisualisation {
        std::shared_ptr<TankVO> tank;
        Part picture;
        Part cannon;
        Part silencer;  // nullptr when the tank has none
    };
    // All parts layered into one picture, back to front.
    static GarageVisualisation retrieveGarageTankVisualisation(const std::shared_ptr<TankVO>& tank,
                                                               bool withoutHead = false);

    // The battle pictures at the scale. Without running gear the body has no wheels, tracks and
    // sticker (the tracks still give the rotation point). A tank without a head gets head "set0".
    static TankSpritesheetVO retrieveTankSpritesheet(const std::shared_ptr<TankVO>& tank, double scale,
                                                     bool withoutRunningGear = false);
    // The sheet of the selected tank.
    static TankSpritesheetVO retrievePlayerTankSpritesheet(double scale = 1);

    // Unscaled width and height of the model's hull, tower and tracks of "set0"; 1 for a model
    // without part libraries.
    static double retrieveTankWidth(const std::string& model);
    static double retrieveTankHeight(const std::string& model);

    // A new tuning-workshop picture of the tank.
    static std::shared_ptr<TankTuningVisualisation> retrieveEditableTank(const std::shared_ptr<TankVO>& tank);

    // Body, head and barrel pictures use this width for the body.
    static constexpr int BODY_WIDTH = 400;
    static constexpr int BODY_HEIGHT = 200;
};

} // namespace game
