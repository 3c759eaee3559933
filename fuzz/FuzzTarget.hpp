#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A fuzz target: one entry function that takes any bytes, runs them through the game's own code and
// checks what that code promises. A fault shows as a sanitizer report, an uncaught exception or a
// failed BRUM_FUZZ_CHECK, all of which end the process. The entry must leave nothing behind that
// changes how the next input runs (class-level state is reset, scratch files are removed).
//
// Each target is built two ways from the same source:
// - with BRUM_LIBFUZZER defined (scripts/fuzz, clang with -fsanitize=fuzzer): the entry becomes the
//   LLVMFuzzerTestOneInput of an executable of its own, `fuzz_<name>`;
// - otherwise it registers itself by name with FuzzTarget, and `fuzz_replay <name> PATH...` feeds it
//   the committed seed corpus and regression inputs one file at a time (ctest runs that in the
//   normal builds, the sanitizer build included).
//
// Registration happens in static initialisers, so the target sources are compiled into the runner
// itself, never taken from a static library.
class FuzzTarget {
public:
    using Entry = void (*)(const std::uint8_t* data, std::size_t size);

    // Called by BRUM_FUZZ_TARGET; a second target of the same name is a build mistake and aborts.
    static bool add(const char* name, Entry entry);
    // The target of that name, or nullptr.
    static Entry find(const std::string& name);
    static std::vector<std::string> names();

    // Ends the process with a message naming the failed condition: the fuzzer keeps the input.
    [[noreturn]] static void fail(const char* condition, const char* file, int line);
};

#define BRUM_FUZZ_CHECK(condition) \
    ((condition) ? (void)0 : FuzzTarget::fail(#condition, __FILE__, __LINE__))

#ifdef BRUM_LIBFUZZER
#define BRUM_FUZZ_TARGET(name)                                                             \
    static void brumFuzzEntry(const std::uint8_t* data, std::size_t size);                \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {   \
        brumFuzzEntry(data, size);                                                         \
        return 0;                                                                          \
    }                                                                                      \
    static void brumFuzzEntry(const std::uint8_t* data, std::size_t size)
#else
#define BRUM_FUZZ_TARGET(name)                                                             \
    static void brumFuzzEntry(const std::uint8_t* data, std::size_t size);                \
    [[maybe_unused]] static const bool brumFuzzRegistered = FuzzTarget::add(name, brumFuzzEntry); \
    static void brumFuzzEntry(const std::uint8_t* data, std::size_t size)
#endif
