// Whole generated files of forms without controls or procedures, against
// golden text: the applet and the application class, and the form's page.
#include <gtest/gtest.h>

#include <string>

#include "platform/disk_file_system.h"
#include "driver/class_template.h"
#include "driver/form_conversion.h"
#include "driver_support.h"

namespace tarnwick {
namespace {

using test::Fixture;
using test::Golden;
using test::kDate;
using test::kTime;
using test::SameText;

// Reads the form at path into a new state and returns it, with the applet choice set before the
// reading starts. The path is used as given, so fixtures and files in a temporary folder both
// work.
ConversionState ReadFixture(const std::string& path, bool applet, const Display& display = FixedDisplay()) {
    ConversionState s;
    s.optApplet = applet;
    ReadForm(s, path, display, DiskFileSystem());
    return s;
}

TEST(ClassFile, FormWithoutControlsAsApplet) {
    ConversionState s = ReadFixture(Fixture("Form1.frm"), true);
    EXPECT_TRUE(SameText(Golden("Form1.applet.java"), ClassFileText(s, kDate, kTime)));
}

TEST(ClassFile, FormWithoutControlsAsApplication) {
    ConversionState s = ReadFixture(Fixture("Form1.frm"), false);
    EXPECT_TRUE(SameText(Golden("Form1.application.java"), ClassFileText(s, kDate, kTime)));
}

// An older form with LF line ends, colours (one of them a system colour), a
// position, a font group and client lines that Width and Height override.
TEST(ClassFile, OlderFormWithColoursAndPositionAsApplication) {
    ConversionState s = ReadFixture(Fixture("Settings.frm"), false);
    EXPECT_TRUE(SameText(Golden("TestSettings.application.java"), ClassFileText(s, kDate, kTime)));
}

TEST(ClassFile, TheFormFilesLineEndsDoNotChangeTheClass) {
    const std::string lf = test::ReadFileBytes(Fixture("Settings.frm"));
    // Puts end in place of each LF and copies other characters unchanged. The fixture has bare LF
    // line ends, so going to CR LF doubles no CR.
    auto replaced = [&lf](const std::string& end) {
        std::string out;
        for (char c : lf) out += c == '\n' ? end : std::string(1, c);
        return out;
    };
    test::TempDir dir;
    const std::string expected = Golden("TestSettings.application.java");
    // The list's type is deduced from its first element, the only one that has to spell out
    // std::pair. The last case cuts exactly one byte, the final LF, and so needs a fixture that
    // ends with one.
    for (auto [label, bytes] : {std::pair{"CR LF", replaced("\r\n")}, {"lone CR", replaced("\r")},
                                {"no final line end", lf.substr(0, lf.size() - 1)}}) {
        test::WriteFileBytes(dir.file("form.frm"), bytes);
        ConversionState s = ReadFixture(dir.file("form.frm"), false);
        EXPECT_TRUE(SameText(expected, ClassFileText(s, kDate, kTime))) << label;
    }
}

TEST(ClassFile, TheHeaderTellsTheClocksTexts) {
    ConversionState s = ReadFixture(Fixture("Form1.frm"), true);
    const std::string first = ClassFileText(s, kDate, kTime);
    // The same state is turned into text twice, so this also shows that a first call leaves
    // nothing behind that changes a second.
    const std::string second = ClassFileText(s, "Tuesday, February 11, 2025", "9:05:07 PM");
    ASSERT_TRUE(std::string_view(second).starts_with(
        "//    Form1 generated Tuesday, February 11, 2025 9:05:07 PM\r\n//\r\n"));
    // From the first CR LF on the texts must be equal: the date and time may show in the first
    // line and nowhere else.
    EXPECT_EQ(first.substr(first.find("\r\n")), second.substr(second.find("\r\n")));
}

TEST(ClassFile, TheDesignScreenAndPixelsComeFromTheDisplay) {
    // Differs from the usual test display in both size and twips per pixel. The width of 390
    // pixels expected below stands for about 4680 twips at 12 a pixel; at 15 it would be 312.
    FixedDisplay display(800, 600, 12, 12);
    ConversionState s = ReadFixture(Fixture("Form1.frm"), true, display);
    EXPECT_EQ(800.0f, s.designScreenWidth);
    EXPECT_EQ(600.0f, s.designScreenHeight);
    const std::string text = ClassFileText(s, kDate, kTime);
    EXPECT_NE(text.find("\r\n    d_x = (float)(d.width) / 800;\r\n    d_y = (float)(d.height)/ 600;\r\n"
                        "    resize ((int)(390 * d_x), (int)(266 * d_y) );\r\n"),
              std::string::npos);
}

TEST(FormPage, SixLinesNamingTheClassAndItsSource) {
    EXPECT_TRUE(SameText(Golden("Form1.htm"), FormPageText(ReadFixture(Fixture("Form1.frm"), true))));
    EXPECT_TRUE(SameText(Golden("TestSettings.htm"), FormPageText(ReadFixture(Fixture("Settings.frm"), false))));
}

// A caption is text on the page: a form cannot put markup or script there.
TEST(FormPage, TheCaptionIsShownNotObeyed) {
    test::TempDir dir;
    test::WriteFileBytes(dir.file("f.frm"),
                         test::CrLfLines({"Begin VB.Form F", "   Caption = \"Save & Exit</title><script>x()</script>\"", "End"}));
    // Position 0 asks for more than presence: the page has to begin with this title. A missing
    // title gives npos and fails too.
    EXPECT_EQ(0u, FormPageText(ReadFixture(dir.file("f.frm"), true))
                      .find("<title>Save &amp; Exit&lt;/title&gt;&lt;script&gt;x()&lt;/script&gt;</title>\r\n"));
}

TEST(FormPage, AnEmptyCaptionAndNoSize) {
    test::TempDir dir;
    // Bare on the Begin line is the only name in this form, so the class and source names on the
    // page must come from there. Without any size line both measures are 0.
    test::WriteFileBytes(dir.file("f.frm"), test::CrLfLines({"Begin VB.Form Bare", "   Caption = \"\"", "End"}));
    ConversionState s = ReadFixture(dir.file("f.frm"), true);
    EXPECT_TRUE(SameText(test::CrLfLines({"<title></title>", "<hr>", "<applet code=Bare.class width=0 height=0>",
                                          "</applet>", "<hr>", "<a href=\"Bare.java\">The source.</a>"}),
                         FormPageText(s)));
}

}  // namespace
}  // namespace tarnwick
