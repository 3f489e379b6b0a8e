// Hostile and broken input, one table row per kind: what a whole run makes of
// it (a clean conversion, or a failure in the form's or the run's box), that
// the run goes on with the next form, and that no file that existed before the
// run is lost or truncated unless the run replaces it by design.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "driver/project_run.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/disk_file_system.h"
#include "platform/host.h"
#include "reader/conversion_state.h"
#include "text/decoding.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// The box title tells how far a failure reaches: a fault in one form is expected under this title
// and the run goes on, while a refused destination is expected under the next one and ends the run
// as Failed.
constexpr const char* kFormBox = "Visual Basic to java";
constexpr const char* kRunBox = "Tarnwick";

// The end also follows the last line, so results can be joined directly with + and the next piece
// starts on a line of its own.
std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const auto& line : lines) text += line + end;
    return text;
}

// A designer-style control block at the first level.
std::string ButtonBlock(const std::string& name, const std::string& extra = "") {
    // The extra text lands after the block's own properties and before End. An extra "Width = abc"
    // therefore comes second, after the valid Width of 975, and extra must bring its own
    // indentation and line end.
    return Lines({"   Begin VB.CommandButton " + name + " ", "      Caption         =   \"" + name + "\"",
                  "      Height          =   375", "      Left            =   120", "      TabIndex        =   0",
                  "      Top             =   120", "      Width           =   975"}) +
           extra + Lines({"   End"});
}

// A small form: its own block with a caption and size, the given controls and
// code after the attribute line.
std::string FormText(const std::string& name, const std::string& controls, const std::string& code = "",
                     const std::string& caption = "A form") {
    // The name is written twice, in the Begin line and in the VB_Name attribute. The controls go
    // in before the form's End, so they must be whole blocks ending in a line end.
    return Lines({"VERSION 5.00", "Begin VB.Form " + name + " ", "   Caption         =   \"" + caption + "\"",
                  "   ClientHeight    =   3000", "   ClientWidth     =   4000"}) +
           controls + Lines({"End", "Attribute VB_Name = \"" + name + "\""}) + code;
}

// The body counts as one line and gets its line end here, so callers pass it indented but without
// one.
std::string ClickProcedure(const std::string& control, const std::string& body = "    x = 1") {
    return Lines({"Private Sub " + control + "_Click()", body, "End Sub"});
}

// The form that ends most cases, to show that the run went on.
std::string GoodForm() {
    return FormText("Good", ButtonBlock("Command1"),
                    ClickProcedure("Command1", "    Command1.Caption = \"pressed\""));
}

// Matches don't overlap, because the search resumes behind the whole part: "aa" is counted twice
// in "aaaa". The part must not be empty, or the position would never move on.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The title must match exactly, the text only has to contain textPart, so a case can name the
// offending value without fixing the whole wording.
struct Failure {
    std::string title;
    std::string textPart;
};

// The defaults describe a run that completes without a failure box into a writable folder, so a
// case sets only what differs from that.
struct Scenario {
    // Files under forms/ (name, bytes), in the order the project lists them
    // unless projectPaths says otherwise (paths relative to forms/).
    std::vector<std::pair<std::string, std::string>> forms;
    // Once this holds anything it replaces the list made from forms: a form not named here is
    // still written to disk but isn't part of the project.
    std::vector<std::string> projectPaths;
    std::vector<std::string> folders;  // made under forms/
    std::string destination = "out";   // under the case's folder
    // A plain file is then written at the destination path, and neither the usual bystander files
    // nor oldOutputs are laid down.
    bool destinationIsFile = false;
    // The folder gets mode 0555 for the run, which is made as a user other than root, since root
    // may write regardless of the mode.
    bool unwritableDestination = false;
    // Forms whose old class and page lie in the destination before the run.
    std::vector<std::string> oldOutputs;
    // Expected: forms converted (in run order), failure boxes in order, result.
    std::vector<std::string> converted;
    // The number and order of these must equal the failure boxes of the run, so two forms failing
    // alike need two equal entries.
    std::vector<Failure> failures;
    RunResult result = RunResult::Complete;
    // Overwrite questions; by default one when a converted form replaces an
    // old class file, else none.
    int questions = -1;
    // Called last and only after a completed run, when the general checks have already established
    // that each converted form has its class file.
    std::function<void(const std::string& destination)> check;
};

// A case holds a function instead of a finished Scenario, so the ten-megabyte texts and the forty
// thousand controls are built when that case runs, not when the suite is registered.
struct Case {
    const char* name;
    std::function<Scenario()> make;
};

// GoogleTest finds this overload by argument lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Deterministic bytes of every value, NUL included.
std::string GarbageBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // The fixed seed makes every run see the same bytes, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, which the generator relies on.
    unsigned state = 12345;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        // Bits 16 to 23 are taken because the low bits of such a generator repeat after short
        // periods. The first state is 0xD3DC167E, so the first byte is 0xDC.
        b = static_cast<char>(state >> 16);
    }
    return bytes;
}

// All frames are opened first and closed in reverse order around one button. Nested(2) gives
// Frame1 indented by 3, Frame2 by 6, the button Deepest by 9, then End at 6 and End at 3.
std::string Nested(int depth) {
    std::string text;
    for (int level = 1; level <= depth; ++level) {
        std::string pad(static_cast<std::size_t>(3 * level), ' ');
        text += pad + "Begin VB.Frame Frame" + std::to_string(level) + " \r\n" + pad + "   Caption = \"F" +
                std::to_string(level) + "\"\r\n" + pad + "   Height = 2000\r\n" + pad + "   Left = 15\r\n" + pad +
                "   Top = 15\r\n" + pad + "   Width = 3000\r\n";
    }
    std::string pad(static_cast<std::size_t>(3 * (depth + 1)), ' ');
    text += pad + "Begin VB.CommandButton Deepest \r\n" + pad + "   Caption = \"deep\"\r\n" + pad + "End\r\n";
    for (int level = depth; level >= 1; --level) text += std::string(static_cast<std::size_t>(3 * level), ' ') + "End\r\n";
    return text;
}

// Every form's class with its own name written as "NAME".
std::string WithoutName(std::string text, const std::string& name) {
    // Classes generated from forms that differ only in name can then be compared as whole texts.
    // The position moves 4 on, past the inserted "NAME", so replaced text isn't searched again.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
        text.replace(at, name.size(), "NAME");
        at += 4;
    }
    return text;
}

// Built on the first call, when the suite is instantiated, and returned by reference afterwards.
// Building it stays cheap because the entries hold only names and functions.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"EmptyFile",
         [] {
             Scenario s;
             s.forms = {{"empty.frm", ""}, {"good.frm", GoodForm()}};
             s.failures = {{kFormBox, "no form block"}};
             s.converted = {"Good"};
             return s;
         }},
        {"BinaryGarbageAndNulBytes",
         [] {
             Scenario s;
             // Texts with a NUL inside need an explicit length, since a string made from a plain
             // literal stops at the first NUL. The caption is 3 + 1 + 4 = 8 characters long.
             std::string nulCaption = FormText("Nul", ButtonBlock("Command1"),
                                               Lines({"Private Sub Command1_Click()", std::string("    s = \"a\0b\"", 14),
                                                      "End Sub"}),
                                               std::string("cap\0tion", 8));
             // The bytes e4 and f6 are ä and ö in Latin-1 and, standing alone, aren't valid UTF-8.
             // The output is expected in UTF-8, where they become c3 a4 and c3 b6, in the file
             // name as well as in the class.
             std::string latin = FormText("F\xe4hig", ButtonBlock("Kn\xf6pfe"), ClickProcedure("Kn\xf6pfe"),
                                          "Gr\xfc\xdf");
             s.forms = {{"garbage.frm", GarbageBytes(64 * 1024)},
                        {"nul.frm", nulCaption},
                        {"latin.frm", latin},
                        {"good.frm", GoodForm()}};
             // Only the garbage fails; NUL bytes within a readable form must not stop its
             // conversion.
             s.failures = {{kFormBox, "no form block"}};
             // Read in a Latin page, whichever the detector settles on
             // among the forms' bytes, the garbage included.
             s.converted = {"Nul", "F\xc3\xa4hig", "Good"};
             s.check = [](const std::string& dest) {
                 std::string page = ReadFileBytes(dest + "/Nul.htm");
                 // The NUL must survive into the page: 7 characters of opening tag, 8 of caption
                 // and 8 of closing tag make the 23 compared.
                 EXPECT_EQ(page.substr(0, 23), std::string("<title>cap\0tion</title>", 23));
                 EXPECT_NE(ReadFileBytes(dest + "/Nul.java").find(std::string("s = \"a\0b\"", 9)),
                           std::string::npos);
                 EXPECT_NE(ReadFileBytes(dest + "/F\xc3\xa4hig.java").find("Button Kn\xc3\xb6pfe"), std::string::npos);
             };
             return s;
         }},
        {"TenMegabyteLines",
         [] {
             Scenario s;
             const std::string huge(10 * 1024 * 1024, 'x');
             s.forms = {{"oneline.frm", huge},
                        {"caption.frm", FormText("Huge", ButtonBlock("Command1"),
                                                 ClickProcedure("Command1", "    ' " + huge), huge)},
                        {"good.frm", GoodForm()}};
             s.failures = {{kFormBox, "no form block"}};
             s.converted = {"Huge", "Good"};
             // The text is captured by copy because the check runs long after this function has
             // returned; a reference would point to a dead local.
             s.check = [huge](const std::string& dest) {
                 std::string page = ReadFileBytes(dest + "/Huge.htm");
                 // The 7 is the length of the opening tag, the 10 that of the closing tag (8) and
                 // its CR LF (2). Comparing from the start shows the caption wasn't cut or split.
                 EXPECT_EQ(page.substr(0, 7 + huge.size() + 10), "<title>" + huge + "</title>\r\n");
                 std::string cls = ReadFileBytes(dest + "/Huge.java");
                 EXPECT_NE(cls.find("' " + huge + "\r\n"), std::string::npos) << "the embedded comment line";
             };
             return s;
         }},
        {"LineEnds",
         [] {
             Scenario s;
             auto text = [](const std::string& name) {
                 return FormText(name, ButtonBlock("Command1") + ButtonBlock("Command2"),
                                 ClickProcedure("Command1", "    Command2.Caption = \"x\"") + ClickProcedure("Command2"));
             };
             std::string lf = text("LineLf"), cr = text("LineCr"), mixed = text("LineMixed");
             lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
             cr.erase(std::remove(cr.begin(), cr.end(), '\n'), cr.end());
             // Line ends take turns: the first stays CR LF, the second loses its LF, the third its
             // CR, then it begins again. After an erase the position can stay, because the
             // character left there no longer forms a CR LF pair.
             for (std::size_t at = 0, n = 0; (at = mixed.find("\r\n", at)) != std::string::npos; ++n) {
                 if (n % 3 == 1) mixed.erase(at + 1, 1);       // CR alone
                 else if (n % 3 == 2) mixed.erase(at, 1);      // LF alone
                 else at += 2;
             }
             s.forms = {{"crlf.frm", text("LineCrLf")}, {"lf.frm", lf}, {"cr.frm", cr}, {"mixed.frm", mixed}};
             s.converted = {"LineCrLf", "LineLf", "LineCr", "LineMixed"};
             s.check = [](const std::string& dest) {
                 const std::string reference = WithoutName(ReadFileBytes(dest + "/LineCrLf.java"), "LineCrLf");
                 // Proves that the reference really holds a procedure; otherwise four classes that
                 // had all lost their code would compare as equal.
                 EXPECT_NE(reference.find("Command2_Click"), std::string::npos);
                 for (const char* name : {"LineLf", "LineCr", "LineMixed"}) {
                     EXPECT_TRUE(test::SameText(reference,
                                                WithoutName(ReadFileBytes(dest + "/" + name + ".java"), name)))
                         << name;
                 }
             };
             return s;
         }},
        {"BeginLineWithoutName",
         [] {
             Scenario s;
             s.forms = {{"noname.frm", FormText("NoName", Lines({"   Begin VB.CommandButton ", "   End"}))},
                        {"noformname.frm", Lines({"Begin VB.Form", "End"})},
                        {"good.frm", GoodForm()}};
             // NoName fails, so it isn't among the converted forms, and the general checks then
             // demand that its old class and page keep their exact bytes and that no overwrite
             // question is asked.
             s.oldOutputs = {"NoName"};
             s.failures = {{kFormBox, "Begin line without a control name"},
                           {kFormBox, "Begin line without a control name"}};
             s.converted = {"Good"};
             return s;
         }},
        {"FortyThousandControlsAndProcedures",
         [] {
             Scenario s;
             constexpr int kCount = 40000;
             std::string controls, code;
             controls.reserve(kCount * 200);
             for (int i = 0; i < kCount; ++i) {
                 // Fixed-width names: no name occurs inside another one.
                 std::string name = "Cmd" + std::to_string(100000 + i);
                 controls += ButtonBlock(name);
                 code += ClickProcedure(name);
             }
             s.forms = {{"big.frm", FormText("Big", controls, code)}, {"good.frm", GoodForm()}};
             s.converted = {"Big", "Good"};
             s.check = [](const std::string& dest) {
                 std::string cls = ReadFileBytes(dest + "/Big.java");
                 // The counts are exact, so a control that is dropped or written twice fails the
                 // case.
                 EXPECT_EQ(Count(cls, " = new Button("), static_cast<std::size_t>(kCount));
                 EXPECT_EQ(Count(cls, "_Click(Object arg)"), static_cast<std::size_t>(kCount));
                 // The last control has i = 39999, hence 100000 + 39999. The text without "Object"
                 // is the call from the event handling, not the declaration counted above.
                 EXPECT_NE(cls.find("Cmd139999_Click(arg)"), std::string::npos);
             };
             return s;
         }},
        {"NestingThousandLevels",
         [] {
             Scenario s;
             // The button sits inside a thousand frames. The check looks for the innermost frame
             // and for the button's call, so both the nesting and what lies at its bottom must
             // come through.
             s.forms = {{"deep.frm", FormText("Deep", Nested(1000), ClickProcedure("Deepest"))},
                        {"good.frm", GoodForm()}};
             s.converted = {"Deep", "Good"};
             s.check = [](const std::string& dest) {
                 std::string cls = ReadFileBytes(dest + "/Deep.java");
                 EXPECT_NE(cls.find("Frame1000"), std::string::npos);
                 EXPECT_NE(cls.find("Deepest_Click(arg)"), std::string::npos);
             };
             return s;
         }},
        {"IndexOutOfSixteenBits",
         [] {
             Scenario s;
             // A signed 16-bit index runs from -32768 to 32767. The first two forms lie one beyond
             // each end, the third has a word for a number, and IndexEdges uses both ends
             // themselves, which must be accepted.
             auto indexed = [](const std::string& form, const std::string& index) {
                 return FormText(form, ButtonBlock("Command1", "      Index           =   " + index + "\r\n"),
                                 Lines({"Private Sub Command1_Click(Index As Integer)", "End Sub"}));
             };
             s.forms = {{"high.frm", indexed("IndexHigh", "32768")},
                        {"low.frm", indexed("IndexLow", "-32769")},
                        {"word.frm", indexed("IndexWord", "one")},
                        {"edges.frm", FormText("IndexEdges",
                                               ButtonBlock("Command1", "      Index = -32768\r\n") +
                                                   ButtonBlock("Command1", "      Index = 32767\r\n"),
                                               Lines({"Private Sub Command1_Click(Index As Integer)", "End Sub"}))},
                        {"good.frm", GoodForm()}};
             s.oldOutputs = {"IndexHigh", "IndexLow"};
             s.failures = {{kFormBox, "32768"}, {kFormBox, "-32769"}, {kFormBox, "one"}};
             s.converted = {"IndexEdges", "Good"};
             s.check = [](const std::string& dest) {
                 std::string cls = ReadFileBytes(dest + "/IndexEdges.java");
                 // Both buttons share one name and one procedure, so the index handed over as
                 // second argument is what tells them apart.
                 EXPECT_NE(cls.find("Command1_Click(arg,-32768)"), std::string::npos);
                 EXPECT_NE(cls.find("Command1_Click(arg,32767)"), std::string::npos);
             };
             return s;
         }},
        {"NonNumericSizes",
         [] {
             Scenario s;
             auto sized = [](const std::string& form, const std::string& line) {
                 return FormText(form, ButtonBlock("Command1", "      " + line + "\r\n"));
             };
             // These values aren't numbers either, but they stand in code, not in a control block.
             // The form must therefore convert instead of failing like its neighbours.
             std::string centred = FormText(
                 "Centred", ButtonBlock("Command1"),
                 Lines({"Private Sub Form_Load()", "    Left = (Screen.Width - Width) / 2",
                        "    Top = (Screen.Height - Height) / 2", "    Caption = s", "    Text = \"\"",
                        "    FontSize = x * 2", "End Sub"}));
             s.forms = {{"word.frm", sized("SizeWord", "Width = abc")},
                        {"point.frm", sized("SizePoint", "Left = 5.")},
                        {"comment.frm", sized("SizeComment", "Height = 495 'tall")},
                        {"huge.frm", sized("SizeHuge", "Top = 99999999999999999999999")},
                        {"fontsize.frm", sized("SizeFont", "FontSize = big")},
                        {"centred.frm", centred},
                        {"good.frm", GoodForm()}};
             s.oldOutputs = {"SizeWord", "SizeHuge"};
             // One entry per faulty form, in project order. Four boxes must quote the bad value;
             // for the 23-digit number, too large for 64 bits, the box must name the property Top.
             s.failures = {{kFormBox, "abc"},
                           {kFormBox, "5."},
                           {kFormBox, "495 'tall"},
                           {kFormBox, "Top"},
                           {kFormBox, "big"}};
             s.converted = {"Centred", "Good"};
             s.check = [](const std::string& dest) {
                 EXPECT_NE(ReadFileBytes(dest + "/Centred.java").find("public void Form_Load()"), std::string::npos);
             };
             return s;
         }},
        {"FormPathIsAFolder",
         [] {
             Scenario s;
             s.folders = {"adir"};
             s.forms = {{"good.frm", GoodForm()}};
             // The folder has no entry in forms, so the project's list has to be given by hand to
             // put it ahead of the good form.
             s.projectPaths = {"adir", "good.frm"};
             s.failures = {{kFormBox, "folder"}};
             s.converted = {"Good"};
             return s;
         }},
        {"DestinationIsAFile",
         [] {
             Scenario s;
             s.forms = {{"good.frm", GoodForm()}, {"second.frm", FormText("Second", ButtonBlock("Command1"))}};
             s.destinationIsFile = true;
             // One box although the project lists two forms: the destination concerns the whole
             // run, so the failure isn't repeated for each form.
             s.failures = {{kRunBox, "cannot be used: it is not a folder"}};
             s.result = RunResult::Failed;
             return s;
         }},
        {"DestinationNotWritable",
         [] {
             Scenario s;
             s.forms = {{"good.frm", GoodForm()}, {"second.frm", FormText("Second", ButtonBlock("Command1"))}};
             s.unwritableDestination = true;
             // These old files lie in the refused folder and must come out of the failed run byte
             // for byte as they were.
             s.oldOutputs = {"Good"};
             s.questions = 0;  // the destination is refused before any form is read
             s.failures = {{kRunBox, "cannot be used: Permission denied"}};
             s.result = RunResult::Failed;
             return s;
         }},
        {"FormNamesThatAreNoFileNames",
         [] {
             Scenario s;
             // The name inside the form decides the output file, so it is what varies here: path
             // separators, blanks, shell characters, a leading digit or underscore, and 201
             // letters, one more than the longest accepted.
             const std::vector<std::string> names = {"..\\evil", "../evil", "/etc/evil", "a/b",   "..",
                                                     "my form",  "a&del",   "x;rm",      "$(id)", "`id`",
                                                     "a|b",      "name*",   "9lives",    "_x",    std::string(201, 'a')};
             for (std::size_t i = 0; i < names.size(); ++i) {
                 s.forms.push_back({"bad" + std::to_string(i) + ".frm", FormText(names[i], ButtonBlock("Command1"))});
                 s.failures.push_back({kFormBox, "cannot be used"});
             }
             // The other side of the length limit: 200 letters must still convert, giving a file
             // name of 205 characters with ".java".
             s.forms.push_back({"longest.frm", FormText(std::string(200, 'a'), ButtonBlock("Command1"))});
             s.forms.push_back({"good.frm", GoodForm()});
             s.converted = {std::string(200, 'a'), "Good"};
             return s;
         }},
        {"ProjectOfThousandForms",
         [] {
             Scenario s;
             for (int i = 1; i <= 1000; ++i) {
                 std::string name = "Form" + std::to_string(i);
                 s.forms.push_back({name + ".frm", FormText(name, ButtonBlock("Command1"), ClickProcedure("Command1"))});
                 s.converted.push_back(name);
             }
             // One old class among a thousand forms, so exactly one overwrite question is expected
             // for the entire run.
             s.oldOutputs = {"Form500"};
             return s;
         }},
    };
    return cases;
}

struct Outcome {
    RunResult result = RunResult::Complete;
    std::vector<ScriptedHost::Message> messages;
};

Outcome RunNow(const std::string& project, const std::string& destination) {
    FixedDisplay display;
    FixedClock clock("Monday, January 1, 2024", "12:00:00");
    ScriptedHost host;
    DiskFileSystem files;
    Platform platform{display, clock, host, files};
    ConversionState state;
    RunRequest request;
    request.projectPath = project;
    request.destination = destination;
    request.applet = false;
    request.translateCode = 1;
    request.embedVbCode = 1;
    Outcome outcome;
    outcome.result = ConvertProject(state, request, platform);
    // Copied out because the host ends with this function.
    outcome.messages = host.messages;
    return outcome;
}

// The run in a child process of an unprivileged user, for whom permissions
// hold; false when no such user can be taken on.
bool RunAsUnprivileged(const std::string& project, const std::string& destination, Outcome& outcome) {
    // A user other than root is already bound by the folder's mode, so no child process is needed.
    if (::geteuid() != 0) {
        outcome = RunNow(project, destination);
        return true;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return false;
    int fds[2];
    if (::pipe(fds) != 0) return false;
    // The child works on its own copy of memory, so nothing it stores in outcome would reach the
    // test; the pipe carries the result back.
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(fds[0]);
        // The order matters: groups and group id can be changed only while still root, so the user
        // id goes last. Exit status 77 tells the parent that the user couldn't be taken on, which
        // it reports as false.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0 ||
            ::geteuid() == 0) {
            ::_exit(77);
        }
        Outcome inChild = RunNow(project, destination);
        // The record is the result as a number and a line end, then per message Q or F and two
        // texts with their lengths in front. A failure titled Tarnwick with the text "no" becomes
        // F8:Tarnwick2:no. The lengths let texts contain colons and line ends.
        std::string record = std::to_string(static_cast<int>(inChild.result)) + '\n';
        for (const auto& m : inChild.messages) {
            record += std::string(m.isQuestion ? "Q" : "F") + std::to_string(m.title.size()) + ":" + m.title +
                      std::to_string(m.text.size()) + ":" + m.text;
        }
        const char* p = record.data();
        std::size_t left = record.size();
        // A write to a pipe may take only part of the data, so the loop goes on from where the
        // last one stopped.
        while (left > 0) {
            ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) ::_exit(1);
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string record;
    char buf[4096];
    // Reading goes on until the write end is closed everywhere, which is why the parent closed its
    // own copy first. It also comes before waitpid: a child with more to say than the pipe holds
    // would otherwise never finish.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) record.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return false;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged run did not finish";
    std::size_t at = record.find('\n');
    outcome.result = static_cast<RunResult>(std::stoi(record.substr(0, at)));
    ++at;
    // Reads one text at the current position and moves behind it. At "8:Tarnwick2:no" the colon
    // gives size 8, the text is Tarnwick, and the position ends on the 2.
    auto field = [&](std::string& out) {
        std::size_t colon = record.find(':', at);
        std::size_t size = std::stoul(record.substr(at, colon - at));
        out = record.substr(colon + 1, size);
        at = colon + 1 + size;
    };
    while (at < record.size()) {
        ScriptedHost::Message m;
        m.isQuestion = record[at++] == 'Q';
        field(m.title);
        field(m.text);
        outcome.messages.push_back(m);
    }
    return true;
}

// Every regular file under root, as paths relative to it.
std::map<std::string, std::string> FilesUnder(const std::string& root) {
    // Whole contents are kept, so two of these maps show lost, changed and new files alike.
    // Folders themselves aren't listed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).string()] = ReadFileBytes(entry.path().string());
        }
    }
    return files;
}

class HostileInput : public ::testing::TestWithParam<Case> {};

TEST_P(HostileInput, RunsAsExpectedAndLosesNothing) {
    const Scenario s = GetParam().make();
    TempDir dir;
    const std::string root = dir.path();
    fs::create_directories(root + "/forms");
    for (const auto& folder : s.folders) fs::create_directories(root + "/forms/" + folder);
    for (const auto& [name, bytes] : s.forms) WriteFileBytes(root + "/forms/" + name, bytes);
    std::string project;
    if (s.projectPaths.empty()) {
        for (const auto& form : s.forms) project += "Form=" + root + "/forms/" + form.first + "\r\n";
    } else {
        for (const auto& path : s.projectPaths) project += "Form=" + root + "/forms/" + path + "\r\n";
    }
    // No such module file is written, and no case lists a box for it, so the run has to pass over
    // this line without complaint.
    project += "Module=Module1; Module1.bas\r\n";
    WriteFileBytes(root + "/project.vbp", project);

    // What lies about before the run.
    WriteFileBytes(root + "/keep.txt", "beside the project\r\n");
    const std::string dest = root + "/" + s.destination;
    if (s.destinationIsFile) {
        WriteFileBytes(dest, "a file where the folder should be\r\n");
    } else {
        fs::create_directories(dest);
        WriteFileBytes(dest + "/keep.txt", "in the destination\r\n");
        WriteFileBytes(dest + "/Other.java", "class Other {}\r\n");
        // A completed run writes its own batch file and index over these two; a failed run must
        // leave them as they are.
        WriteFileBytes(dest + "/makejava.bat", "old batch\r\n");
        WriteFileBytes(dest + "/demo.htm", "old index\r\n");
        for (const auto& name : s.oldOutputs) {
            WriteFileBytes(dest + "/" + name + ".java", "old class of " + name + "\r\n");
            WriteFileBytes(dest + "/" + name + ".htm", "old page of " + name + "\r\n");
        }
    }
    // Taken after everything is laid down, so the project file and the forms are guarded as well
    // as the destination.
    const std::map<std::string, std::string> before = FilesUnder(root);

    Outcome outcome;
    // The root folder is opened so that the other user can reach the project. Mode 0555 lets that
    // user list and read the destination but not create files in it.
    if (s.unwritableDestination) {
        ::chmod(root.c_str(), 0755);
        ::chmod(dest.c_str(), 0555);
        if (!RunAsUnprivileged(root + "/project.vbp", dest, outcome)) {
            GTEST_SKIP() << "no unprivileged user to run as, and root ignores folder permissions";
        }
        ::chmod(dest.c_str(), 0755);
    } else {
        outcome = RunNow(root + "/project.vbp", dest);
    }

    EXPECT_EQ(static_cast<int>(outcome.result), static_cast<int>(s.result));

    // Failure boxes, in order, each in the right box and none a stray exception.
    std::vector<ScriptedHost::Message> failures, questions;
    for (const auto& m : outcome.messages) (m.isQuestion ? questions : failures).push_back(m);
    // Must be an assertion, since the loop below uses one index for both lists. The message is put
    // together only when the counts differ.
    ASSERT_EQ(failures.size(), s.failures.size()) << [&] {
        std::string all;
        for (const auto& m : failures) all += "\n  [" + m.title + "] " + m.text.substr(0, 200);
        return "failure boxes:" + all;
    }();
    for (std::size_t i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(failures[i].title, s.failures[i].title) << i << ": " << failures[i].text;
        EXPECT_NE(failures[i].text.find(s.failures[i].textPart), std::string::npos)
            << i << ": \"" << failures[i].text.substr(0, 300) << "\" should name \"" << s.failures[i].textPart << "\"";
        // A search limited to position 0 can only find a prefix. Texts with these two openings
        // mark an exception that was caught from outside, not a fault the conversion recognised.
        EXPECT_NE(failures[i].text.rfind("conversion of ", 0), 0u) << "not a conversion failure: " << failures[i].text;
        EXPECT_NE(failures[i].text.rfind("the conversion run failed", 0), 0u) << failures[i].text;
    }

    // Forms with an old class file get the one question (answered Yes).
    bool replacesOldClass = false;
    for (const auto& name : s.converted) {
        // Only converted forms count: an old class of a form that failed isn't replaced and so
        // calls for no question.
        replacesOldClass = replacesOldClass ||
                           std::find(s.oldOutputs.begin(), s.oldOutputs.end(), name) != s.oldOutputs.end();
    }
    EXPECT_EQ(questions.size(), s.questions >= 0 ? static_cast<std::size_t>(s.questions) : replacesOldClass ? 1u : 0u);

    const std::map<std::string, std::string> after = FilesUnder(root);
    // Paths in the maps are relative to the root, so this prefix is needed for lookups, while dest
    // stays the full path.
    const std::string out = s.destination + "/";
    std::set<std::string> replaced;
    // After a failed run the set stays empty, so the comparison below demands that the whole tree
    // is unchanged.
    if (s.result == RunResult::Complete) {
        replaced = {out + "makejava.bat", out + "makejava.sh", out + "demo.htm"};
        std::string batch = "rem generated batch file\r\n", index;
        // The script has bare LF line ends for the shell, unlike the batch file. It changes to its
        // own folder first, so it names the classes without a path.
        std::string script = "#!/bin/sh\n# generated compile script\ncd \"$(dirname \"$0\")\" || exit 1\n";
        for (const auto& name : s.converted) {
            // The batch file names the encoding only for classes with characters beyond ASCII. A
            // missing class counts as ASCII here so that the lookup can't throw; the assertion
            // further down reports it.
            const bool asciiClass = !after.count(out + name + ".java") || IsAscii(after.at(out + name + ".java"));
            batch += (asciiClass ? "javac " : "javac -encoding UTF-8 ") + dest + "/" + name + ".java\r\n";
            script += "javac -encoding UTF-8 " + name + ".java\n";
            index += "<a href=\"" + name + ".htm\">" + name + " </a><br>\r\n";
        }
        // The charset line is expected only when a form name goes beyond ASCII, as with the name
        // from the Latin form.
        if (!IsAscii(index)) index.insert(0, "<meta charset=\"utf-8\">\r\n");
        // A missing file is compared as an empty text, so it shows up as a difference instead of
        // an exception from the map.
        EXPECT_TRUE(test::SameText(batch + "\r\n", after.count(out + "makejava.bat") ? after.at(out + "makejava.bat") : ""));
        EXPECT_TRUE(test::SameText(script, after.count(out + "makejava.sh") ? after.at(out + "makejava.sh") : ""));
        EXPECT_TRUE(test::SameText(index + "\r\n", after.count(out + "demo.htm") ? after.at(out + "demo.htm") : ""));
    }
    for (const auto& name : s.converted) {
        replaced.insert(out + name + ".java");
        replaced.insert(out + name + ".htm");
        ASSERT_TRUE(after.count(out + name + ".java")) << "no class for " << name;
        const std::string& cls = after.at(out + name + ".java");
        // The old class begins with "old class of", so this opening also proves that the file was
        // really rewritten.
        EXPECT_EQ(cls.rfind("//    " + name + " generated ", 0), 0u) << name;
        EXPECT_NE(cls.find("public class " + name + " extends Frame"), std::string::npos) << name;
        EXPECT_TRUE(after.count(out + name + ".htm")) << "no page for " << name;
    }

    // Nothing that was there is lost or cut short; nothing else appears.
    for (const auto& [path, bytes] : before) {
        // Asserted because the lookup of the contents below throws for a path that isn't there.
        ASSERT_TRUE(after.count(path)) << path << " was lost";
        if (!replaced.count(path)) {
            EXPECT_TRUE(after.at(path) == bytes) << path << " was changed";
        }
    }
    for (const auto& entry : after) {
        // A new file is accepted only if the run was expected to write it, which would expose
        // leftover temporary files or output from a refused form name.
        EXPECT_TRUE(before.count(entry.first) || replaced.count(entry.first)) << "stray file " << entry.first;
    }

    // Kept last because the check reads class files whose existence the assertions above have
    // established.
    if (s.check && s.result == RunResult::Complete) s.check(dest);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, HostileInput, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick
