// tankpic: pictures of tanks for review.
//
//   tankpic --out DIR [--assets DIR]
//
// For each of the six factory tanks, each of their six paint jobs and a few fully accessorised
// tanks writes into DIR: <name>_garage.png (the layered garage picture), and for scales 0.8 and 1
// <name>_<scale>_body.png, _head.png, _barrel.png (the battle sprite sheet) and _sheet.png (the
// three put together as the battle shows them); and <model>_dummy.png for each fixed model. --assets defaults to the build's packaged tree.

#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tuning/TankArtLoader.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace game;
using platform::Matrix;

namespace {

// Places an image of bmp at x, y in its parent's coordinates, so the sheet's parts can be stacked
// as children of one sprite.
std::shared_ptr<platform::Image> imageOf(const std::shared_ptr<platform::BitmapData>& bmp, float x, float y) {
    auto image = platform::Image::make(platform::Texture::fromBitmapData(bmp));
    image->setPosition(x, y);
    return image;
}

// Reports a failed file on stderr and hands back false, which picture() and main pass up until the
// run ends with exit code 1. Files written before that stay on disk.
bool write(const std::shared_ptr<platform::BitmapData>& bmp, const std::filesystem::path& file) {
    if (!bmp->writePng(file.string())) {
        std::cerr << "tankpic: cannot write " << file << "\n";
        return false;
    }
    return true;
}

// Writes one tank's files: the garage picture, then four files per scale. With bothScales that
// makes 1 + 2 * 4 = 9 files, without it 1 + 4 = 5, at scale 1 only. The first failed write returns
// false and leaves out the rest.
bool picture(platform::Renderer& renderer, const std::shared_ptr<TankVO>& tank, const std::string& name,
             const std::filesystem::path& out, bool bothScales) {
    auto garage = TankFactory::retrieveGarageTankVisualisation(tank).picture;
    // Bounds are taken in the picture's own coordinates and may start away from 0, so the
    // translation moves their corner to 4, 4. With x = -30 and width 100 the shift is 34 and the
    // bitmap is 108 wide, leaving 4 pixels on either side.
    const auto b = garage->getBounds(garage.get());
    if (!write(renderer.drawToBitmap(*garage, Matrix::translation(-b.x + 4, -b.y + 4), true, int(b.width) + 8,
                                     int(b.height) + 8),
               out / (name + "_garage.png")))
        return false;
    for (double scale : bothScales ? std::vector<double>{0.8, 1.0} : std::vector<double>{1.0}) {
        // The exact comparison holds because scale is one of the literals in the list above.
        const std::string stem = name + (scale == 1.0 ? "_1" : "_0.8");
        auto sheet = TankFactory::retrieveTankSpritesheet(tank, scale);
        if (!write(sheet.body, out / (stem + "_body.png")) || !write(sheet.head, out / (stem + "_head.png")) ||
            !write(sheet.cannon, out / (stem + "_barrel.png")))
            return false;
        // As the battle puts them together: barrel under the body, head on top.
        auto together = platform::Sprite::make();
        together->addChild(imageOf(sheet.cannon, sheet.cannonPos.x, sheet.cannonPos.y));
        together->addChild(imageOf(sheet.body, 0, 0));
        if (sheet.headless) together->addChild(imageOf(sheet.head, sheet.headPos.x, sheet.headPos.y));
        // The body sits at 0, 0, but the barrel may reach past its left or top edge, so the shift
        // comes from the joint bounds. There is no margin here; the + 1 makes up for the fraction
        // int() cuts off, so a width of 70.4 gives 71 pixels.
        const auto tb = together->getBounds(together.get());
        if (!write(renderer.drawToBitmap(*together, Matrix::translation(-tb.x, -tb.y), false, int(tb.width) + 1,
                                         int(tb.height) + 1),
                   out / (stem + "_sheet.png")))
            return false;
    }
    return true;
}

} // namespace

// Exits 2 on bad arguments and 1 when loading, drawing or writing fails. The renderer and the
// packaged art must both be ready before the first call to picture().
int main(int argc, char** argv) {
    std::filesystem::path out;
    // build/tools/tankpic -> build/assets
    std::string assets = (std::filesystem::path(argv[0]).parent_path() / ".." / "assets").string();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value falls through to the usage message. When an
        // option is repeated, the last value wins.
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--assets" && i + 1 < argc) assets = argv[++i];
        else {
            std::cerr << "usage: tankpic --out DIR [--assets DIR]\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: tankpic --out DIR [--assets DIR]\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // Has to be set before the renderer is created, since SDL picks its video driver when video
    // starts up. The dummy driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    auto renderer = platform::Renderer::createHeadless(64, 64);
    if (!renderer) return 1;
    std::string error;
    if (!TankArtLoader::loadPackaged(assets, error)) {
        std::cerr << "tankpic: " << error << "\n";
        return 1;
    }
    const std::vector<std::string> models = {"Cromwell", "Sherman", "Comet", "Firefly", "Pershing", "T26"};
    int written = 0;
    for (const auto& model : models) {
        auto factory = TankTypes::getTank(model);
        auto tank = TankVO::make();
        // Work on a copy, so that the changes to paint and accessories never touch the object
        // getTank returned.
        tank->copyValuesFrom(*factory);
        if (!picture(*renderer, tank, model, out, true)) return 1;
        ++written;
        for (int p = 1; p <= 6; ++p) {
            auto painted = TankVO::make();
            painted->copyValuesFrom(*factory);
            // One paint id goes on all three painted parts, "set1" to "set6" as p runs.
            painted->hull = painted->tower = painted->cannon = "set" + std::to_string(p);
            if (!picture(*renderer, painted, model + "_paint" + std::to_string(p), out, false)) return 1;
            ++written;
        }
    }
    // Fully accessorised tanks, each accessory of a different set.
    for (int i = 0; i < 4; ++i) {
        auto tank = TankVO::make();
        // The index runs 0, 2, 4, 1 for i = 0 to 3: Cromwell, Comet, Pershing, Sherman. Without
        // the added 1, i = 3 would wrap round to Cromwell again.
        tank->copyValuesFrom(*TankTypes::getTank(models[i * 2 % 6 + (i == 3 ? 1 : 0)]));
        auto set = [](int n) { return "set" + std::to_string(n); };
        tank->hull = tank->tower = tank->cannon = set(i + 1);
        // Gives sets 3, 6, 9 and 12, while most other parts move up by one set per tank and the
        // bumper alternates between sets 1 and 2.
        tank->wheels = set(3 + i * 3);
        tank->tracks = set(1 + i);
        tank->head = set(1 + i);
        tank->silencer = set(1 + i);
        tank->spoiler = set(1 + i);
        tank->exhaust = set(2 + i);
        tank->hood = "set1";
        tank->bumper = set(1 + i % 2);
        tank->sticker = set(3 + i);
        if (!picture(*renderer, tank, tank->name + "_full" + std::to_string(i + 1), out, true)) return 1;
        ++written;
    }
    // The ready-made pictures of the fixed models.
    for (const auto& model : TankTypes::modelIds()) {
        auto tank = TankTypes::getTank(model);
        // Models that name no dummy clip have no ready-made picture and are passed over.
        if (tank->dummyMCClass.empty()) continue;
        auto dummy = platform::ClipLibrary::shared()->create(tank->dummyMCClass);
        if (!dummy) return 1;
        const auto b = dummy->getBounds(dummy.get());
        if (!write(renderer->drawToBitmap(*dummy, Matrix::translation(-b.x + 4, -b.y + 4), true, int(b.width) + 8,
                                          int(b.height) + 8),
                   out / (model + "_dummy.png")))
            return 1;
    }
    // The count covers 6 factory, 36 painted and 4 accessorised tanks, 46 in a full run; dummy
    // pictures are not included.
    std::cout << "tankpic: " << written << " tanks written to " << out.string() << "\n";
    return 0;
}
