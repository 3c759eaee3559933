#pragma once

#include "game/gamePlay/core/PhysBodyOwner.hpp"
#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/gamePlay/core/materials/MaterialBase.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "vo/ElementVO.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace game {

class GameWorld;
struct Battlefield;

// A bunker element: a display container with its picture and one body in the game world. Contacts
// and explosions leave marks and pending energy; the world's processing pass acts on them.
class ShapeBase : public PhysBodyOwner, public std::enable_shared_from_this<ShapeBase> {
public:
    // Element kinds, told apart by the number of decimal digits of the item id.
    enum ElementKind { OTHER = 0, BLOCK = 1, BASE = 3, SOLDIER = 4, FLAG = 5 };
    static int digits(std::int32_t itemID);
    static ElementKind kindOf(std::int32_t itemID);

    ~ShapeBase() override;
    Kind bodyOwnerKind() const override { return ELEMENT; }

    // The end of construction, run by whoever made the shape once its fixtures are in place.
    void finishConstruction();

    const vo::ElementVO& elementVO() const { return _elementVO; }
    ElementKind kind() const { return kindOf(_elementVO.itemID); }
    const std::shared_ptr<MaterialBase>& material() const { return _material; }
    b2Body* bodyModel() const { return _bodyModel; }
    const std::shared_ptr<platform::Sprite>& bodyContainer() const { return _bodyContainer; }
    const std::shared_ptr<platform::MovieClip>& picture() const { return _picture; }
    std::pair<double, double> pointsArr() const { return _pointsArr; }
    double paidDamagePoints() const { return _paidPoints; }
    double paidDamageXP() const { return _paidXP; }
    bool destroyed() const { return _destroyed; }
    std::uint64_t attempt() const { return _attempt; }
    int referenceFrame() const { return _referenceFrame; }

    double energy = 100000;
    bool isMarked = false;
    bool isMarkedDestroy = false;
    bool isMarkedHitWall = false;
    double toRemoveEnergy = 0;

    void removeEnergy(double amount, bool destroyWhenEmpty = false);
    void addDamagePoints();
    void addDestroyPoints();
    void markHit() { isMarked = true; }
    void markRemoveEnergy(double amount) { toRemoveEnergy += amount; }
    void markDestroy();
    void markDestroyHitWall() { isMarkedHitWall = true; }
    void hit();
    // Schedules the destruction WORLD_STEP x 10 x delay seconds from now, on the animation clock.
    void destroy(double delay = 0);
    void destroyAtOnce() { destroyNow(false); }
    void destroyHitWall() { destroyNow(true); }

    // The world emptied itself: the body is gone and the container leaves the elements layer.
    void releaseBody();

protected:
    ShapeBase(const Battlefield& field, std::shared_ptr<MaterialBase> material, const vo::ElementVO& record,
              std::shared_ptr<platform::MovieClip> picture, b2BodyType bodyType = b2_dynamicBody);

    virtual void shapeAdded() {}
    void addToWorld(b2BodyType bodyType);
    void addFixture(FixtureDefinition definition);
    // Sizes and offsets of the fixture's centre in blocks of 30 px.
    FixtureDefinition createBoxFixture(double width, double height, double x, double y) const;
    FixtureDefinition createCircleFixture(double diameter, double x, double y) const;

private:
    void delayedDestroy();
    void destroyNow(bool hitWall);
    void takeOutOfSimulation();
    void destructionEffects(double x, double y, double delay);
    bool current() const;

    const Battlefield* _field;
    std::shared_ptr<MaterialBase> _material;
    vo::ElementVO _elementVO;
    std::shared_ptr<platform::MovieClip> _picture;
    std::shared_ptr<platform::Sprite> _bodyContainer;
    b2Body* _bodyModel = nullptr;
    std::pair<double, double> _pointsArr{0, 0};
    double _paidPoints = 0;
    double _paidXP = 0;
    bool _destroyed = false;
    // The delayed destruction scheduled, and the animation clock's tick it is due at.
    platform::CallHandle _destroyCall;
    std::int64_t _destroyDue = 0;
    int _referenceFrame = 0;
    std::uint64_t _attempt = 0;
};

} // namespace game
