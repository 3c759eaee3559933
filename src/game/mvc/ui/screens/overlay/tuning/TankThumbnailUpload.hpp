#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace game {

class TankVO;

// A saved tank's thumbnail on the picture server: the server is asked whether it has
// "<tank folder>/<tankName>.png"; when it has not, the thumbnail is drawn and sent under that name.
// `settled` runs when the server has it (found or sent); a failed drawing or sending logs
// "upload failed!". The upload holds its own copy of the tank, so it goes on after the workshop
// that started it has closed.
class TankThumbnailUpload final {
public:
    TankThumbnailUpload() = delete;

    static void start(const std::shared_ptr<TankVO>& tank, const std::string& tankName, std::function<void()> settled);
    // The tank's garage picture fitted into 100 x 100 on a copy of the icon tile.
    static std::shared_ptr<platform::BitmapData> draw(const std::shared_ptr<TankVO>& tank);

private:
    static void send(const std::shared_ptr<TankVO>& tank, const std::string& tankName, const std::function<void()>& settled);
};

} // namespace game
