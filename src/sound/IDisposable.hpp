#pragma once

namespace sound {

// An object that can release what it holds.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

} // namespace sound
