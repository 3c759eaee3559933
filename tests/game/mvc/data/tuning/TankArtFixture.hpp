#pragma once

#include "game/mvc/RecordFixture.hpp"

#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/data/tuning/TankArtLoader.hpp"
#include "game/mvc/data/tuning/TuningAttachmentsPartsProvider.hpp"
#include "game/mvc/data/tuning/TuningTanksPartsProvider.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/Renderer.hpp"

namespace brumtest {

// The packaged tank art in the shared clip library, a software renderer to draw with and a
// player record of its own.
class TankArtFixture : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        renderer = platform::Renderer::createHeadless(32, 32);
        ASSERT_TRUE(renderer);
        std::string error;
        ASSERT_TRUE(game::TankArtLoader::loadPackaged(BRUM_ASSETS_OUT, error)) << error;
    }
    void TearDown() override {
        platform::ClipLibrary::resetShared();
        game::PartsData::reset();
        game::TuningTanksPartsProvider::reset();
        game::TuningAttachmentsPartsProvider::reset();
        game::TankTypes::reset();
        renderer.reset();
        RecordFixture::TearDown();
    }
    // A copy of the model's factory tank.
    static std::shared_ptr<game::TankVO> factoryCopy(const std::string& model) {
        auto tank = game::TankVO::make();
        tank->copyValuesFrom(*game::TankTypes::getTank(model));
        return tank;
    }

    std::unique_ptr<platform::Renderer> renderer;
};

} // namespace brumtest
