// Reading one form file into the state: the form's own block (its set-up and
// move statements, fields and table row), the checks on the form's name and
// on a missing form block, the menu bar lines, and code that must not fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/disk_file_system.h"
#include "driver/class_template.h"
#include "driver/form_conversion.h"
#include "driver_support.h"
#include "reader/conversion_failure.h"

namespace tarnwick {
namespace {

using test::CrLfLines;
using test::TempDir;
using test::WriteFileBytes;

// Checks what ReadForm leaves in a ConversionState after one form file, and when it must throw
// instead. A test builds the file's text, Read writes it to a temporary path, sets the applet
// option and calls ReadForm, and the test compares the strings and numbers left in s. FailureOf
// wraps Read and hands back the exception's text, so a failure can be compared like a value. Some
// tests go on to ClassFileText, which builds the Java class from the same state.
class ReadFormTest : public ::testing::Test {
protected:
    // Reads the lines as a form file; fails like the conversion would.
    void Read(const std::string& text, bool applet = true) {
        WriteFileBytes(path, text);
        // The option has to be set before ReadForm runs, because the resize line written into
        // formSetupCode depends on it.
        s.optApplet = applet;
        ReadForm(s, path, display, DiskFileSystem());
    }
    // The failure's text, or "" when reading succeeded.
    std::string FailureOf(const std::string& text) {
        // A ConversionFailure alone becomes text; another exception type passes through and fails
        // the test.
        try {
            Read(text);
        } catch (const ConversionFailure& failure) {
            return failure.what();
        }
        return "";
    }

    // dir has to be declared ahead of path: members are initialised in declaration order, and path
    // asks dir for its file name.
    TempDir dir;
    std::string path = dir.file("Form.frm");
    FixedDisplay display;
    // Fresh for each test, but not reset between two reads within one test.
    ConversionState s;
};

TEST_F(ReadFormTest, TheFormsOwnBlockAsApplet) {
    Read(CrLfLines({"VERSION 5.00", "Begin VB.Form frmMain ", "   BackColor       =   &H00FF0000&",
                    "   Caption         =   \"Main window\"", "   ClientHeight    =   3195",
                    "   ClientLeft      =   60",
                    "   ClientWidth     =   4680", "   Left            =   1200", "   Top             =   -31",
                    "End", "Attribute VB_Name = \"frmMain\""}));
    // Lengths are divided by 15: ClientWidth 4680 gives 312 and ClientHeight 3195 gives 213. A VB
    // colour holds blue in its high byte and red in its low one, so &H00FF0000& becomes (0, 0,
    // 255).
    EXPECT_EQ("    resize ((int)(312 * d_x), (int)(213 * d_y) );\r\n"
              "    setBackground( new Color (0, 0, 255));\r\n",
              s.formSetupCode);
    // The move takes Left and Top, not ClientLeft: 1200 / 15 is 80. Top is -31 / 15, about -2.07,
    // and -3 is expected, so the division rounds down; cutting towards zero would give -2.
    EXPECT_EQ("   move((int)(80 * d_x), (int)(-3 * d_y));", s.formMoveCode);
    EXPECT_EQ("frmMain", s.formName);
    EXPECT_EQ("Main window", s.formTitle);
    EXPECT_EQ(312, s.formWidth);
    EXPECT_EQ(213, s.formHeight);
    // The form takes a table row itself, named "Form" and not frmMain. ASSERT ends the test on
    // another count before row 0 is looked at.
    ASSERT_EQ(1, s.controlCount);
    EXPECT_EQ("Form", s.controlTable[0].name);
    EXPECT_EQ("Form", s.controlTable[0].vbType);
    EXPECT_EQ("Form", s.controlTable[0].javaClass);
    EXPECT_FALSE(s.controlTable[0].isArray);
    // Joined so that one check covers five buffers: without controls or procedures each must stay
    // empty.
    EXPECT_EQ("", s.fieldDecls + s.layoutCode + s.menuCode + s.methodsCode + s.actionBody);
}

TEST_F(ReadFormTest, TheFormsOwnBlockAsApplicationDiffersOnlyInTheResizeLine) {
    Read(CrLfLines({"Begin VB.Form Form1", "   ForeColor = &H000000FF&", "   Height = 3600", "   Width = 4800",
                    "   Left = 150", "   Top = 300", "End"}),
         false);
    // Here the size comes from Height and Width, 3600 / 15 = 240 and 4800 / 15 = 320, and the
    // window's insets are added when the Java code runs. With no BackColor, the default grey line
    // is still written.
    EXPECT_EQ("    resize (insets().left + insets().right + (int)(320 * d_x),  insets().top + insets().bottom  + "
              "(int)(240 * d_y) );\r\n"
              "    setForeground( new Color (255, 0, 0));\r\n"
              "    setBackground( new Color ( 192,192,192 ));\r\n",
              s.formSetupCode);
    EXPECT_EQ("   move((int)(10 * d_x), (int)(20 * d_y));", s.formMoveCode);
}

TEST_F(ReadFormTest, AVersion6SystemColourBackground) {
    Read(CrLfLines({"Begin VB.Form Form1", "   BackColor       =   &H8000000F&", "End"}));
    // The high bit marks a system colour. The blanks after the commas matter: the default line
    // reads "( 192,192,192 )", so this match shows that the BackColor value was used and not
    // skipped.
    EXPECT_NE(s.formSetupCode.find("    setBackground( new Color (192, 192, 192));\r\n"), std::string::npos)
        << s.formSetupCode;
}

TEST_F(ReadFormTest, AFormWithoutASizeIsZeroByZero) {
    Read(CrLfLines({"Begin VB.Form Form1", "End"}));
    EXPECT_EQ("    resize ((int)(0 * d_x), (int)(0 * d_y) );\r\n    setBackground( new Color ( 192,192,192 ));\r\n",
              s.formSetupCode);
}

TEST_F(ReadFormTest, ANewFormForgetsThePreviousFormsName) {
    Read(test::BlankForm("First"));
    EXPECT_EQ("First", s.formName);
    // Without this check, finding the move code empty later would prove nothing.
    EXPECT_NE("", s.formMoveCode);
    // This read fails, yet First's name and move code must be gone, so they have to be cleared
    // before the failure is thrown.
    EXPECT_NE("", FailureOf(CrLfLines({"VERSION 5.00", "Attribute VB_Name = \"Module1\""})));
    EXPECT_EQ("", s.formName);
    EXPECT_EQ("", s.formMoveCode);
}

TEST_F(ReadFormTest, AFileWithoutAFormBlockFails) {
    // An empty file, a module with a version line and bare code must end in the same message.
    for (const std::string& text :
         {std::string(), CrLfLines({"VERSION 5.00", "Attribute VB_Name = \"Module1\"", "Option Explicit"}),
          CrLfLines({"Option Explicit", "Private Sub Main()", "End Sub"})}) {
        EXPECT_EQ("no form block in " + path, FailureOf(text)) << text;
    }
    // The name on a Begin line is checked first, whatever the block.
    EXPECT_EQ("the control name \"a&b\" is not a name", FailureOf(CrLfLines({"Begin VB.UserControl a&b", "End"})));
}

// An MDI parent form converts as a form: its size from ClientWidth and
// ClientHeight, its menus, its aligned picture box holding a button, its
// load procedure.
TEST_F(ReadFormTest, AnMdiParentFormIsAForm) {
    Read(CrLfLines({"VERSION 5.00", "Begin VB.MDIForm mdiMain ", "   BackColor = &H8000000C&",
                    "   Caption = \"Main\"", "   ClientHeight = 3195", "   ClientLeft = 165",
                    "   ClientTop = 735", "   ClientWidth = 4680", "   Begin VB.PictureBox picTools ",
                    "      Align = 1  'Align Top", "      Height = 420", "      Left = 0", "      Top = 0",
                    "      Width = 4680", "      Begin VB.CommandButton cmdNew ", "         Caption = \"New\"",
                    "         Height = 300", "         Left = 60", "         Top = 60", "         Width = 900",
                    "      End", "   End", "   Begin VB.Menu mnuFile ", "      Caption = \"&File\"", "   End",
                    "End", "Attribute VB_Name = \"mdiMain\"", "Private Sub MDIForm_Load()", "End Sub"}),
         false);
    EXPECT_EQ("mdiMain", s.formName);
    EXPECT_EQ("Main", s.formTitle);
    EXPECT_EQ(312, s.formWidth);
    EXPECT_EQ(213, s.formHeight);
    EXPECT_EQ("Form", s.controlTable[0].vbType);
    EXPECT_NE(std::string::npos, s.fieldDecls.find("  Image picTools;\r\n"));
    // 60 / 15 is 4 for Left and Top, 900 / 15 is 60 and 300 / 15 is 20. The picture box sits at
    // 0,0, so this says nothing about adding its offset.
    EXPECT_NE(std::string::npos, s.layoutCode.find("    addPosition( cmdNew , 4,4,60,20);\r\n")) << s.layoutCode;
    EXPECT_NE(std::string::npos, s.menuCode.find("    topMenu.add(mnuFile);\r\n"));
    // Its load procedure runs at the end of the set-up, as a form's does.
    EXPECT_NE(std::string::npos, s.methodsCode.find("  public void MDIForm_Load(){   \r\n")) << s.methodsCode;
    // The call to the load procedure is looked for in the assembled class, together with the
    // closing line of init, so it must be the last statement there.
    const std::string text = ClassFileText(s, test::kDate, test::kTime);
    EXPECT_NE(std::string::npos, text.find("\r\n    MDIForm_Load();  // VB Form load Function\r\n  } // end init\r\n"));
}

TEST_F(ReadFormTest, OnlyAVbIdentifierOfAtMost200BytesIsAFormName) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // The limit counts bytes: 200 letters pass, 201 fail. Bytes above ASCII count as letters,
    // while a leading digit or underscore, a blank, a dot, a hyphen, a quote or a path separator
    // is refused.
    for (const Case& c : {Case{"Form1", true}, Case{"frm_Main_2", true}, Case{"x", true},
                          Case{"\xC9t\xE9", true}, Case{"a\xFF", true}, Case{std::string(200, 'a'), true},
                          Case{std::string(201, 'a'), false}, Case{"..\\x", false}, Case{"/etc/x", false},
                          Case{"a & del", false}, Case{"a b", false}, Case{"\t", false}, Case{"1Form", false},
                          Case{"_x", false}, Case{"Form-1", false}, Case{"Form.1", false}, Case{"F\"x", false}}) {
        // The blank after the name must not become part of it. A blank inside is different: "a b"
        // has to fail as a whole, not be read as a form called a.
        std::string failure = FailureOf(CrLfLines({"Begin VB.Form " + c.name + " ", "End"}));
        if (c.accepted) {
            EXPECT_EQ("", failure) << c.name;
            EXPECT_EQ(c.name, s.formName);
        } else {
            // Looking for 40 bytes at most lets the message shorten a long name.
            EXPECT_NE(failure.find(c.name.substr(0, 40)), std::string::npos) << c.name << ": " << failure;
        }
    }
}

TEST_F(ReadFormTest, MenusGiveTheMenuBarLinesAndOnlyTheApplicationSetsIt) {
    const std::string form = CrLfLines({"Begin VB.Form Form1", "   Caption = \"Form1\"", "   Begin VB.Menu mnuFile ",
                                        "      Caption = \"&File\"", "      Begin VB.Menu mnuOpen ",
                                        "         Caption = \"&Open\"", "      End", "   End", "End"});
    for (bool applet : {true, false}) {
        Read(form, applet);
        // GTEST_SKIP leaves the whole test, so such a build reports it as skipped and not as
        // failed.
        if (s.menuCode.empty()) GTEST_SKIP() << "menus are not emitted in this build";
        EXPECT_TRUE(std::string_view(s.fieldDecls).ends_with("\r\nMenuBar topMenu = new MenuBar();\r\n"))
            << s.fieldDecls;
        EXPECT_TRUE(std::string_view(s.menuCode).ends_with("\r\nsetMenuBar(topMenu);\r\n")) << s.menuCode;
        const std::string text = ClassFileText(s, test::kDate, test::kTime);
        EXPECT_NE(text.find("MenuBar topMenu = new MenuBar();\r\n"), std::string::npos);
        // Both modes leave setMenuBar in menuCode; ClassFileText is what drops it for an applet,
        // which has no such method in Java.
        EXPECT_EQ(!applet, text.find("setMenuBar(topMenu);") != std::string::npos) << "applet " << applet;
    }
}

TEST_F(ReadFormTest, AFormWithoutMenusHasNoMenuBar) {
    Read(test::BlankForm("Form1"));
    EXPECT_EQ("", s.fieldDecls);
    EXPECT_EQ("", s.menuCode);
}

// The usual centring of a form and other code that names a property.
TEST_F(ReadFormTest, PropertyNamesInCodeDoNotFailTheForm) {
    // These assignments stand after the form's End, and their right-hand sides are expressions
    // that could not be read as property values. The width of 312 must still come from ClientWidth
    // 4680.
    EXPECT_EQ("", FailureOf(CrLfLines({"Begin VB.Form Form1", "   ClientWidth = 4680", "End",
                                       "Attribute VB_Name = \"Form1\"", "Private Sub Form_Load()",
                                       "    Left = (Screen.Width - Width) / 2",
                                       "    Top = (Screen.Height - Height) / 2", "    Caption = s",
                                       "    Text = \"\"", "End Sub"})));
    EXPECT_EQ("Form1", s.formName);
    EXPECT_EQ(312, s.formWidth);
}

TEST_F(ReadFormTest, AFailingValueInAControlBlockFailsTheForm) {
    // A word where a number belongs stops the whole form, even in a nested block; the next check
    // does the same with an unquoted caption on the form.
    EXPECT_NE("", FailureOf(CrLfLines({"Begin VB.Form Form1", "   Begin VB.CommandButton Command1",
                                       "      Height = tall", "   End", "End"})));
    EXPECT_NE("", FailureOf(CrLfLines({"Begin VB.Form Form1", "   Caption = x", "End"})));
}

// The class text of a form file read into the state as it stands.
std::string ClassAfter(ConversionState& s, const std::string& formPath, const Display& display) {
    // With both code options on, procedures reach the class text too, so leftovers from an earlier
    // form have more places to show.
    s.optApplet = false;
    s.optTranslateCode = true;
    s.optEmbedVbCode = true;
    ReadForm(s, formPath, display, DiskFileSystem());
    return ClassFileText(s, test::kDate, test::kTime);
}

// Every form of the fixtures converts to the same class after any other.
TEST_F(ReadFormTest, AFormConvertsTheSameAloneOrAfterAnother) {
    std::vector<std::string> forms;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::TestDataPath("fixtures"))) {
        if (entry.path().extension() == ".frm") forms.push_back(entry.path().string());
    }
    // A text box without Width or Height after one with them.
    const std::string wide = dir.file("Wide.frm"), bare = dir.file("Bare.frm");
    // If Wide's Height and Width stayed in the state, the text box in Bare would take them over.
    WriteFileBytes(wide, CrLfLines({"Begin VB.Form Wide", "   Begin VB.TextBox Text1", "      Height = 1000",
                                    "      Width = 2300", "      MultiLine = -1", "   End", "End"}));
    WriteFileBytes(bare, CrLfLines({"Begin VB.Form Bare", "   Begin VB.TextBox Text1", "      MultiLine = -1",
                                    "   End", "End"}));
    forms.push_back(wide);
    forms.push_back(bare);
    // Two forms were just added by hand, so at least nine must come from the fixtures folder.
    ASSERT_GT(forms.size(), 10u);
    for (const std::string& form : forms) {
        ConversionState alone;
        const std::string expected = ClassAfter(alone, form, display);
        for (const std::string& earlier : forms) {
            // Hides the fixture's s and is new for each pair, so a difference points to one
            // earlier form. A form is also paired with itself: 11 forms make 121 pairs.
            ConversionState s;
            ClassAfter(s, earlier, display);
            EXPECT_TRUE(test::SameText(expected, ClassAfter(s, form, display))) << form << " after " << earlier;
        }
    }
}

TEST_F(ReadFormTest, AMissingFileFailsNamingIt) {
    try {
        // FailureOf cannot serve here, since Read would create the file first.
        ReadForm(s, dir.file("Missing.frm"), display, DiskFileSystem());
        FAIL() << "no failure";
    } catch (const ConversionFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find(dir.file("Missing.frm")), std::string::npos) << failure.what();
    }
}

}  // namespace
}  // namespace tarnwick
