// The classes of the event fixtures compile with javac when translation is
// off, with and without the VB code embedded, in both variants.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_support.h"
#include "translate/class_files.h"

namespace tarnwick {
namespace {

// Converts the event fixtures in process, writes the classes into one temporary folder and
// compiles them together in a single javac call, whose exit status decides the test. HaveJavac
// asks the shell whether the command exists, so that a machine without it skips the test and does
// not fail it.
bool HaveJavac() { return std::system("command -v javac > /dev/null 2>&1") == 0; }

class EventJavac : public ::testing::TestWithParam<test::ClassOptions> {};

TEST_P(EventJavac, EveryFixtureClassCompiles) {
    if (!HaveJavac()) GTEST_SKIP() << "javac is not installed";
    const test::ClassOptions options = GetParam();
    test::TempDir dir;
    std::string sources;
    for (const char* form : {"EventsForm", "ArraysForm", "TrapsForm"}) {
        std::string formName;
        std::string text = test::ConvertedClass(form, options, &formName);
        // Named after the converted form, not the fixture, because Java wants a public class in a
        // file of its own name.
        test::WriteFileBytes(dir.file(formName + ".java"), text);
        sources += " '" + dir.file(formName + ".java") + "'";
    }
    const std::string log = dir.file("javac.log");
    const std::string command = "javac -encoding UTF-8 -nowarn -Xlint:none -d '" + dir.path() + "'" + sources +
                                " > '" + log + "' 2>&1";
    // The compiler's messages are read from the log only when the check fails.
    EXPECT_EQ(0, std::system(command.c_str())) << test::ReadFileBytes(log);
}

INSTANTIATE_TEST_SUITE_P(TranslationOff, EventJavac,
                         ::testing::Values(test::ClassOptions{true, false, false}, test::ClassOptions{true, false, true},
                                           test::ClassOptions{false, false, false},
                                           test::ClassOptions{false, false, true}));

}  // namespace
}  // namespace tarnwick
