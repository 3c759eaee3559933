/*
 * Builds the garage's groups around the shared factory tanks and keeps a separate map of template
 * copies.
 */
#include "game/mvc/data/tanks/TanksProvider.hpp"

#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"

namespace game {
namespace {
std::map<std::string, std::shared_ptr<TankVO>>& templates() {
    static std::map<std::string, std::shared_ptr<TankVO>> t;
    return t;
}
} // namespace

void TanksProvider::createTanks() {
    auto& groups = TankGroupsProvider::tanks();
    groups.clear();
    templates().clear();
    for (const auto& id : TankGroupsProvider::GARAGE_ORDER()) {
        auto factory = TankTypes::getTank(id);
        auto group = TankGroup::make();
        // The tank is dereferenced there, so each id of the garage order needs a row in the model
        // table.
        group->setDefaultTank(factory);
        groups.push_back(group);
        auto copy = TankVO::make();
        // The copy is its own object, so later changes to the factory tank don't reach the
        // template.
        copy->copyValuesFrom(*factory);
        templates()[id] = copy;
    }
}

const std::map<std::string, std::shared_ptr<TankVO>>& TanksProvider::getTemplate() { return templates(); }

void TanksProvider::reset() { templates().clear(); }

} // namespace game
