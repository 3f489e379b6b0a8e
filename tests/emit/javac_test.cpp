// The classes generated from this folder's fixtures compile with javac, as
// applications and as applets (translation off).
#include <cstdlib>

#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Asks the shell whether javac is on the path and discards the answer's text; just the exit status
// counts.
bool HaveJavac() { return std::system("command -v javac > /dev/null 2>&1") == 0; }

class EmittedClassesCompile : public ::testing::TestWithParam<bool> {};

// Generates the class of each fixture, writes them side by side and compiles them in one call. The
// log is shown when javac reports an error.
TEST_P(EmittedClassesCompile, WithJavac) {
    if (!HaveJavac()) GTEST_SKIP() << "javac is not installed";
    const bool applet = GetParam();
    TempDir dir;
    std::string sources;
    for (const char* fixture : {"Components", "Containers", "Menus", "Graphics", "Timers"}) {
        std::string formName;
        // FixtureClass also hands back the form's name, which the file must carry for javac to
        // accept a public class.
        const std::string text = FixtureClass(fixture, applet, &formName);
        WriteFileBytes(dir.file(formName + ".java"), text);
        sources += " '" + dir.file(formName + ".java") + "'";
    }
    const std::string log = dir.file("javac.log");
    // The sources are given by quoted full paths, so -d is needed to place the class files in the
    // temporary directory.
    const std::string command = "javac -encoding UTF-8 -nowarn -Xlint:none -d '" + dir.path() + "'" + sources +
                                " > '" + log + "' 2>&1";
    EXPECT_EQ(0, std::system(command.c_str())) << ReadFileBytes(log);
    EXPECT_TRUE(FileExists(dir.file("frmTimers.class")));
}

INSTANTIATE_TEST_SUITE_P(Variants, EmittedClassesCompile, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Applet" : "Application"); });

}  // namespace
}  // namespace tarnwick::test
