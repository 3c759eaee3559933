/*
 * Turns type information into readable class names for the log line written when an event is not
 * of the expected class.
 */
#include "platform/core/Listen.hpp"

#include "platform/core/Log.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::detail {

std::string className(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; when it fails, the raw type
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void reportWrongEventClass(const std::string& type, const std::type_info& expected, const std::type_info& got) {
    Log::error("listen: event \"" + type + "\" is a " + className(got) + ", not a " + className(expected) +
               "; the listener is skipped");
}

} // namespace platform::detail
