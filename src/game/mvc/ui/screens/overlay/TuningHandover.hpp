#pragma once

#include <functional>
#include <string>

namespace game {

// What the tuning workshop offers the overlay system beyond the base.
class TuningHandover {
public:
    using Callback = std::function<void()>;
    virtual ~TuningHandover() = default;
    virtual void introFromGarage() = 0;
    virtual void outroToGarage() = 0;
    virtual void openOnPart(const std::string& slot, const std::string& partName, Callback callback) = 0;
    virtual void saveOnPart(const std::string& slot, const std::string& partName, Callback callback) = 0;
};

} // namespace game
