// Whole class files of designer-style forms holding every kind of control,
// as application and as applet, against the golden files of this folder;
// and the same forms converted by a project run into a folder.
#include "driver/project_run.h"
#include "emit_support.h"
#include "platform/clock.h"
#include "platform/disk_file_system.h"
#include "platform/host.h"

namespace tarnwick::test {
namespace {

const char* const kFixtures[] = {"Components", "Containers", "Menus", "Graphics", "Timers"};

std::string Golden(const std::string& fixture, bool applet) {
    return ReadFileBytes(TestDataPath("golden/emit/" + fixture + (applet ? ".applet.java" : ".application.java")));
}

class GoldenForm : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenForm, ApplicationClass) {
    EXPECT_TRUE(SameText(Golden(GetParam(), false), FixtureClass(GetParam(), false)));
}

TEST_P(GoldenForm, AppletClass) {
    EXPECT_TRUE(SameText(Golden(GetParam(), true), FixtureClass(GetParam(), true)));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenForm, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param); });

// The class files a run writes are the same texts, for every form of the project.
TEST(GoldenFormRun, ProjectRunWritesTheGoldenClasses) {
    TempDir dir;
    std::string project;
    for (const char* fixture : kFixtures) project += "Form=" + TestDataPath("fixtures/emit/") + fixture + ".frm\r\n";
    WriteFileBytes(dir.file("forms.vbp"), project);
    FixedDisplay display;
    FixedClock clock{kEmitDate, kEmitTime};
    ScriptedHost host;
    DiskFileSystem files;
    Platform platform{display, clock, host, files};
    ConversionState s;
    RunRequest request{dir.file("forms.vbp"), dir.path(), false, 0, 0, {}};
    ASSERT_EQ(ConvertProject(s, request, platform), RunResult::Complete);
    EXPECT_TRUE(host.messages.empty());
    const char* const classNames[] = {"frmComponents", "frmContainers", "frmMenus", "frmGraphics", "frmTimers"};
    for (std::size_t i = 0; i < std::size(kFixtures); ++i) {
        EXPECT_TRUE(SameText(Golden(kFixtures[i], false), ReadFileBytes(dir.file(std::string(classNames[i]) + ".java"))))
            << kFixtures[i];
    }
}

}  // namespace
}  // namespace tarnwick::test
