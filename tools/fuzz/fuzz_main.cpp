// tarnwick-fuzz: libFuzzer entry point. Every input is a form file, converted
// in memory and through a one-form project run; a broken promise aborts, so
// libFuzzer keeps the input as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "fuzz/fuzz_conversion.h"

namespace {
std::unique_ptr<tarnwick::fuzz::WorkFolder> work;
void RemoveWork() { work.reset(); }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    work = std::make_unique<tarnwick::fuzz::WorkFolder>();
    std::atexit(RemoveWork);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem = tarnwick::fuzz::ConvertAndCheck(*work, bytes);
    if (!problem.empty()) {
        std::fprintf(stderr, "tarnwick-fuzz: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
