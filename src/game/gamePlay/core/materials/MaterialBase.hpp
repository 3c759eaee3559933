#pragma once

#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/gamePlay/core/materials/IMaterial.hpp"

namespace game {

// A material: the fixture options (density, friction, restitution, collision group) of every
// fixture of the element that carries it.
class MaterialBase : public IMaterial {
public:
    std::shared_ptr<platform::Sprite> body() const override { return _body; }
    void setBody(std::shared_ptr<platform::Sprite> body) override { _body = std::move(body); }
    const PhysOptions& polyOptions() const { return _polyOptions; }

protected:
    MaterialBase(float density, float friction, float restitution);

private:
    std::shared_ptr<platform::Sprite> _body;
    PhysOptions _polyOptions;
};

} // namespace game
