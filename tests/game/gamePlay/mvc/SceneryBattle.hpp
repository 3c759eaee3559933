#pragma once

// A battle with the scenery's inputs in place, started on flat ground at a location and a time of
// day.
#include "../BattleTestKit.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/gamePlay/mvc/background/BackgroundView.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/ClipLibrary.hpp"

#include <string>
#include <vector>

namespace battle_test {

// A battle with the scenery's inputs in place: the device size, "layers.xml", the decoration clips.
struct SceneryBattle : Battle {
    SceneryBattle() {
        game::GameplayVals::DEVICE_WIDTH = 1280;
        game::GameplayVals::DEVICE_HEIGHT = 720;
        std::string problem;
        cfg::ConfigLoader::layersXML = cfg::ConfigLoader::readDocument(std::string(BRUM_ASSETS_OUT) + "/gpu/xml", "layers", &problem);
        EXPECT_TRUE(cfg::ConfigLoader::layersXML) << problem;
        auto& clips = platform::ClipLibrary::shared();
        if (!clips->hasClass("ExtraOnElem1")) clips->loadDocument(std::string(BRUM_ASSETS_OUT) + "/clips/groundelems.xml");
    }
    ~SceneryBattle() { cfg::ConfigLoader::layersXML.reset(); }
    game::GpuGamePlay& root() { return sim.battle(); }
    game::BackgroundView& backdrop() { return *root().backgroundView; }
    bool start(int location, int timeOfDay, int wind = 0, int direction = 0, std::vector<vo::ElementVO> elements = {}) {
        auto level = flatLevel(std::move(elements));
        level.location = location;
        level.timeOfDay = timeOfDay;
        level.wind = wind;
        level.windDirection = direction;
        return startLevel(level);
    }
};

} // namespace battle_test
