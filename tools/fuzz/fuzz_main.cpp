// tarnwick-fuzz: libFuzzer entry point. Every input is a header and up to
// three forms, converted in memory and through a whole project run on the
// in-memory file system; a broken promise aborts, so libFuzzer keeps the
// input as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem = tarnwick::fuzz::ConvertAndCheck(bytes);
    if (!problem.empty()) {
        std::fprintf(stderr, "tarnwick-fuzz: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
