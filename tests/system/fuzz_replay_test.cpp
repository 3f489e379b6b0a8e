// Every seed and every kept crash input of the fuzz target goes once more
// through the fuzz target's checked conversion.
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_conversion.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> InputsIn(const std::string& folder) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name[0] != '.') paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(FuzzReplay, SeedsAndKeptCrashesConvertWithinTheirPromises) {
    std::vector<std::string> inputs = InputsIn(test::TestDataPath("fuzz/seeds"));
    ASSERT_FALSE(inputs.empty());
    for (const auto& path : InputsIn(test::TestDataPath("fuzz/regressions"))) inputs.push_back(path);
    for (const auto& path : inputs) {
        EXPECT_EQ(fuzz::ConvertAndCheck(test::ReadFileBytes(path)), "") << path;
    }
}

}  // namespace
}  // namespace tarnwick
