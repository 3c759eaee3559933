/*
 * Walks the filled part tables and loads each named class from the clip library, adding a line of
 * text for each thing it can't find. One Checker gathers the lines for the whole run, so a missing
 * piece never stops the checks of the rest. Models come first, then the accessory libraries shared
 * by all models, then the picture classes of the fixed models. With empty part tables the first
 * two passes have nothing to visit and report nothing.
 */
#include "game/mvc/data/tuning/TankPartsCheck.hpp"

#include "cfg/enum/PivotEnum.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/data/tuning/TuningAttachmentsPartsProvider.hpp"
#include "game/mvc/data/tuning/TuningTanksPartsProvider.hpp"

namespace game {

namespace {

struct Checker {
    const platform::ClipLibrary& library;
    std::vector<std::string> out;

    // Returns nullptr for a missing class after noting it, so callers only have to skip their own
    // work.
    std::shared_ptr<platform::EditorClip> load(const std::string& cls) {
        auto clip = library.hasClass(cls) ? library.create(cls) : nullptr;
        if (!clip) out.push_back("missing clip class " + cls);
        return clip;
    }
    // A null clip is passed over in silence: load has already reported the class, and its children
    // would only repeat that problem.
    void child(const std::shared_ptr<platform::EditorClip>& clip, const std::string& cls, const std::string& name) {
        if (clip && !clip->getChildByName(name)) out.push_back(cls + ": missing child \"" + name + "\"");
    }
    // Every set of the list in the library, each carrying its marker (none when marker is empty).
    void sets(const std::string& cls, const std::string& slot, const std::string& marker) {
        auto lib = load(cls);
        if (!lib) return;
        // A missing or empty list counts as a problem of its own, since the loop below would
        // otherwise pass without testing a single set.
        const auto* list = PartsData::getSetBySlot(slot);
        if (!list || list->empty()) {
            out.push_back("no set list for slot " + slot);
            return;
        }
        for (const auto& set : *list) {
            auto part = lib->getClipByName(set);
            if (!part) {
                out.push_back(cls + ": missing child \"" + set + "\"");
                continue;
            }
            if (!marker.empty() && !part->getChildByName(marker)) {
                out.push_back(cls + "." + set + ": missing child \"" + marker + "\"");
            }
        }
    }
};

} // namespace

std::vector<std::string> TankPartsCheck::problems(const platform::ClipLibrary& library) {
    Checker c{library, {}};
    for (const auto& entry : TuningTanksPartsProvider::tankModels()) {
        // Plain references rather than a structured binding: the lambda below captures the model.
        const std::string& model = entry.first;
        const std::string& cls = entry.second;
        auto defaults = c.load(cls);
        for (const char* slot : {"hull", "tower", "cannon"}) c.child(defaults, cls, slot);
        const auto pivots = TuningTanksPartsProvider::pivots().find(model);
        if (pivots == TuningTanksPartsProvider::pivots().end()) {
            c.out.push_back("no pivot clip for " + model);
        } else {
            auto clip = c.load(pivots->second);
            for (const auto& id : cfg::PivotEnum::values()) c.child(clip, pivots->second, id);
        }
        // A model absent from a table yields a made-up class name, so sets reports it through
        // load, for example as "missing clip class (none for Comet)".
        auto libraryOf = [&](const TuningTanksPartsProvider::Table& table) {
            auto it = table.find(model);
            return it == table.end() ? std::string("(none for " + model + ")") : it->second;
        };
        c.sets(libraryOf(TuningTanksPartsProvider::hulls()), "hull", "");
        c.sets(libraryOf(TuningTanksPartsProvider::towers()), "tower", "");
        c.sets(libraryOf(TuningTanksPartsProvider::cannons()), "cannon", "center");
        c.sets(libraryOf(TuningTanksPartsProvider::wheels()), "wheels", "wheels");
        c.sets(libraryOf(TuningTanksPartsProvider::tracks()), "tracks", "tracks");
    }
    // The slot name doubles as the marker name: each set in "Silencers" must hold a child
    // "silencer".
    for (const auto& [slot, cls] : TuningAttachmentsPartsProvider::accessories()) c.sets(cls, slot, slot);
    for (const auto& model : TankTypes::modelIds()) {
        auto tank = TankTypes::getTank(model);
        if (tank && !tank->dummyMCClass.empty()) c.load(tank->dummyMCClass);
    }
    return c.out;
}

} // namespace game
