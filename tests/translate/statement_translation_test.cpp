// The four statement translations: what each appends to translatedCode (and,
// for an applet's Show, to fieldDecls) for one line of a procedure.
#include <gtest/gtest.h>

#include <string>

#include "platform/disk_file_system.h"
#include "driver/form_conversion.h"
#include "platform/display.h"
#include "reader/conversion_state.h"
#include "reader/form_line.h"
#include "reader/form_line_reader.h"
#include "support/test_support.h"
#include "translate/statement_translation.h"

namespace tarnwick {
namespace {

using test::CrLfLines;
using test::SameText;

const std::string kLabelDecl = "  Label Label1 = new Label( \"x\", Label.LEFT );\r\n";

// No reader runs before the translators here, so the state is filled by hand, after the reset so
// that it cannot undo the values. fieldDecls takes the place of the declarations that earlier
// lines of a form would have produced.
ConversionState StateFor(bool applet, bool translate, const std::string& fieldDecls = "") {
    ConversionState s;
    ResetFormState(s);
    s.quote = "\"";
    s.optApplet = applet;
    s.optTranslateCode = translate;
    s.fieldDecls = fieldDecls;
    return s;
}

// Each line is given as it stands in the form file, indented by four blanks.
struct AssignmentCase {
    const char* line;
    // Given to the state before the call and expected unchanged after it: an assignment declares
    // nothing.
    std::string fieldDecls;
    std::string translated;
};

class AssignmentTranslation : public ::testing::TestWithParam<AssignmentCase> {};

TEST_P(AssignmentTranslation, AppendsTheStatementInBothVariants) {
    const AssignmentCase& c = GetParam();
    // All four pairs of options must give the same text. With translation off the statements are
    // still collected; the option decides later whether a handler prints them.
    for (bool applet : {true, false}) {
        for (bool translate : {true, false}) {
            ConversionState s = StateFor(applet, translate, c.fieldDecls);
            TranslateStatements(s, MakeFormLine(c.line));
            EXPECT_TRUE(SameText(c.translated, s.translatedCode)) << c.line << " applet=" << applet;
            EXPECT_EQ(c.fieldDecls, s.fieldDecls) << c.line;
        }
    }
}

// The text after the first = is copied with its leading blank, so Text1.Text = s gives setText( s)
// and text1.text=s gives setText(s). In the line with two properties both tests match, but each
// cuts at the first dot and the first =, so the target is Text1 both times. Text1 is not declared
// as a Label, therefore the caption test writes setLabel for it.
INSTANTIATE_TEST_SUITE_P(
    Lines, AssignmentTranslation,
    ::testing::Values(
        AssignmentCase{"    Text1.Text = s", "", "\r\n        Text1.setText( s);"},
        AssignmentCase{"    Text1.Text = Text2.Text", "", "\r\n        Text1.setText( Text2.Text);"},
        AssignmentCase{"    text1.text=s", "", "\r\n        text1.setText(s);"},
        AssignmentCase{"    Label1.Caption = s", kLabelDecl, "\r\n        Label1.setText( s);"},
        AssignmentCase{"    Command1.Caption = s", kLabelDecl, "\r\n        Command1.setLabel( s);"},
        AssignmentCase{"    Command1.Caption = \"Stop\"", "", "\r\n        Command1.setLabel( \"Stop\");"},
        // Matched by both assignment tests: each translates it.
        AssignmentCase{"    Text1.Text = Label1.Caption = x", kLabelDecl,
                       "\r\n        Text1.setText( Label1.Caption = x);\r\n        Text1.setLabel( Label1.Caption = x);"},
        AssignmentCase{"    List1.AddItem s", "", "\r\n        List1.addItem( s);"},
        AssignmentCase{"    List1.AddItem s, 0", "", "\r\n        List1.addItem( s, 0);"},
        AssignmentCase{"    Combo1.AddItem \"a\" & i", "", "\r\n        Combo1.addItem( \"a\" & i);"},
        // No "." before the first "=", or ".AddItem" in other capitals:
        // the target cannot be cut and nothing is translated.
        AssignmentCase{"    If x = 1 Then Text1.Text = s", "", ""},
        AssignmentCase{"    If x = 1 Then Label1.Caption = s", kLabelDecl, ""},
        AssignmentCase{"    List1.additem s", "", ""},
        AssignmentCase{"    LIST1.ADDITEM s", "", ""},
        AssignmentCase{"    x = 1", "", ""},
        AssignmentCase{"    Caption = s", "", ""},
        // Parentheses, quotes and comment marks inside literals are text.
        AssignmentCase{"    Text1.Text = \"(\" & Mid(s, 2) & \"http://x/*\"", "",
                       "\r\n        Text1.setText( \"(\" & Mid(s, 2) & \"http://x/*\");"},
        AssignmentCase{"    Text1.Text = \"say \"\"hi\"\"\"", "", "\r\n        Text1.setText( \"say \"\"hi\"\"\");"},
        AssignmentCase{"    Text1.Text = a[f(1)] & \"]\"", "", "\r\n        Text1.setText( a[f(1)] & \"]\");"},
        AssignmentCase{"    List1.AddItem \"'\" & s", "", "\r\n        List1.addItem( \"'\" & s);"},
        // An object whose name Java or the class takes is written under its
        // member name, blanks and all.
        AssignmentCase{"    new.Text = s", "", "\r\n        new_.setText( s);"},
        AssignmentCase{"    Label.Caption = s", "  Label Label_ = new Label( \"x\", Label.LEFT );\r\n",
                       "\r\n        Label_.setText( s);"},
        AssignmentCase{"    class .Caption = s", "", "\r\n        class_ .setLabel( s);"},
        AssignmentCase{"    d.AddItem s", "", "\r\n        d_.addItem( s);"}));

// A line whose object name is no name, or whose copied text would reach
// beyond the Java statement, translates into nothing.
INSTANTIATE_TEST_SUITE_P(
    NothingBeyondTheStatement, AssignmentTranslation,
    ::testing::Values(
        AssignmentCase{"    If Text1.Text = s Then Beep", "", ""},
        AssignmentCase{"    Text 1.Text = s", "", ""},
        AssignmentCase{"    List1(0).AddItem s", "", ""},
        AssignmentCase{"    Text1.Text = \"\"); Runtime.getRuntime().exec(\"x\"); (\"\"", "", ""},
        AssignmentCase{"    Text1.Text = s) + (t", "", ""},
        AssignmentCase{"    Text1.Text = f(s", "", ""},
        AssignmentCase{"    Text1.Text = Str(HScroll1.V[lue)", "", ""},
        AssignmentCase{"    Text1.Text = a(1]", "", ""},
        AssignmentCase{"    Text1.Text = \"open", "", ""},
        AssignmentCase{"    Text1.Text = \"a\\\" + b", "", ""},
        AssignmentCase{"    Text1.Text = x ' a note", "", ""},
        AssignmentCase{"    Text1.Text = a /* b", "", ""},
        AssignmentCase{"    Text1.Text = a // b", "", ""},
        AssignmentCase{"    Text1.Text = \"\\u0022\"", "", ""},
        AssignmentCase{"    Label1.Caption = x } class y {", kLabelDecl, ""},
        AssignmentCase{"    List1.AddItem s); evil(", "", ""},
        AssignmentCase{"    List1.AddItem \"a;b\"", "", ""},
        // The next line continues the statement: its text here is cut short.
        AssignmentCase{"    Text1.Text = \"a\" & _", "", ""},
        AssignmentCase{"    Label1.Caption = \"a\" &\t_", kLabelDecl, ""},
        AssignmentCase{"    List1.AddItem \"a\" & _", "", ""},
        AssignmentCase{"    Form2.Show _", "", ""},
        AssignmentCase{"    Text1.Text = a_", "", "\r\n        Text1.setText( a_);"},
        // Me is the form whose code this is: no other form to show.
        AssignmentCase{"    Me.Show", "", ""},
        AssignmentCase{"    me.show vbModal", "", ""},
        // Other methods whose names begin with Show.
        AssignmentCase{"    CommonDialog1.ShowOpen", "", ""},
        AssignmentCase{"    dlg.Show_Now", "", ""},
        AssignmentCase{"    dlg.Sh owSave", "", ""},
        // The form itself is no member of its class.
        AssignmentCase{"    Me.Caption = \"About\"", "", ""},
        AssignmentCase{"    ME.Text = s", "", ""},
        AssignmentCase{"    me.AddItem s", "", ""}));

TEST(ShowTranslation, ApplicationDeclaresALocalInstance) {
    // The text starts with a blank, not a line break, so it goes on the line where the text
    // collected before it ends.
    const std::string expected = " Form2 Form2Instance = new Form2();" + CrLfLines({
                                     "",
                                     "    Form2Instance.show();",
                                     "    // For Dialog comment previous line and try the following",
                                     "    // Form2 Form2Instance = new Form2(f, \"test\", true);",
                                     "    // where f is a frame, maybe \"this\"",
                                 });
    // In an application the instance is a local variable, so fieldDecls stays empty whichever way
    // the translate option is set.
    for (bool translate : {true, false}) {
        ConversionState s = StateFor(false, translate);
        TranslateStatements(s, MakeFormLine("    Form2.Show"));
        EXPECT_TRUE(SameText(expected, s.translatedCode));
        EXPECT_EQ("", s.fieldDecls);
    }
}

TEST(ShowTranslation, AppletShowsThePageAndDeclaresTheUrlOnlyWhenTranslating) {
    // The URL constructor throws MalformedURLException, which is a checked exception, so the
    // generated statements need the try block and the catch to compile. The assignment has no type
    // in front of Form2 because it fills a member declared in fieldDecls.
    const std::string expected = "try { " + CrLfLines({
                                     "",
                                     "           Form2  = new URL(getDocumentBase(), \"Form2.htm\");",
                                     "           this.getAppletContext().showDocument(Form2);",
                                     "        }",
                                 }) +
                                 "        catch (MalformedURLException e)  {e.printStackTrace();}";
    ConversionState on = StateFor(true, true);
    TranslateStatements(on, MakeFormLine("    Form2.Show"));
    EXPECT_TRUE(SameText(expected, on.translatedCode));
    EXPECT_EQ("  URL Form2;\r\n", on.fieldDecls);

    // Without translation the statements are never printed, so the member
    // would only break the class ("URL If Confi;" from a line of a comment).
    ConversionState off = StateFor(true, false);
    TranslateStatements(off, MakeFormLine("    Form2.Show"));
    // The collected text is the same as with the option on; the declaration alone depends on it.
    EXPECT_TRUE(SameText(expected, off.translatedCode));
    EXPECT_EQ("", off.fieldDecls);
}

TEST(ShowTranslation, FormNameIsCutAtThePositionCountedWithoutBlanks) {
    struct Case {
        const char* line;
        const char* name;
    };
    const Case cases[] = {
        {"    Form2.Show", "Form2"},
        {"    Form2.Show 1", "Form2"},
        {"    frmAbout.show vbModal", "frmAbout"},
        {"    Form2 .Show", "Form2"},
        // Cut off or empty: no name, so nothing is translated.
        {"    Load Form2: Form2.Show", nullptr},
        {"    If a Then Form2.Show", nullptr},
        {"    .Show", nullptr},
        {"    Form2(\"x\"); evil().Show", nullptr},
    };
    for (const Case& c : cases) {
        ConversionState s = StateFor(true, true);
        // Called directly instead of through TranslateStatements, so the other translations add
        // nothing to the texts compared below.
        TranslateShow(s, MakeFormLine(c.line));
        ConversionState app = StateFor(false, true);
        TranslateShow(app, MakeFormLine(c.line));
        if (!c.name) {
            // The texts are joined so that one comparison shows that neither variant wrote
            // anything. The rest of the loop builds strings from the name and must be skipped, as
            // a null pointer cannot become a std::string.
            EXPECT_EQ("", s.fieldDecls + s.translatedCode + app.translatedCode) << c.line;
            continue;
        }
        EXPECT_EQ(std::string("  URL ") + c.name + ";\r\n", s.fieldDecls) << c.line;
        EXPECT_EQ(0u, app.translatedCode.find(std::string(" ") + c.name + " " + c.name + "Instance = new "))
            << c.line;
    }
}

// A form's class (and page) and this class's URL member follow the name
// rules of classes and members; the local instance keeps the VB name.
TEST(ShowTranslation, TakenFormNameShowsItsClassAndPage) {
    ConversionState app = StateFor(false, true);
    // package is a Java keyword, so the class is written package_, while packageInstance needs no
    // change because the added word makes it a legal name.
    TranslateShow(app, MakeFormLine("    package.Show"));
    EXPECT_TRUE(SameText(" package_ packageInstance = new package_();" +
                             CrLfLines({"", "    packageInstance.show();",
                                        "    // For Dialog comment previous line and try the following",
                                        "    // package_ packageInstance = new package_(f, \"test\", true);",
                                        "    // where f is a frame, maybe \"this\""}),
                         app.translatedCode));

    // Members and classes have separate sets of taken names, so the two can differ for one form. d
    // is taken as a member but not as a class, Menu as a class but not as a member, and System as
    // both. The page follows the class name, the variable the member name.
    const struct {
        const char* line;
        const char* member;
        const char* page;
    } applets[] = {
        {"    d.Show", "d_", "d.htm"},
        {"    System.Show", "System_", "System_.htm"},
        {"    Menu.Show", "Menu", "Menu_.htm"},
    };
    for (const auto& c : applets) {
        ConversionState s = StateFor(true, true);
        TranslateShow(s, MakeFormLine(c.line));
        const std::string member = c.member;
        // The member name occurs in the assignment and in showDocument, and has to agree with the
        // declaration checked next, or the Java would use an undeclared variable.
        EXPECT_EQ(0u, s.translatedCode.find("try { \r\n           " + member + "  = new URL(getDocumentBase(), \"" +
                                            c.page + "\");\r\n           this.getAppletContext().showDocument(" +
                                            member + ");"))
            << c.line;
        EXPECT_EQ("  URL " + member + ";\r\n", s.fieldDecls) << c.line;
    }
}

TEST(ShowTranslation, EveryShowAddsItsOwnStatementsAfterEarlierOnes) {
    ConversionState s = StateFor(true, true);
    for (const char* line : {"    Text1.Text = s", "    Form2.Show", "    Form2.Show"}) {
        TranslateStatements(s, MakeFormLine(line));
    }
    // Two Shows of the same form share one URL member, since Java rejects a second field with the
    // same name, while their try blocks are both kept.
    EXPECT_EQ("  URL Form2;\r\n", s.fieldDecls);
    // No line break is put between the translations: the try block begins right after the
    // semicolon, and the second one right after the closing brace of the first catch.
    EXPECT_EQ(0u, s.translatedCode.find("\r\n        Text1.setText( s);try { \r\n"));
    EXPECT_NE(std::string::npos, s.translatedCode.find("{e.printStackTrace();}try { \r\n"));

    ConversionState app = StateFor(false, true);
    for (const char* line : {"    Text1.Text = s", "    Form2.Show"}) {
        TranslateStatements(app, MakeFormLine(line));
    }
    EXPECT_EQ(0u, app.translatedCode.find("\r\n        Text1.setText( s); Form2 Form2Instance = new Form2();\r\n"));
}

// A translation that cannot cut its target must not stop the form, whatever
// the options: the translations run on every line.
TEST(StatementTranslationInAForm, UncuttableLineLeavesTheFormConverting) {
    test::TempDir dir;
    // The two If lines have their dot after the first =, and the second also has .additem in small
    // letters, so neither can be cut. The plain assignment after them shows that reading went on.
    const std::string form = CrLfLines({
        "VERSION 5.00",
        "Begin VB.Form Form1 ",
        "   Caption         =   \"One\"",
        "   ClientHeight    =   3000",
        "   ClientWidth     =   4000",
        "End",
        "Attribute VB_Name = \"Form1\"",
        "Private Sub Form_Click()",
        "    If x = 1 Then Text1.Text = s",
        "    If x = 1 Then List1.additem s",
        "    Text1.Text = s",
        "End Sub",
    });
    test::WriteFileBytes(dir.file("Form1.frm"), form);
    FixedDisplay display;
    for (bool translate : {true, false}) {
        ConversionState s;
        s.optApplet = true;
        s.optTranslateCode = translate;
        ReadForm(s, dir.file("Form1.frm"), display, DiskFileSystem());
        // With translation on, the handler holds the one statement that could be cut and closes
        // with six blanks. With it off, the same text was collected but the handler is printed
        // empty.
        const std::string method = translate ? CrLfLines({"  public void Form_Click(Object arg){   ", "    ",
                                                          "        Text1.setText( s);", "      }", ""})
                                             : CrLfLines({"  public void Form_Click(Object arg){   ", "  }", ""});
        EXPECT_TRUE(SameText(method, s.methodsCode));
    }
}

// translatedCode is emptied only when a handler is emitted, so a statement
// of a Function (which has no handler) lands in the next handler.
TEST(StatementTranslationInAForm, StatementsOutsideProceduresGoToTheNextHandler) {
    test::TempDir dir;
    // Form_Load is emitted before the Function is reached, so it stays without statements. The
    // assignment in Twice is collected, End Function emits nothing, and the text waits until the
    // End Sub of Form_Click.
    test::WriteFileBytes(dir.file("Form1.frm"), CrLfLines({
                                                    "Begin VB.Form Form1 ",
                                                    "End",
                                                    "Private Sub Form_Load()",
                                                    "End Sub",
                                                    "Private Function Twice(x)",
                                                    "    Text1.Text = x",
                                                    "End Function",
                                                    "Private Sub Form_Click()",
                                                    "End Sub",
                                                }));
    ConversionState s;
    s.optApplet = false;
    // The option has to be on for the carried statement to show: with it off, the handler would
    // come out empty and the text be cleared.
    s.optTranslateCode = true;
    FixedDisplay display;
    ReadForm(s, dir.file("Form1.frm"), display, DiskFileSystem());
    // Form_Load still has the line of blanks and the six-blank brace, as translation is on and
    // nothing was collected for it.
    EXPECT_TRUE(SameText(CrLfLines({"  public void Form_Load(){   ", "    ", "      }", "",
                                    "  public void Form_Click(Object arg){   ", "    ", "        Text1.setText( x);",
                                    "      }", ""}),
                         s.methodsCode));
}

}  // namespace
}  // namespace tarnwick
