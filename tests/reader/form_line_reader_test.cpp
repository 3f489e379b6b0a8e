// The form line reader: Begin lines with their type words and names, menus,
// Sub lines and procedure names, the start of the code section, the
// collection of procedure lines as comments, font groups, container offsets,
// and which lines reach the property table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reader/conversion_failure.h"
#include "reader/form_line_reader.h"
#include "reader_support.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

using test::ControlSnapshot;
using test::Feed;
using test::StartForm;
using test::CrLfLines;

TEST(BeginLine, TheFormsOwnLineEmitsNothing) {
    ConversionState s;
    StartForm(s);
    // A Begin line only makes its block the current one. The block is written out when something
    // later closes it off, so at this point there is no row, no form name and no setup code.
    Feed(s, {"VERSION 5.00", "Begin VB.Form Form1 "});
    EXPECT_EQ("Form", s.ctlType);
    EXPECT_EQ("Form1", s.ctlName);
    EXPECT_EQ(0, s.controlCount);
    EXPECT_TRUE(s.formName.empty());
    EXPECT_TRUE(s.formSetupCode.empty());
}

TEST(BeginLine, TheNextBlockEmitsTheFormAndStartsAfresh) {
    ConversionState s;
    StartForm(s);
    // The second Begin line is what sends out the form. Its sizes are divided by 15 on the way:
    // 4680 gives 312 and 3195 gives 213.
    Feed(s, {"Begin VB.Form Form1 ", "   Caption         =   \"Main\"", "   ClientWidth     =   4680",
             "   ClientHeight    =   3195", "   Begin VB.CommandButton Command1 "});
    EXPECT_EQ("Form1", s.formName);
    EXPECT_EQ("Main", s.formTitle);
    EXPECT_EQ(312, s.formWidth);
    EXPECT_EQ(213, s.formHeight);
    // Guards the access to the first row. The form is entered there under the name "Form" and not
    // under its own name, Form1.
    ASSERT_GE(s.controlCount, 1);
    EXPECT_EQ("Form", s.controlTable[0].name);
    EXPECT_EQ("CommandButton", s.ctlType);
    EXPECT_EQ("Command1", s.ctlName);
    EXPECT_EQ("", s.ctlCaption);  // the form's caption is not carried into the button
    EXPECT_EQ(0, s.ctlWidth);
}

struct BeginCase {
    const char* line;
    // Compared with the type left in the state, which has lost the "VB." of the line.
    const char* type;  // nullptr: not a Begin line
    const char* name;
};

class BeginLineAfterTheForm : public ::testing::TestWithParam<BeginCase> {};

TEST_P(BeginLineAfterTheForm, GivesTheTypeWordAndName) {
    const BeginCase& c = GetParam();
    ConversionState s;
    StartForm(s);
    // The text box is the current block when the tested line arrives. A line that is no Begin line
    // must leave it untouched, so its type and name serve as proof in the other branch.
    Feed(s, {"Begin VB.Form Form1", "   Begin VB.TextBox Text1"});
    ParseFormLine(s, c.line);
    if (c.type) {
        EXPECT_EQ(c.type, s.ctlType) << c.line;
        EXPECT_EQ(c.name, s.ctlName) << c.line;
    } else {
        EXPECT_EQ("TextBox", s.ctlType) << c.line;
        EXPECT_EQ("Text1", s.ctlName) << c.line;
    }
}

// "VB." is dropped from the type, while the prefix of another library stays, as in
// MSComDlg.CommonDialog, and a type without a prefix is taken as it is. Begin must be a whole word
// in this letter case: "BeginProperty", "BeginX" and "begin" start no block.
INSTANTIATE_TEST_SUITE_P(
    Lines, BeginLineAfterTheForm,
    ::testing::Values(BeginCase{"   Begin VB.CommandButton Command1 ", "CommandButton", "Command1"},
                      BeginCase{"   Begin MSComDlg.CommonDialog CMDialog1", "MSComDlg.CommonDialog", "CMDialog1"},
                      BeginCase{"   Begin CommandButton Command1", "CommandButton", "Command1"},
                      BeginCase{"         Begin VB.OptionButton Option1", "OptionButton", "Option1"},
                      BeginCase{"   Begin VB.Label Label1 ", "Label", "Label1"},
                      BeginCase{"      BeginProperty Font ", nullptr, nullptr},
                      BeginCase{"      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} ", nullptr, nullptr},
                      BeginCase{"   begin VB.Label Label1", nullptr, nullptr},
                      BeginCase{"   BeginX VB.Label Label1", nullptr, nullptr},
                      BeginCase{"   Caption = \"Begin here\"", nullptr, nullptr},
                      BeginCase{"   End", nullptr, nullptr}));

TEST(BeginLine, WithoutANameFails) {
    ConversionState s;
    StartForm(s);
    Feed(s, {"Begin VB.Form Form1"});
    // The type is there but no name follows. The reader stops here, as a block without a name
    // could not be entered in the control table or referred to in the Java code.
    EXPECT_THROW(ParseFormLine(s, "   Begin VB.CommandButton "), ConversionFailure);

    // The same holds for the first block, where no earlier block is waiting to be written.
    ConversionState first;
    StartForm(first);
    EXPECT_THROW(ParseFormLine(first, "Begin VB.Form"), ConversionFailure);
}

TEST(Menus, FirstLevelIsAMenuAndEveryDeeperLevelAMenuItem) {
    ConversionState s;
    StartForm(s);
    // Records the type and name after each Begin line, while they are still those of the block
    // just begun.
    std::vector<std::pair<std::string, std::string>> blocks;
    for (const char* line : {"Begin VB.Form Form1 ",
                             "   NegotiateMenus  =   0   'False",
                             "   Begin VB.Menu mnuFile ",
                             "      Caption         =   \"&File\"",
                             "      Begin VB.Menu mnuOpen ",
                             "         Caption         =   \"&Open\"",
                             "         Begin VB.Menu mnuRecent ",
                             "            Caption         =   \"Recent\"",
                             "         End",
                             "      End",
                             "      Begin VB.Menu mnuExit ",
                             "         Caption         =   \"E&xit\"",
                             "      End",
                             "   End",
                             "   Begin VB.Menu mnuEdit ",
                             "      Caption         =   \"&Edit\"",
                             "   End",
                             "   Begin VB.CommandButton Command1 ",
                             "      Caption         =   \"Menu\"",
                             "   End",
                             "   Begin VB.Menu mnuHelp ",
                             "   End",
                             "End"}) {
        ParseFormLine(s, line);
        // Property and End lines go through the reader as well, since the End lines bring the menu
        // depth back up, but they add nothing to the list.
        if (std::string_view(line).find("Begin VB.") != std::string_view::npos) {
            blocks.emplace_back(s.ctlType, s.ctlName);
        }
    }
    // mnuRecent lies two levels below mnuFile and is still a plain MenuItem. mnuEdit is a Menu
    // again because the End lines closed mnuFile, and the caption "Menu" on the button has no
    // influence on types.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Form", "Form1"},         {"Menu", "mnuFile"}, {"MenuItem", "mnuOpen"},     {"MenuItem", "mnuRecent"},
        {"MenuItem", "mnuExit"},   {"Menu", "mnuEdit"}, {"CommandButton", "Command1"}, {"Menu", "mnuHelp"}};
    EXPECT_EQ(expected, blocks);
}

struct SubCase {
    const char* line;
    bool isSub;
    // The expected procedure name, empty when the line starts no procedure.
    const char* name;
};

class ProcedureLine : public ::testing::TestWithParam<SubCase> {};

TEST_P(ProcedureLine, StartsTheCodeSectionAndNamesTheProcedure) {
    const SubCase& c = GetParam();
    ConversionState s;
    StartForm(s);
    // The form's block is closed but still waits to be written, so the tested line alone decides
    // whether it goes out.
    Feed(s, {"Begin VB.Form Form1", "End", "Attribute VB_Name = \"Form1\""});
    ParseFormLine(s, c.line);
    EXPECT_EQ(c.isSub, s.inCodeSection) << c.line;
    // Set together with inCodeSection: the first Sub line is the point at which the last pending
    // block is written, as no further block can follow.
    EXPECT_EQ(c.isSub, s.controlsFlushed) << c.line;
    EXPECT_EQ(c.name, s.subName) << c.line;
    EXPECT_EQ(c.isSub ? "Form1" : "", s.formName) << c.line;  // the pending block goes out with the first Sub line
}

// The name runs up to the bracket, so the blank in "Form_Load ()" stays in it; without a bracket
// the blanks at the end are cut off. Words such as Private and Static may come in either order and
// be parted by several blanks or tabs. Sub must be a whole word at the start of the statement, so
// Subtotal, a Declare line, a comment and a quoted text do not count.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProcedureLine,
    ::testing::Values(SubCase{"Private Sub Command1_Click()", true, "Command1_Click"},
                      SubCase{"  Private Sub Text1_KeyPress(KeyAscii As Integer)  ", true, "Text1_KeyPress"},
                      SubCase{"Sub Form_Load ()", true, "Form_Load "},
                      SubCase{"Private Static Sub Tick()", true, "Tick"},
                      SubCase{"Public Sub Tidy()", true, "Tidy"},
                      SubCase{"Friend Sub Refresh(ByVal n As Integer)", true, "Refresh"},
                      SubCase{"Sub Main", true, "Main"},
                      SubCase{"Public Sub   Spaced  ", true, "Spaced"},
                      SubCase{"Private   Static\t Sub Tick2()", true, "Tick2"},
                      SubCase{"Static Private Sub Both()", true, "Both"},
                      SubCase{"Public\tSub Tabbed(a)", true, "Tabbed"},
                      SubCase{"Private Sub Sub_Click() ' Sub (x)", true, "Sub_Click"},
                      SubCase{"Private Function Total() As Long", false, ""},
                      SubCase{"Public Function Total()", false, ""},
                      SubCase{"Public Subtotal As Long", false, ""},
                      SubCase{"Dim Subtotal As Long", false, ""},
                      SubCase{"Option Explicit", false, ""},
                      // The words only where a statement starts.
                      SubCase{"Private Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)", false, ""},
                      SubCase{"'Private Sub Old()", false, ""},
                      SubCase{"' Sub Old()", false, ""},
                      SubCase{"& \" look at Private Sub Form_Load()\"", false, ""},
                      SubCase{"s = \"Sub Load()\" + vbNewLine + \"End Sub\"", false, ""},
                      SubCase{"PrivateSub X()", false, ""},
                      SubCase{"Private Static", false, ""},
                      SubCase{"Private Subtle()", false, ""}));

// Which lines end a procedure: after a Sub line, the handler is written at
// an "End Sub" line and at no other.
TEST(ProcedureEnd, OnlyEndSubAtTheStatementStartEndsTheProcedure) {
    struct Case {
        const char* line;
        bool ends;
    };
    // After "End Sub" there may be nothing, a blank, a tab, a comment sign or a colon with another
    // statement. A letter or an underscore makes it a different word, and the words do not count
    // inside a comment or a quoted text.
    for (const Case& c : {Case{"End Sub", true}, Case{"   End Sub   ", true}, Case{"End Sub ' done", true},
                          Case{"End Sub\t' done", true}, Case{"End Sub'x", true}, Case{"End Sub: x = 1", true},
                          Case{"End Subroutine", false}, Case{"End Sub_", false}, Case{"'End Sub", false},
                          Case{"x = \"End Sub\"", false}, Case{"MsgBox \"End Sub\"", false},
                          Case{"Exit Sub", false}, Case{"End Function", false}, Case{"End", false}}) {
        // A fresh state for each line, so a handler written for one case cannot be found in the
        // next.
        ConversionState s;
        StartForm(s);
        Feed(s, {"Begin VB.Form Form1", "End", "Private Sub Form_Load()"});
        ParseFormLine(s, c.line);
        // The handler's text appears in methodsCode when the procedure is ended, so its presence
        // tells whether the line was taken as the end.
        EXPECT_EQ(c.ends, s.methodsCode.find("public void Form_Load()") != std::string::npos) << c.line;
    }
}

// A commented-out procedure, a declared one and procedure words in texts
// neither start nor end a procedure: the one real procedure is written once,
// with every line of its body among its comments.
TEST(ProcedureEnd, HiddenProcedureWordsLeaveTheRealProcedureWhole) {
    ConversionState s;
    StartForm(s);
    // The traps stand on both sides of the real Sub line. If one of those before it counted, a
    // procedure Sleep or Old would begin; if one inside the body counted, Form_Load would be cut
    // short or written twice. The quoted "End Sub" even stands at the start of a continuation
    // line.
    Feed(s, {"Begin VB.Form Form1", "End", "Private Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)",
             "'Private Sub Old()", "'End Sub", "Private Sub Form_Load()", "    s = \"Sub Load()\" + vbNewLine + _",
             "        \"End Sub\" & \" look at Private Sub Form_Click()\"", "    ' End Sub", "End Sub"});
    EXPECT_EQ("Form_Load", s.subName);
    std::size_t first = s.methodsCode.find("public void ");
    ASSERT_NE(std::string::npos, first) << s.methodsCode;
    // Searching on from just after the first match shows that no second handler was written.
    EXPECT_EQ(std::string::npos, s.methodsCode.find("public void ", first + 1)) << s.methodsCode;
    EXPECT_NE(std::string::npos, s.methodsCode.find("public void Form_Load()")) << s.methodsCode;
}

TEST(ProcedureLine, APublicSubBetweenProceduresStartsANewProcedure) {
    ConversionState s;
    StartForm(s);
    s.optEmbedVbCode = true;
    // No "End Sub" comes between the two procedures, so the new Sub line alone has to switch over.
    Feed(s, {"Begin VB.Form Form1", "End", "Private Sub Form_Load()", "    a = 1", "Public Sub Tidy()"});
    EXPECT_EQ("Tidy", s.subName);
    // The line "a = 1" of the first procedure is gone and cannot turn up among the comments of
    // Tidy.
    EXPECT_EQ("", s.vbCommentLines);
    Feed(s, {"    t = 2"});
    // Each collected line gets CR LF, four blanks, two slashes and five blanks in front. The
    // source line's own four blanks follow, which makes nine before "t".
    EXPECT_EQ("\r\n    //         t = 2", s.vbCommentLines);
}

TEST(CodeSection, CollectsEveryProcedureLineAsAComment) {
    ConversionState s;
    StartForm(s);
    s.optEmbedVbCode = true;
    Feed(s, {"Begin VB.Form Form1", "End", "Attribute VB_Name = \"Form1\"", "Option Explicit"});
    // These lines come before the first procedure, so they belong to no handler and would have
    // nowhere to go.
    EXPECT_EQ("", s.vbCommentLines);  // nothing before the first Sub line is collected
    EXPECT_FALSE(s.inCodeSection);

    Feed(s, {"Private Sub Command1_Click()"});
    EXPECT_EQ("", s.vbCommentLines);  // the Sub line itself is not among them
    Feed(s, {"    x = 1", "", "  ' say \"hi\"\t"});
    // An empty line still gives a comment line with just the prefix, and the tab at the end of the
    // last line is kept, so the comments show the source line by line.
    EXPECT_EQ("\r\n    //         x = 1\r\n    //     \r\n    //       ' say \"hi\"\t", s.vbCommentLines);

    // Only Embed VB Code writes them: without it nothing is collected.
    ConversionState plain;
    // optEmbedVbCode is left as a new state has it. The code section starts all the same, so the
    // option governs the collecting and not the reading of procedures.
    StartForm(plain);
    Feed(plain, {"Begin VB.Form Form1", "End", "Private Sub Command1_Click()", "    x = 1"});
    EXPECT_TRUE(plain.inCodeSection);
    EXPECT_EQ("", plain.vbCommentLines);
}

TEST(CodeSection, LinesBetweenProceduresAreDroppedAtTheNextSubLine) {
    ConversionState s;
    StartForm(s);
    s.optEmbedVbCode = true;
    Feed(s, {"Begin VB.Form Form1", "End", "Private Sub A()", "End Sub", "' between"});
    // Just the end of the text is checked, as the test leaves open what the "End Sub" line itself
    // puts before it. The line after the procedure is collected at first, because the reader is
    // still in the code section.
    EXPECT_TRUE(std::string_view(s.vbCommentLines).ends_with("\r\n    //     ' between"));
    Feed(s, {"Private Sub B()"});
    EXPECT_EQ("B", s.subName);
    // The next Sub line empties the collection, so a remark between two procedures appears in
    // neither handler.
    EXPECT_EQ("", s.vbCommentLines);
}

TEST(CodeSection, BackslashesBeforeUAreMadeSafeForJavaComments) {
    ConversionState s;
    StartForm(s);
    s.optEmbedVbCode = true;
    Feed(s, {"Begin VB.Form Form1", "End", "Private Sub Form_Load()", "    ChDir \"c:\\users\""});
    // Beyond the C++ escapes, the one backslash of the source has become two and the rest of the
    // line is unchanged.
    EXPECT_EQ("\r\n    //         ChDir \"c:\\\\users\"", s.vbCommentLines);
}

TEST(CommentSafe, OddRunsOfBackslashesBeforeUGetOneMore) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Java starts an escape only at a backslash with an even number of others before it, so a run
    // of odd length ahead of u is the harmful kind. One becomes two, three become four and five
    // become six, while two stay two. A capital U, a blank before the u and a backslash at the end
    // of the text need nothing.
    for (const Case& c : {Case{"c:\\users", "c:\\\\users"}, Case{"c:\\\\users", "c:\\\\users"},
                          Case{"c:\\\\\\users", "c:\\\\\\\\users"}, Case{"\\u", "\\\\u"},
                          Case{"a\\x\\u\\", "a\\x\\\\u\\"}, Case{"\\U", "\\U"}, Case{"\\ u", "\\ u"},
                          Case{"\\\\\\\\\\u", "\\\\\\\\\\\\u"}, Case{"uu\\\\u", "uu\\\\u"}, Case{"", ""}}) {
        EXPECT_EQ(c.out, CommentSafe(c.in)) << c.in;
    }
}

TEST(CodeSection, CodeLinesDoNotReachThePropertyTable) {
    ConversionState s;
    StartForm(s);
    Feed(s, {"Begin VB.Form Form1", "   Caption = \"Main\"", "End", "Private Sub Form_Load()"});
    // The button-free form block is already written out, but its fields remain in the state, so a
    // code line mistaken for a property would alter this snapshot.
    const std::string before = ControlSnapshot(s);
    // These look like property lines but carry expressions. In the property table "Caption = s"
    // would fail for want of quotes, so the absence of an exception also shows that they were kept
    // away from it.
    for (const char* line : {"    Left = (Screen.Width - Width) / 2", "    Top = (Screen.Height - Height) / 2",
                             "    Caption = s", "    Text = t", "    Height = x", "    BackColor = vbRed",
                             "    Index = 4", "    size = big"}) {
        EXPECT_NO_THROW(ParseFormLine(s, line)) << line;
    }
    EXPECT_EQ(before, ControlSnapshot(s));
}

// After the "End" that closes the form's block nothing is a property line or
// a Begin line, also before the first procedure; before the form's Begin
// line nothing is a property line either.
TEST(FormBlock, OnlyLinesInsideTheFormsBlockAreProperties) {
    ConversionState s;
    StartForm(s);
    // "Caption = x" stands before the form's Begin line. Inside a block it would fail, as the text
    // has no quotes, so getting past it is already part of the test.
    Feed(s, {"VERSION 5.00", "Caption = x", "Begin VB.Form Form1", "   Caption = \"Main\"",
             "   Begin VB.CommandButton Command1", "      Left = 1200", "   End", "End"});
    const std::string before = ControlSnapshot(s);
    // None of these is a Sub line, so the reader cannot rely on the code section to tell that the
    // block is over; the form's "End" has to do it. Some would fail as properties, such as "Width
    // = wide", and the Begin line would send out the button.
    for (const char* line : {"Attribute VB_Name = \"Form1\"", "Private Function Centre()",
                             "    Left = (Screen.Width - Width) / 2", "    Caption = s", "Width = wide",
                             "End Function", "Begin VB.Label Label1", "End", "Height = 10"}) {
        EXPECT_NO_THROW(ParseFormLine(s, line)) << line;
    }
    EXPECT_EQ(before, ControlSnapshot(s));
    EXPECT_FALSE(s.inCodeSection);
    // The form was written when the button's block began. Nothing since then has sent out the
    // button, which accounts for the count of 1 below.
    EXPECT_EQ("Form1", s.formName);
    EXPECT_EQ(1, s.controlCount);  // the button is still pending, no label was begun
}

TEST(FormBlock, AnIndentedOrLongerEndDoesNotCloseIt) {
    // The form's own End stands at the very start of its line and is the whole word. If one of
    // these closed the block, the Caption line after it would be ignored and the caption would
    // stay empty.
    for (const char* line : {"   End", "End If", "EndProperty", "\tEnd"}) {
        ConversionState s;
        StartForm(s);
        Feed(s, {"Begin VB.Form Form1", line, "   Caption = \"Main\""});
        EXPECT_EQ("Main", s.ctlCaption) << line;
    }
}

TEST(ControlBlock, AFailingPropertyLineFails) {
    // Inside a control's block a value of the wrong form stops the conversion and is not passed
    // over: a caption without quotes, words in place of numbers, and a number that starts with its
    // decimal point.
    for (const char* line : {"      Caption         =   s", "      Height          =   high",
                             "      Left            =   .5", "      weight          =   bold"}) {
        ConversionState s;
        StartForm(s);
        Feed(s, {"Begin VB.Form Form1", "   Begin VB.CommandButton Command1"});
        EXPECT_THROW(ParseFormLine(s, line), ConversionFailure) << line;
    }
}

TEST(ControlBlock, PropertyLinesAreSplitAtTheFirstEqualsSign) {
    ConversionState s;
    StartForm(s);
    // The split comes at the first equals sign, so the second one stays in the caption. The blanks
    // around the value and the quotes go, and blanks around the sign are not required: "Left=1200"
    // gives 1200 / 15 = 80.
    Feed(s, {"Begin VB.Form Form1", "   Begin VB.CommandButton Command1", "      Caption   =   \"a = b\"   ",
             "      Left=1200"});
    EXPECT_EQ("a = b", s.ctlCaption);
    EXPECT_EQ(80, s.ctlLeft);
}

// The font group of a block: the designer's capitalised names are read like
// the lower-case ones between "BeginProperty Font" and its "EndProperty".
struct FontGroupCase {
    const char* label;
    std::vector<std::string> lines;
    const char* fontName;
    // A whole number: a fraction in the group's size is cut off and not rounded, so 9.75 gives 9.
    long long fontSize;
    const char* fontStyle;
};

class FontGroup : public ::testing::TestWithParam<FontGroupCase> {};

TEST_P(FontGroup, SetsTheFont) {
    const FontGroupCase& c = GetParam();
    ConversionState s;
    StartForm(s);
    // The button starts with the defaults Dialog, 8 and PLAIN, which is what the groups that must
    // be ignored are expected to leave.
    Feed(s, {"Begin VB.Form Form1", "   Begin VB.CommandButton Command1"});
    for (const std::string& line : c.lines) ParseFormLine(s, line);
    EXPECT_EQ(c.fontName, s.ctlFontName) << c.label;
    EXPECT_EQ(c.fontSize, s.ctlFontSize) << c.label;
    EXPECT_EQ(c.fontStyle, s.ctlFontStyle) << c.label;
}

// Windows font names become Java's: Arial gives Helvetica, Courier New gives Courier and Times New
// Roman gives TimesRoman. There is one style only, so an Italic line that is true replaces the
// BOLD set by weight 700, while one that is false leaves BOLD alone. Capitalised Size and Name
// count just inside a Font group; the lower-case size and weight also count outside one.
INSTANTIATE_TEST_SUITE_P(
    Groups, FontGroup,
    ::testing::Values(
        FontGroupCase{"capitalised, bold italic",
                      {"      BeginProperty Font ", "         Name            =   \"Arial\"",
                       "         Size            =   9.75", "         Charset         =   0",
                       "         Weight          =   700", "         Underline       =   0   'False",
                       "         Italic          =   -1  'True", "         Strikethrough   =   0   'False",
                       "      EndProperty"},
                      "Helvetica", 9, "ITALIC"},
        FontGroupCase{"capitalised, bold",
                      {"      BeginProperty Font ", "         Name            =   \"Courier New\"",
                       "         Size            =   12", "         Weight          =   700",
                       "         Italic          =   0   'False", "      EndProperty"},
                      "Courier", 12, "BOLD"},
        FontGroupCase{"an ActiveX control's group with its GUID",
                      {"      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} ",
                       "         Name            =   \"Times New Roman\"", "         Size            =   14.25",
                       "         Weight          =   400", "      EndProperty"},
                      "TimesRoman", 14, "PLAIN"},
        FontGroupCase{"lower-case names",
                      {"      BeginProperty Font ", "         name            =   \"Arial\"",
                       "         weight          =   700", "         size            =   9.75",
                       "      EndProperty"},
                      "Helvetica", 9, "BOLD"},
        FontGroupCase{"lower-case names outside any group", {"      size = 10", "      weight = 700"}, "Dialog", 10,
                      "BOLD"},
        FontGroupCase{"the older separate properties",
                      {"      FontName        =   \"Arial\"", "      FontSize        =   8.25",
                       "      FontBold        =   -1  'True"},
                      "Helvetica", 14, "BOLD"},
        FontGroupCase{"another group is no font group",
                      {"      BeginProperty FontFixed ", "         Name            =   \"Courier New\"",
                       "         Size            =   12", "         Weight          =   700", "      EndProperty"},
                      "Dialog", 8, "PLAIN"},
        FontGroupCase{"a column header group is no font group",
                      {"      BeginProperty ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628} ",
                       "         Size            =   12", "      EndProperty"},
                      "Dialog", 8, "PLAIN"},
        FontGroupCase{"capitalised names after the group",
                      {"      BeginProperty Font ", "         Size            =   9.75", "      EndProperty",
                       "      Size            =   20", "      Name            =   \"Arial\""},
                      "Dialog", 9, "PLAIN"}));

TEST(FontGroupEnd, TheNextBeginLineEndsAnUnclosedGroup) {
    ConversionState s;
    StartForm(s);
    // The Font group has no EndProperty. If it stayed open across the Begin line, the label would
    // take Size 20 and Weight 700 as its font.
    Feed(s, {"Begin VB.Form Form1", "   Begin VB.CommandButton Command1", "      BeginProperty Font ",
             "         Size            =   12", "   Begin VB.Label Label1", "      Size            =   20",
             "      Weight          =   700"});
    EXPECT_EQ("Label", s.ctlType);
    // 8 is the default. It also shows that the button's 12 was not carried over into the label.
    EXPECT_EQ(8, s.ctlFontSize);
    EXPECT_EQ("PLAIN", s.ctlFontStyle);
}

// The Begin line of a block, its Left and Top in twips, and (for a block that
// holds none) its End, all at the block's depth of nesting.
std::vector<std::string> Block(int depth, const std::string& type, const std::string& name, int left, int top,
                               bool closed = true) {
    // Three blanks for each level, the same indent as in the form files above. It also keeps the
    // End of a nested block away from the start of the line, where it would close the form.
    const std::string in(static_cast<std::size_t>(3 * depth), ' ');
    // Width 900 and Height 300 are the same for each block and give 60 and 20 after the division
    // by 15, so differences in the expected text come from the position and the kind of control.
    std::vector<std::string> lines = {in + "Begin " + type + " " + name, in + "   Left = " + std::to_string(left),
                                      in + "   Top = " + std::to_string(top), in + "   Width = 900",
                                      in + "   Height = 300"};
    if (closed) lines.push_back(in + "End");
    return lines;
}

// The offsets of the containers come from the nesting of the Begin lines: a
// block placed inside a frame, a nested frame, a tab control of another
// library or a picture box is placed relative to the innermost one, and a
// container's offset ends with its block.
TEST(Containers, EveryBlockIsPlacedInsideItsInnermostContainer) {
    // A block passed with false is left open and needs its own End entry further down. These
    // entries must match the open blocks one for one, or the following controls would be placed in
    // the wrong container.
    std::vector<std::vector<std::string>> blocks = {
        {"Begin VB.Form Form1"},
        Block(1, "VB.Frame", "fraOuter", 600, 300, false),
        Block(2, "VB.CommandButton", "cmdFirst", 120, 240),
        Block(2, "VB.Frame", "fraNested", 120, 600, false),
        Block(3, "VB.CommandButton", "cmdDeep", 60, 60),
        {"      End"},
        Block(2, "VB.CommandButton", "cmdAfterNested", 120, 1200),
        Block(2, "VB.Frame", "fraEmpty", 1000, 240),
        Block(2, "VB.CommandButton", "cmdAfterEmpty", 120, 1500),
        {"   End"},
        Block(1, "TabDlg.SSTab", "tabMain", 300, 2000, false),
        Block(2, "VB.Frame", "fraOnTab", 120, 360, false),
        Block(3, "VB.CommandButton", "cmdOnFrame", 60, 60),
        {"      End"},
        Block(2, "VB.CommandButton", "cmdOnTab", 1200, 360),
        {"   End"},
        Block(1, "VB.CommandButton", "cmdOnForm", 90, 90),
        Block(1, "VB.PictureBox", "picPanel", 3000, 150, false),
        Block(2, "VB.CommandButton", "cmdInPicture", 30, 45),
        {"   End"},
        Block(1, "VB.CommandButton", "cmdLast", 45, 30),
        {"End", "Private Sub Form_Load()"}};
    ConversionState s;
    StartForm(s);
    // The last entry ends the form and starts a procedure, which is what writes out cmdLast;
    // without it the final expected line would be missing.
    for (const auto& lines : blocks) {
        for (const std::string& line : lines) ParseFormLine(s, line);
    }
    // cmdDeep: 60 / 15 = 4 each way, plus fraNested at 8 and 40, plus fraOuter at 40 and 20, gives
    // 52 and 64. A frame's own line is shifted 4 right and 4 up, so fraOuter shows 44,16, but its
    // children are counted from the unshifted 40,20. Divisions cut off the fraction: 1000 gives
    // 66, so fraEmpty is at 40 + 66 + 4 = 110. The tab control and the picture box write no line
    // here but still move what they hold.
    EXPECT_TRUE(test::SameText(CrLfLines({"    addPosition( fraOuter , 44,16,0,12);",
                                          "    addPosition( cmdFirst , 48,36,60,20);",
                                          "    addPosition( fraNested , 52,56,0,12);",
                                          "    addPosition( cmdDeep , 52,64,60,20);",
                                          "    addPosition( cmdAfterNested , 48,100,60,20);",
                                          "    addPosition( fraEmpty , 110,32,0,12);",
                                          "    addPosition( cmdAfterEmpty , 48,120,60,20);",
                                          "    addPosition( fraOnTab , 32,153,0,12);",
                                          "    addPosition( cmdOnFrame , 32,161,60,20);",
                                          "    addPosition( cmdOnTab , 100,157,60,20);",
                                          "    addPosition( cmdOnForm , 6,6,60,20);",
                                          "    addPosition( cmdInPicture , 202,13,60,20);",
                                          "    addPosition( cmdLast , 3,2,60,20);"}),
                               s.layoutCode));
}

// Menus nest too; their items and the controls after them stay unmoved.
TEST(Containers, MenusMoveNothing) {
    ConversionState s;
    StartForm(s);
    // The menu and its item are both closed before the button begins, so a level that was not
    // taken back would show in the button's position.
    Feed(s, {"Begin VB.Form Form1", "   Begin VB.Menu mnuFile", "      Caption = \"&File\"",
             "      Begin VB.Menu mnuOpen", "         Caption = \"&Open\"", "      End", "   End"});
    for (const std::string& line : Block(1, "VB.CommandButton", "cmdAfterMenu", 150, 300)) ParseFormLine(s, line);
    // Writes out the button, which would otherwise still be pending.
    Feed(s, {"End", "Private Sub Form_Load()"});
    // 150 / 15 = 10 and 300 / 15 = 20, with nothing added for the menus, and the menus have no
    // position line of their own.
    EXPECT_TRUE(test::SameText(CrLfLines({"    addPosition( cmdAfterMenu , 10,20,60,20);"}), s.layoutCode));
}

}  // namespace
}  // namespace tarnwick
