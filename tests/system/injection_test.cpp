// Nothing from a form file runs as code: for every value that reaches a
// generated class (the table of written values), a form carrying code in
// that value either fails or gives a class that is well-formed Java with the
// code nowhere outside literals and comments; and the two injections once
// found by hand, compiled by javac, run nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "driver/class_template.h"
#include "driver/form_conversion.h"
#include "emit/written_values.h"
#include "fuzz/java_lexical.h"
#include "platform/display.h"
#include "platform/memory_file_system.h"
#include "reader/conversion_failure.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

// A form holding one control block of the given type with these lines, then
// the procedure lines.
std::string FormWith(const std::string& type, const std::string& name, const std::string& lines,
                     const std::string& code = "") {
    // The name, lines and code go in raw, with nothing quoted or escaped, so a probe can break out
    // of its Begin line or property line. The control's block is closed by its own End before the
    // form's End, and the code comes after the Attribute line, outside both blocks.
    return "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"F\"\r\n   ClientHeight = 3000\r\n"
           "   ClientWidth = 4000\r\n   Begin VB." +
           type + " " + name + "\r\n" + lines + "   End\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n" + code;
}

// The value is copied as it stands, so a string value must bring its own quotes, while a number
// such as 5 goes in bare.
std::string Line(const std::string& property, const std::string& value) {
    return "      " + property + " = " + value + "\r\n";
}

// The expectation is exact both ways: a probe marked false fails the test if its form converts,
// and one marked true fails it if the form is refused.
struct Probe {
    std::string form;
    bool converts;  // the value is data that the class may hold
};

// One or more probes for each row of the table, each carrying the word evil
// as code.
const std::multimap<std::string, Probe>& Probes() {
    static const std::multimap<std::string, Probe> probes = {
        {"form name (Begin line of the form)", {"Begin VB.Form Form1 { static { evil(); } }\r\nEnd\r\n", false}},
        {"control name (Begin line)", {FormWith("CommandButton", "B = null; { evil(); } Button C", ""), false}},
        {"control name (Begin line)", {FormWith("Timer", "T1(); evil(); //", Line("Interval", "5")), false}},
        {"procedure name (Sub line)",
         {FormWith("CommandButton", "Command1", "", "Private Sub Command1_Click(){ evil(); } void x()\r\nEnd Sub\r\n"),
          true}},
        {"procedure name (Sub line)",
         {FormWith("CommandButton", "Command1", "", "Private Sub Command1_Click{ evil(); } void x()\r\nEnd Sub\r\n"),
          false}},
        {"Caption", {FormWith("CommandButton", "Command1", Line("Caption", "\"a\"\"); evil(); (\"\"\"")), true}},
        {"Caption", {FormWith("Label", "Label1", Line("Caption", "\"a\\\"); evil(); (\\\"\"")), true}},
        {"Caption", {FormWith("Menu", "mnuFile", Line("Caption", "\"\\u0022); evil(); (\\u0022\"")), true}},
        {"Text", {FormWith("TextBox", "Text1", Line("Text", "\"\"\"); evil(); (\"\"\"")), true}},
        {"PasswordChar", {FormWith("TextBox", "Text1", Line("PasswordChar", "\"'); evil(); ('\"")), true}},
        {"Left, Top, Width, Height, ClientWidth, ClientHeight",
         {FormWith("CommandButton", "Command1", Line("Left", "5); evil(); (5")), false}},
        {"X1, Y1, X2, Y2", {FormWith("Line", "Line1", Line("X1", "1, evil(), 2")), false}},
        {"Max, Min, Value, LargeChange", {FormWith("HScrollBar", "H1", Line("Max", "5); evil(); (5")), true}},
        {"Max, Min, Value, LargeChange", {FormWith("VScrollBar", "V1", Line("Value", "evil()")), false}},
        {"Interval",
         {FormWith("Timer", "Timer1", Line("Interval", "5); new java.io.File(\"x\").delete(); evil(); T.sleep(1")),
          true}},
        {"Index", {FormWith("Label", "Label1", Line("Index", "1]; evil(); int[] x = {1")), false}},
        {"Index", {FormWith("CommandButton", "Command1", Line("Index", "1); evil(")), false}},
        {"size, FontSize", {FormWith("CommandButton", "Command1", Line("FontSize", "8)); evil(")), false}},
        {"ForeColor, BackColor, FillColor, BorderColor",
         {FormWith("Shape", "Shape1", Line("FillColor", "&H00FF&); evil(); (")), true}},
        {"name, FontName",
         {FormWith("CommandButton", "Command1", Line("FontName", "\"Arial\"\", evil(), \"\"")), true}},
        {"weight, italic, FontBold, FontItalic",
         {FormWith("CommandButton", "Command1", Line("FontBold", "True); evil(")), true}},
        {"Shape", {FormWith("Shape", "Shape1", Line("Shape", "3  'Circle); evil(")), true}},
        {"Alignment", {FormWith("Label", "Label1", Line("Alignment", ")); evil(")), true}},
        {"MultiLine", {FormWith("TextBox", "Text1", Line("MultiLine", "True); evil(")), true}},
        {"procedure lines",
         {FormWith("CommandButton", "Command1", "",
                   "Private Sub Command1_Click()\r\n    ' \\u000a evil(); \\\\\\u000d evil();\r\nEnd Sub\r\n"),
          true}},
        {"text, caption, list item and Show statements",
         {FormWith("TextBox", "Text1", "",
                   "Private Sub Form_Load()\r\n    Text1.Text = s); evil(); (s\r\n    List1.AddItem \"\" + "
                   "evil() + \"\")\r\n    Label1.Caption = x /* */ evil() //\r\n    Text1.Text = \"\\\"); evil(); "
                   "(\\\"\"\r\n    Form2; evil(); x.Show\r\nEnd Sub\r\n"),
          true}},
    };
    return probes;
}

// The class text of form, or nothing when the conversion fails.
std::optional<std::string> Converted(const std::string& form, bool applet) {
    MemoryFileSystem files("/data");
    files.AddFile("/data/Form1.frm", form);
    // A fresh state for each conversion keeps one probe's form from leaking into the next.
    ConversionState s;
    s.optApplet = applet;
    s.optTranslateCode = true;
    s.optEmbedVbCode = true;
    // Only a ConversionFailure from ReadForm counts as a refusal. Any other exception, or one
    // thrown by ClassFileText below, leaves this function and fails the test instead of passing
    // for a refused form.
    try {
        ReadForm(s, "/data/Form1.frm", FixedDisplay(), files);
    } catch (const ConversionFailure&) {
        return std::nullopt;
    }
    // The date and time are fixed, so they add no difference between runs.
    return ClassFileText(s, "Monday, January 1, 2024", "12:00:00");
}

TEST(WrittenValues, EveryValueThatReachesTheClassStaysData) {
    for (const WrittenValue& row : kWrittenValues) {
        // A row without probes gives two equal iterators: the check below reports it, and the
        // inner loop then has nothing to run.
        const auto [first, last] = Probes().equal_range(std::string(row.source));
        EXPECT_NE(first, last) << "no probe for " << row.source;
        for (auto it = first; it != last; ++it) {
            for (bool applet : {true, false}) {
                const std::optional<std::string> text = Converted(it->second.form, applet);
                // This comes before the skip, so that a form refused against expectation is
                // reported and not passed over.
                EXPECT_EQ(it->second.converts, text.has_value()) << row.source << ": " << it->second.form;
                if (!text) continue;
                // Neither check replaces the other. Text such as f("a"); evil(); (""); has
                // balanced brackets and closed literals, so it takes the search for evil outside
                // literals and comments to find the call.
                EXPECT_EQ("", fuzz::JavaLexicalProblem(*text)) << row.source;
                EXPECT_EQ(std::string::npos, fuzz::CodeOnly(*text).find("evil")) << row.source << "\n" << *text;
            }
        }
    }
    // The reverse direction: a probe whose key matches no row is never picked by the loop above,
    // so a misspelt or outdated key would otherwise go unnoticed.
    for (const auto& [source, probe] : Probes()) {
        bool listed = false;
        for (const WrittenValue& row : kWrittenValues) listed = listed || row.source == source;
        EXPECT_TRUE(listed) << source << " is no row of the table";
    }
}

// The shell's exit status is 0 only when it finds javac. Elsewhere the compile step is skipped and
// the text checks still run.
bool HaveJavac() { return std::system("command -v javac > /dev/null 2>&1") == 0; }

// The two injections once tried by hand: a timer interval and a name.
TEST(WrittenValues, TheInjectionsOnceFoundRunNothing) {
    // The tail Timer1.sleep(1 is there to use up the closing bracket written after the value.
    // Copied whole, the value would give Timer1.sleep( 5); then the delete, then Timer1.sleep(1);
    // which is all valid Java. The test expects just the 5 to remain.
    const std::string interval = FormWith(
        "Timer", "Timer1", Line("Interval", "5); new java.io.File(\"victim.txt\").delete(); Timer1.sleep(1"));
    // Placed whole in a field declaration, this name would end the field, add a static block that
    // runs when the class is initialised, and start a second field x to take up whatever follows.
    const std::string name =
        FormWith("Timer", "Timer1 = null; static { new java.io.File(\"victim.txt\").delete(); } Thread x",
                 Line("Interval", "5"));
    for (bool applet : {true, false}) {
        EXPECT_FALSE(Converted(name, applet).has_value());
        const std::optional<std::string> text = Converted(interval, applet);
        // This must be an ASSERT, since the lines below dereference text.
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(std::string::npos, text->find("Timer1.sleep( 5);\r\n"));
        EXPECT_EQ(std::string::npos, text->find("victim"));
        if (!HaveJavac()) continue;
        // Declared inside the loop, so each applet setting compiles in a TempDir of its own.
        test::TempDir dir;
        test::WriteFileBytes(dir.file("Form1.java"), *text);
        const std::string command = "javac -encoding UTF-8 -nowarn -Xlint:none -d '" + dir.path() + "' '" +
                                    dir.file("Form1.java") + "' > '" + dir.file("javac.log") + "' 2>&1";
        EXPECT_EQ(0, std::system(command.c_str())) << test::ReadFileBytes(dir.file("javac.log"));
        // A string literal used by compiled code is kept as readable bytes in the class file, so
        // victim would show up here if the payload had been compiled. Comments do not reach the
        // class file.
        EXPECT_EQ(std::string::npos, test::ReadFileBytes(dir.file("Form1.class")).find("victim"));
    }
    // Converted drops the failure's message, so the form is read again here to check what the user
    // is told.
    MemoryFileSystem files("/data");
    files.AddFile("/data/Form1.frm", name);
    ConversionState s;
    try {
        ReadForm(s, "/data/Form1.frm", FixedDisplay(), files);
        // Without this line a conversion that succeeded would skip the handler and pass the test
        // unchecked.
        FAIL() << "no failure";
    } catch (const ConversionFailure& failure) {
        // Position 0 means that the message opens with this text. The quoted name runs on past its
        // first space, which shows that the rest of the Begin line was taken as the name and not
        // cut to Timer1.
        EXPECT_EQ(0u, std::string(failure.what()).find("the control name \"Timer1 = null; static {")) << failure.what();
        EXPECT_NE(std::string::npos, std::string(failure.what()).find("is not a name")) << failure.what();
    }
}

}  // namespace
}  // namespace tarnwick
