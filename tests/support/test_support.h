// Helpers shared by the tests: CR LF joined expected text, a temporary
// folder, whole-file reading and a text comparison that names the first
// differing line.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace tarnwick::test {

// The lines joined, each followed by CR LF.
std::string CrLfLines(std::initializer_list<std::string> lines);

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const;

private:
    std::string path_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// A file of the project's tests folder (fixtures/..., golden/...).
std::string TestDataPath(const std::string& relative);

// Passes when the two texts are equal; otherwise the failure shows the first
// differing line of each, with CR and LF made visible.
::testing::AssertionResult SameText(const std::string& expected, const std::string& actual);

}  // namespace tarnwick::test
