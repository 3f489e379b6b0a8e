// Helpers of the driver tests: the injected machine (1024 x 768 at 15 twips
// per pixel, a fixed clock, a scripted host), the fixtures and goldens of
// this folder, small form files written on the spot, and the current folder.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/project_run.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/disk_file_system.h"
#include "platform/host.h"
#include "support/test_support.h"

namespace tarnwick::test {

inline constexpr const char* kDate = "Monday, January 6, 2025";
inline constexpr const char* kTime = "10:30:00";

struct TestMachine {
    explicit TestMachine(std::vector<bool> answers = {}) : host(std::move(answers)) {}
    FixedDisplay display;
    FixedClock clock{kDate, kTime};
    ScriptedHost host;
    DiskFileSystem files;
    Platform platform{display, clock, host, files};
};

inline std::string Fixture(const std::string& name) { return TestDataPath("fixtures/driver/" + name); }
inline std::string Golden(const std::string& name) { return ReadFileBytes(TestDataPath("golden/driver/" + name)); }

// A form of the given name with no controls and no procedures, CR LF lines.
inline std::string BlankForm(const std::string& name, const std::string& caption = "Caption") {
    return CrLfLines({"VERSION 5.00", "Begin VB.Form " + name + " ", "   Caption         =   \"" + caption + "\"",
                      "   ClientHeight    =   3195", "   ClientWidth     =   4680", "End",
                      "Attribute VB_Name = \"" + name + "\""});
}

// The names in a folder, sorted; empty when it does not exist.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The current folder set to folder while it lives.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace tarnwick::test
