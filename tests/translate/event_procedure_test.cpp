// Event procedure emission: matching a procedure to its table row, the
// method layouts of matched and unmatched procedures under both options, and
// control arrays (element rows, the Index passed, declaration and allocation).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/conversion_state.h"
#include "support/test_support.h"
#include "translate/event_procedure.h"

namespace tarnwick {
namespace {

using test::CrLfLines;
using test::SameText;

// A row reaches AddControl through the ctl fields of the state, all five set anew for each row. A
// null index makes a single control, yet ctlIndex becomes "0" as for element 0 of an array, so
// ctlIsArray is what tells the two apart. Tests address controlTable by the order of these calls.
void AddRow(ConversionState& s, const std::string& name, const std::string& vbType, const std::string& javaClass,
            const char* index = nullptr) {
    s.ctlName = name;
    s.ctlType = vbType;
    s.javaClass = javaClass;
    s.ctlIsArray = index != nullptr;
    s.ctlIndex = index ? index : "0";
    AddControl(s);
}

ConversionState FormWithButton() {
    ConversionState s;
    ResetFormState(s);
    AddRow(s, "Form", "Form", "Form");
    AddRow(s, "Command1", "CommandButton", "Button");
    return s;
}

// Runs one procedure as the reader hands it over at its End Sub line.
void EmitProcedure(ConversionState& s, const std::string& subName, const std::string& comments = "",
                   const std::string& translated = "") {
    // The emitter takes its input from the state alone, so these fields must be set before the
    // call. Several calls on one state add up in methodsCode and in the dispatch texts.
    s.subName = subName;
    s.vbCommentLines = comments;
    s.translatedCode = translated;
    EmitEventProcedure(s);
}

// Both samples begin with a line break and end without one, as pieces appended to a line already
// begun. Hence the line of mere blanks before setText in the layouts: it is the indentation
// written ahead of the piece.
const std::string kComments = "\r\n    //         x = 1\r\n    //     End Sub";
const std::string kTranslated = "\r\n        Text1.setText( s);";

struct LayoutCase {
    bool embed;
    bool translate;
    const char* subName;  // Command1_Click is matched, Timer1_Timer is not
    std::string method;
};

class MethodLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MethodLayout, PiecesFollowTheOptions) {
    const LayoutCase& c = GetParam();
    ConversionState s = FormWithButton();
    s.optEmbedVbCode = c.embed;
    s.optTranslateCode = c.translate;
    EmitProcedure(s, c.subName, kComments, kTranslated);
    EXPECT_TRUE(SameText(c.method, s.methodsCode)) << c.subName << " embed=" << c.embed << " translate=" << c.translate;
    // Both collected texts are emptied under all four option pairs, also where the method shows
    // neither of them. Otherwise the lines of one procedure would turn up in the handler of the
    // next.
    EXPECT_EQ("", s.vbCommentLines);
    EXPECT_EQ("", s.translatedCode);
}

// A matched procedure closes with six blanks and a brace as soon as one option is on, and with two
// blanks when both are off; an unmatched one keeps two blanks throughout. With both options on,
// the VB comment block comes before the translated statements. The text around the comments
// differs between the two kinds as well.
INSTANTIATE_TEST_SUITE_P(
    Options, MethodLayout,
    ::testing::Values(
        LayoutCase{false, false, "Command1_Click", CrLfLines({"  public void Command1_Click(Object arg){   ", "  }", ""})},
        LayoutCase{true, false, "Command1_Click",
                   CrLfLines({"  public void Command1_Click(Object arg){   ", "    // Begin your VB code ",
                              "    //         x = 1", "    //     End Sub", "    // end your VB code ", "", "      }",
                              ""})},
        LayoutCase{false, true, "Command1_Click",
                   CrLfLines({"  public void Command1_Click(Object arg){   ", "    ", "        Text1.setText( s);",
                              "      }", ""})},
        LayoutCase{true, true, "Command1_Click",
                   CrLfLines({"  public void Command1_Click(Object arg){   ", "    // Begin your VB code ",
                              "    //         x = 1", "    //     End Sub", "    // end your VB code ", "",
                              "        ", "        Text1.setText( s);", "      }", ""})},
        LayoutCase{false, false, "Timer1_Timer", CrLfLines({"  public void Timer1_Timer(Object arg){   ", "  }", ""})},
        LayoutCase{true, false, "Timer1_Timer",
                   CrLfLines({"  public void Timer1_Timer(Object arg){   ", "", "    //    Your VB Sub ",
                              "    //    public void Timer1_Timer()", "", "    //         x = 1", "    //     End Sub",
                              "    // End Your VB SUB ", "  }", ""})},
        LayoutCase{false, true, "Timer1_Timer",
                   CrLfLines({"  public void Timer1_Timer(Object arg){   ", "    ", "        Text1.setText( s);", "  }",
                              ""})},
        LayoutCase{true, true, "Timer1_Timer",
                   CrLfLines({"  public void Timer1_Timer(Object arg){   ", "", "    //    Your VB Sub ",
                              "    //    public void Timer1_Timer()", "", "    //         x = 1", "    //     End Sub",
                              "    // End Your VB SUB ", "    ", "        Text1.setText( s);", "  }", ""})}));

// The translation piece leaves its indentation behind even when no statement follows: four blanks
// if it stands alone, eight after a comment block. The six blanks before the brace depend on the
// options, not on whether anything was translated.
TEST(MethodLayout, TranslationOnWithNothingTranslatedLeavesABlankLine) {
    ConversionState s = FormWithButton();
    s.optTranslateCode = true;
    EmitProcedure(s, "Command1_Click");
    s.optEmbedVbCode = true;
    EmitProcedure(s, "Command1_GotFocus", kComments);
    EXPECT_TRUE(SameText(CrLfLines({"  public void Command1_Click(Object arg){   ", "    ", "      }", "",
                                    "  public void Command1_GotFocus(Object arg){   ", "    // Begin your VB code ",
                                    "    //         x = 1", "    //     End Sub", "    // end your VB code ", "",
                                    "        ", "      }", ""}),
                         s.methodsCode));
}

TEST(FormProcedures, FormLoadIsCalledFromSetUpAndFormClickTargetsThis) {
    ConversionState s = FormWithButton();
    EmitProcedure(s, "Form_Load");
    // Form_Load is recorded by name for a direct call, so it takes no Object argument and gets no
    // branch in the action chain.
    EXPECT_EQ("Form_Load", s.formLoadProcedure);
    EmitProcedure(s, "Form_Click");
    EXPECT_TRUE(SameText(
        CrLfLines({"  public void Form_Load(){   ", "  }", "", "  public void Form_Click(Object arg){   ", "  }", ""}),
        s.methodsCode));
    // For the form's own row the comparison is with this, since the generated class is itself the
    // form and has no member called Form.
    EXPECT_EQ("    if (evt.target ==this) {\r\n        Form_Click(arg);\r\n    }", s.actionBody);
    EXPECT_EQ("", s.handleEventBody);
    EXPECT_TRUE(s.controlTable[0].handled);
    EXPECT_FALSE(s.controlTable[1].handled);
}

// Form_LoadData begins with Form_Load but is emitted as an ordinary handler. Testing just the
// beginning of the name would record a method that expects an argument for a call that passes
// none.
TEST(FormProcedures, OnlyTheExactNameFormLoadIsCalled) {
    ConversionState s = FormWithButton();
    EmitProcedure(s, "Form_LoadData");
    EXPECT_EQ("", s.formLoadProcedure);
    EXPECT_EQ(CrLfLines({"  public void Form_LoadData(Object arg){   ", "  }", ""}), s.methodsCode);
}

// The row's name may stand anywhere in the procedure's name, but the event part is cut by length
// from the front. MyCommand1_Click matches Command1, eight characters, so MyComman is dropped and
// d1_Click remains. With Form, four characters, cmdFormat_Click leaves ormat_Click. The order of
// the AddRow calls therefore decides the results below.
TEST(Matching, FirstRowWhoseNameOccursInTheProcedureNameWins) {
    ConversionState s;
    ResetFormState(s);
    AddRow(s, "Form", "Form", "Form");
    AddRow(s, "mnuFile", "Menu", "Menu");
    AddRow(s, "mnuFileOpen", "MenuItem", "MenuItem");
    AddRow(s, "Command1", "CommandButton", "Button");
    AddRow(s, "MyCommand1", "CommandButton", "Button");
    AddRow(s, "cmdFormat", "CommandButton", "Button");

    EmitProcedure(s, "mnuFileOpen_Click");
    EXPECT_EQ("Open_Click", s.eventSuffix);
    EmitProcedure(s, "MyCommand1_Click");
    EXPECT_EQ("d1_Click", s.eventSuffix);
    EmitProcedure(s, "cmdFormat_Click");  // "Form" is the first row
    EXPECT_EQ("ormat_Click", s.eventSuffix);
    EmitProcedure(s, "mnuFile_Click");
    EXPECT_EQ("_Click", s.eventSuffix);

    // Four handlers are emitted but one branch: of the four event parts, _Click alone names an
    // event.
    EXPECT_EQ("    if (evt.target ==mnuFile) {\r\n        mnuFile_Click(arg);\r\n    }", s.actionBody);
    EXPECT_TRUE(SameText(CrLfLines({"  public void mnuFileOpen_Click(Object arg){   ", "  }", "",
                                    "  public void MyCommand1_Click(Object arg){   ", "  }", "",
                                    "  public void cmdFormat_Click(Object arg){   ", "  }", "",
                                    "  public void mnuFile_Click(Object arg){   ", "  }", ""}),
                         s.methodsCode));
    // A row counts as handled once a procedure is matched to it, even if the event part names no
    // event: Form through cmdFormat_Click, Command1 through MyCommand1_Click. The rows whose own
    // procedures went to an earlier row stay false.
    const bool handled[] = {true, true, false, true, false, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(handled[i], s.controlTable[i].handled) << s.controlTable[i].name;
}

TEST(Matching, UnmatchedProcedureHasNoDispatch) {
    ConversionState s;
    ResetFormState(s);
    EmitProcedure(s, "Command1_Click");  // empty table
    ConversionState withRows = FormWithButton();
    EmitProcedure(withRows, "Label1_Click");
    EmitProcedure(withRows, "Tidy");
    for (const ConversionState* state : {&s, &withRows}) {
        EXPECT_EQ("", state->actionBody);
        EXPECT_EQ("", state->handleEventBody);
        EXPECT_EQ("", state->mouseUpBody);
        EXPECT_EQ("", state->arrayDecls);
    }
    EXPECT_EQ(CrLfLines({"  public void Label1_Click(Object arg){   ", "  }", "", "  public void Tidy(Object arg){   ",
                         "  }", ""}),
              withRows.methodsCode);
}

// The action chain of a click procedure dispatched for the elements ks.
std::string ClickBranches(const std::string& name, const std::vector<const char*>& ks) {
    std::string chain;
    for (const char* k : ks) {
        // The first branch is indented, later ones continue the line of the closing brace with
        // else. The index goes in twice: for Option1 and 2 the branch tests Option1[2] and calls
        // Option1_Click(arg,2).
        chain += std::string(chain.empty() ? "    " : " else ") + "if (evt.target ==" + name + "[" + k +
                 "]) {\r\n        " + name + "_Click(arg," + k + ");\r\n    }";
    }
    return chain;
}

TEST(ControlArrays, OneDispatchPerElementAndTheArrayDeclaredOnce) {
    ConversionState s;
    ResetFormState(s);
    AddRow(s, "Form", "Form", "Form");
    for (const char* k : {"0", "1", "2"}) AddRow(s, "Option1", "OptionButton", "Checkbox", k);
    // This row has to follow the Option1 rows: placed first, it would win the match and leave the
    // event part 1_Click.
    AddRow(s, "Option", "OptionButton", "Checkbox");  // a single control whose name occurs in Option1_Click

    EmitProcedure(s, "Option1_Click");
    EmitProcedure(s, "Option1_GotFocus");
    EXPECT_TRUE(SameText(CrLfLines({"  public void Option1_Click(Object arg, int index){   ", "  }", "",
                                    "  public void Option1_GotFocus(Object arg, int index){   ", "  }", ""}),
                         s.methodsCode));
    std::string focus;
    for (const char* k : {"0", "1", "2"}) {
        // Focus branches differ from click branches: they test the event id as well as the target,
        // pass evt instead of arg, and from the second on have two blanks before the brace.
        focus += std::string(focus.empty() ? "    if (evt.target == Option1[" : " else if (evt.target == Option1[") +
                 k + "] && evt.id == Event.GOT_FOCUS)" + (focus.empty() ? " {" : "  {") +
                 "\r\n        Option1_GotFocus(evt," + k + ");\r\n    }";
    }
    EXPECT_TRUE(SameText(ClickBranches("Option1", {"0", "1", "2"}), s.actionBody));
    EXPECT_TRUE(SameText(focus, s.handleEventBody));
    EXPECT_EQ("    Option1 = new Checkbox[3];\r\n", s.arrayAllocs);
    EXPECT_EQ("  Checkbox[] Option1;\r\n", s.arrayDecls);
    // For an array the flag is set on the first element's row, here row 1, while row 2 stays
    // false.
    EXPECT_TRUE(s.controlTable[1].handled);
    EXPECT_FALSE(s.controlTable[2].handled);
    EXPECT_FALSE(s.controlTable[4].handled);
}

TEST(ControlArrays, HandlerReceivesTheElementsIndexAndTheAllocationCoversIt) {
    struct Case {
        std::vector<const char*> indexes;
        const char* allocation;
    };
    // The length is the highest index plus one, not the number of elements: 1, 2, 5 needs six
    // slots for three buttons. In 2, 0, 1 the highest comes first, so taking the last index would
    // give 2 and leave Command1[2] outside the array.
    const Case cases[] = {
        {{"1", "2", "5"}, "    Command1 = new Button[6];\r\n"},
        {{"1", "2", "3"}, "    Command1 = new Button[4];\r\n"},
        {{"2", "0", "1"}, "    Command1 = new Button[3];\r\n"},
        {{"0"}, "    Command1 = new Button[1];\r\n"},
    };
    for (const Case& c : cases) {
        ConversionState s;
        ResetFormState(s);
        AddRow(s, "Form", "Form", "Form");
        for (const char* k : c.indexes) AddRow(s, "Command1", "CommandButton", "Button", k);
        EmitProcedure(s, "Command1_Click");
        EXPECT_TRUE(SameText(ClickBranches("Command1", c.indexes), s.actionBody));
        EXPECT_EQ(c.allocation, s.arrayAllocs);
        EXPECT_EQ("  Button[] Command1;\r\n", s.arrayDecls);
    }
}

TEST(ControlArrays, ArrayWhoseNameStartsAnotherArraysNameKeepsItsOwnElements) {
    ConversionState s;
    ResetFormState(s);
    AddRow(s, "Form", "Form", "Form");
    for (const char* k : {"0", "1", "2"}) AddRow(s, "Command1", "CommandButton", "Button", k);
    for (const char* k : {"0", "1"}) AddRow(s, "Command10", "CommandButton", "Button", k);

    EmitProcedure(s, "Command1_Click");
    // Elements are collected by the exact array name; a test for the beginning would add the two
    // Command10 rows and make five branches.
    EXPECT_TRUE(SameText(ClickBranches("Command1", {"0", "1", "2"}), s.actionBody));
    EXPECT_EQ("    Command1 = new Button[3];\r\n", s.arrayAllocs);

    // Matched to Command1 (listed first), with the event part "0_Click":
    // the handler exists, no branch calls it, Command10 stays unhandled.
    EmitProcedure(s, "Command10_Click");
    EXPECT_EQ("0_Click", s.eventSuffix);
    EXPECT_EQ(std::string::npos, s.actionBody.find("Command10"));
    EXPECT_NE(std::string::npos, s.methodsCode.find("  public void Command10_Click(Object arg, int index){   \r\n"));
    EXPECT_EQ("    Command1 = new Button[3];\r\n", s.arrayAllocs);
    EXPECT_EQ("  Button[] Command1;\r\n", s.arrayDecls);
    EXPECT_FALSE(s.controlTable[4].handled);
}

TEST(ControlArrays, MenuArrayElementsAreDispatchedLikeButtons) {
    ConversionState s;
    ResetFormState(s);
    AddRow(s, "Form", "Form", "Form");
    AddRow(s, "mnuFile", "Menu", "Menu");
    for (const char* k : {"1", "2"}) AddRow(s, "mnuRecent", "MenuItem", "MenuItem", k);
    EmitProcedure(s, "mnuRecent_Click");
    EXPECT_TRUE(SameText(ClickBranches("mnuRecent", {"1", "2"}), s.actionBody));
    EXPECT_EQ("    mnuRecent = new MenuItem[3];\r\n", s.arrayAllocs);
    EXPECT_EQ("  MenuItem[] mnuRecent;\r\n", s.arrayDecls);
}

TEST(ControlArrays, TextBoxesOfBothKindsShareATextComponentArray) {
    ConversionState s;
    ResetFormState(s);
    AddRow(s, "Form", "Form", "Form");
    AddRow(s, "txtField", "TextBox", "TextField", "0");
    AddRow(s, "txtField", "TextBox", "TextArea", "1");
    EmitProcedure(s, "txtField_Change");
    // TextField and TextArea are different AWT classes, and an array of either could not hold the
    // other. TextComponent is the superclass they share.
    EXPECT_EQ("    txtField = new TextComponent[2];\r\n", s.arrayAllocs);
    EXPECT_EQ("  TextComponent[] txtField;\r\n", s.arrayDecls);
}

// The table keeps the VB name, so the procedure finds its control and the
// handler keeps the VB procedure's name; the Java code names the member.
TEST(TakenNames, ProceduresFindTheirControlsAndKeepTheirNames) {
    ConversionState s;
    ResetFormState(s);
    AddRow(s, "Form", "Form", "Form");
    AddRow(s, "new", "MenuItem", "MenuItem");
    for (const char* k : {"0", "1"}) AddRow(s, "class", "CommandButton", "Button", k);
    // Looking up the Java member name would also find this procedure, since new_ occurs in
    // new_Click, but the cut would then leave Click in place of _Click.
    EmitProcedure(s, "new_Click");
    EmitProcedure(s, "class_Click");
    EXPECT_TRUE(SameText(CrLfLines({"  public void new_Click(Object arg){   ", "  }", "",
                                    "  public void class_Click(Object arg, int index){   ", "  }", ""}),
                         s.methodsCode));
    // The underscore goes to the members alone, as new_Click and class_Click are legal Java names
    // already. Both procedures feed one chain, so the first class_ branch continues with else
    // after the branch of new_.
    EXPECT_TRUE(SameText("    if (evt.target ==new_) {\r\n        new_Click(arg);\r\n    }"
                         " else if (evt.target ==class_[0]) {\r\n        class_Click(arg,0);\r\n    }"
                         " else if (evt.target ==class_[1]) {\r\n        class_Click(arg,1);\r\n    }",
                         s.actionBody));
    EXPECT_EQ("    class_ = new Button[2];\r\n", s.arrayAllocs);
    EXPECT_EQ("  Button[] class_;\r\n", s.arrayDecls);
    EXPECT_TRUE(s.controlTable[1].handled);
    EXPECT_TRUE(s.controlTable[2].handled);
}

}  // namespace
}  // namespace tarnwick
