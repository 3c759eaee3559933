#pragma once

#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

namespace platform_test {

// A container made from a clip class, as editor clips are.
class ClassedBox : public platform::Sprite {
public:
    static std::shared_ptr<ClassedBox> make(std::string cls) {
        auto box = std::shared_ptr<ClassedBox>(new ClassedBox());
        box->_class = std::move(cls);
        return box;
    }
    const std::string& className() const override { return _class; }

private:
    std::string _class;
};

} // namespace platform_test
