// Project runs: which lines are form lines, where their forms are found, the
// destination text and its separator, the destination made ready or refused,
// status texts and message boxes, the overwrite question, forms that fail
// (missing, badly named, without a form block) and runs that fail, and
// makejava.bat, makejava.sh and demo.htm.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/form_conversion.h"
#include "driver/project_run.h"
#include "driver_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::BlankForm;
using test::CrLfLines;
using test::FileExists;
using test::FolderEntries;
using test::Golden;
using test::InFolder;
using test::ReadFileBytes;
using test::SameText;
using test::TempDir;
using test::TestMachine;
using test::WriteFileBytes;

// Follows the path in the overwrite question. Tests compare path plus tail with the whole message,
// so the blank before the line break and the missing final full stop both count.
const std::string kQuestionTail =
    " Exists \r\nDo you want to continue ? If you choose yes, all files will be overwritten";
// A finished run's makejava.bat is expected to be this line, then one javac line per form that got
// that far, then a bare CR LF. Without forms it is this line and the empty one.
const std::string kBatchHead = "rem generated batch file\r\n";

// Gives each test its own temporary folder with an empty out folder and three blank forms. Run and
// Convert lead to ConvertProject; the outcome is then read from the returned result, the messages
// and status texts recorded in machine.host, and the files on disk. machine and state live for the
// whole test, so a test with several runs must replace machine.host if it counts messages per run.
class ProjectRun : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so out already holds its path here.
    ProjectRun() {
        fs::create_directory(out);
        for (const char* name : {"Form1", "Form2", "Form3"}) {
            WriteFileBytes(dir.file(std::string(name) + ".frm"), BlankForm(name));
        }
    }
    // Writes the project file with these lines and runs it into dest.
    RunResult Run(const std::vector<std::string>& lines, const std::string& dest, bool applet = true) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        // The project file stays after the run, so a later Convert(project, ...) in the same test
        // repeats the lines of the last Run.
        WriteFileBytes(project, text);
        return Convert(project, dest, applet);
    }
    // Hands both paths on unchanged, so tests can pass relative, wrongly cased, backslashed or
    // missing ones. Fields of the request not set here keep their defaults; a test that needs
    // another number of jobs builds its own request.
    RunResult Convert(const std::string& projectPath, const std::string& dest, bool applet = true) {
        RunRequest request;
        request.projectPath = projectPath;
        request.destination = dest;
        request.applet = applet;
        return ConvertProject(state, request, machine.platform);
    }
    std::string Form(const std::string& name) const { return dir.file(name + ".frm"); }
    // dest must already end in its separator, as nothing is put between it and the name: "out/"
    // and "Form1" give "javac out/Form1.java".
    std::string Javac(const std::string& dest, const std::string& name) const {
        return "javac " + dest + name + ".java\r\n";
    }
    // The blank before the closing tag is part of the expected text.
    std::string Link(const std::string& name) const {
        return "<a href=\"" + name + ".htm\">" + name + " </a><br>\r\n";
    }
    // Refers to the record inside machine.host, so assigning a new ScriptedHost there also empties
    // what this and status() show.
    const std::vector<ScriptedHost::Message>& messages() const { return machine.host.messages; }
    const std::vector<std::string>& status() const { return machine.host.status; }

    // Must stay declared before out and project, whose initialisers call dir.file().
    TempDir dir;
    std::string out = dir.file("out");
    std::string project = dir.file("project.vbp");
    TestMachine machine;
    ConversionState state;
};

// None of these seven lines is a form line: "form=" fails on letter case, "FormX ..." begins with
// Form but has no equals sign, and the others begin with something else. The run still completes
// and writes its three files.
TEST_F(ProjectRun, AProjectWithoutFormLines) {
    EXPECT_EQ(RunResult::Complete,
              Run({"Type=Exe", "form=" + Form("Form1"), "Module=Form; Form.bas",
                   "Object={F9043C88}#6.0#0; COMCTL32.OCX",
                   "Reference=*\\G{00020430}#2.0#0#STDOLE2.TLB#OLE Automation", "FormX " + Form("Form1"),
                   "  Startup=\"Form1\""},
                  out + "/"));
    EXPECT_EQ(kBatchHead + "\r\n", ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ("\r\n", ReadFileBytes(out + "/demo.htm"));
    EXPECT_EQ((std::vector<std::string>{"Starting", "complete"}), status());
    EXPECT_TRUE(messages().empty());
    // The expected names stand in byte order, capitals before small letters, here and in the other
    // folder listings.
    EXPECT_EQ((std::vector<std::string>{"demo.htm", "makejava.bat", "makejava.sh"}), FolderEntries(out));
}

// Blanks before the key, around the equals sign and after the path are dropped, as the status
// texts show. Beginning with "Form" is enough, so "FormDesigner=" names a form too.
TEST_F(ProjectRun, FormLinesBeginWithFormAndHoldAnEqualsSign) {
    EXPECT_EQ(RunResult::Complete,
              Run({" Form = " + Form("Form1") + "  ", "FormDesigner=" + Form("Form2"), "Form=" + Form("Form3")},
                  out + "/"));
    EXPECT_EQ((std::vector<std::string>{"Starting", Form("Form1"), Form("Form2"), Form("Form3"), "complete"}),
              status());
    const std::string dest = out + "/";
    EXPECT_EQ(kBatchHead + Javac(dest, "Form1") + Javac(dest, "Form2") + Javac(dest, "Form3") + "\r\n",
              ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ(Link("Form1") + Link("Form2") + Link("Form3") + "\r\n", ReadFileBytes(out + "/demo.htm"));
}

// Checks the rule twice: through whole runs, and directly on DestinationFolder.
TEST_F(ProjectRun, TheDestinationWithAndWithoutItsFinalSeparator) {
    struct Case {
        std::string typed;
        std::string formed;
    };
    // A slash is added only when the text ends in neither separator; a final backslash is kept and
    // not turned into a slash.
    for (const Case& c : {Case{out, out + "/"}, Case{out + "/", out + "/"}, Case{out + "\\", out + "\\"}}) {
        // Emptying the folder makes the listing below show this round's files only.
        fs::remove_all(out);
        fs::create_directory(out);
        state = ConversionState();
        EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Form1")}, c.typed)) << c.typed;
        EXPECT_EQ((std::vector<std::string>{"Form1.htm", "Form1.java", "demo.htm", "makejava.bat", "makejava.sh"}), FolderEntries(out))
            << c.typed;
        // For the third case the batch line holds the backslash, though the files themselves land
        // in the same out folder.
        EXPECT_EQ(kBatchHead + Javac(c.formed, "Form1") + "\r\n", ReadFileBytes(out + "/makejava.bat")) << c.typed;
    }
    // Empty text gets the separator like any other text without one, so the result is "/".
    EXPECT_EQ("/", DestinationFolder(""));
    EXPECT_EQ("out/", DestinationFolder("out"));
    EXPECT_EQ("out\\", DestinationFolder("out\\"));
    EXPECT_EQ("out/", DestinationFolder("out/"));
}

// Each path differs from the disk in letter case, and two use backslashes: "project.vbp" finds
// Project.VBP, "forms\MAIN.FRM" finds Forms/Main.frm, and "output\" leads to Output.
TEST_F(ProjectRun, RelativePathsWithBackslashesAndOtherLetterCase) {
    fs::create_directories(dir.file("Forms"));
    WriteFileBytes(dir.file("Forms/Main.frm"), BlankForm("Main"));
    fs::create_directory(dir.file("Output"));
    WriteFileBytes(dir.file("Project.VBP"), CrLfLines({"Form=forms\\MAIN.FRM"}));
    // Has to stay in scope until the run is over, since the project and destination paths are
    // relative to this folder.
    InFolder here(dir.path());
    EXPECT_EQ(RunResult::Complete, Convert("project.vbp", "output\\"));
    // The text after << is evaluated only when the check fails, that is, when there is a first
    // message to index.
    EXPECT_TRUE(messages().empty()) << messages()[0].text;
    EXPECT_EQ((std::vector<std::string>{"Main.htm", "Main.java", "demo.htm", "makejava.bat", "makejava.sh"}),
              FolderEntries(dir.file("Output")));
    // The batch file repeats the destination as typed, "output\", and not the folder's own
    // spelling. The class is called Main after the form, not MAIN after the path in the project.
    EXPECT_EQ(kBatchHead + "javac output\\Main.java\r\n\r\n", ReadFileBytes(dir.file("Output/makejava.bat")));
}

// A run that fails gives one message titled "Tarnwick" and no closing status. A form that fails
// has the other title, "Visual Basic to java", and lets the run go on.
TEST_F(ProjectRun, AMissingProjectFile) {
    EXPECT_EQ(RunResult::Failed, Convert(dir.file("missing.vbp"), out));
    EXPECT_EQ(std::vector<std::string>{"Starting"}, status());
    ASSERT_EQ(1u, messages().size());
    EXPECT_EQ("Tarnwick", messages()[0].title);
    EXPECT_FALSE(messages()[0].isQuestion);
    EXPECT_NE(messages()[0].text.find(dir.file("missing.vbp")), std::string::npos) << messages()[0].text;
    EXPECT_TRUE(FolderEntries(out).empty());
    // Nor is a missing destination made for it.
    EXPECT_EQ(RunResult::Failed, Convert(dir.file("missing.vbp"), dir.file("new")));
    EXPECT_FALSE(FileExists(dir.file("new")));
}

// The result stays Complete although a form failed; only the message and the count in the last
// status tell. The missing form's path is in the status list too, but it leaves no javac line and
// no link.
TEST_F(ProjectRun, AMissingFormIsReportedAndTheNextFormConverted) {
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Missing"), "Form=" + Form("Form2")}, out + "/"));
    ASSERT_EQ(1u, messages().size());
    EXPECT_EQ("Visual Basic to java", messages()[0].title);
    EXPECT_NE(messages()[0].text.find(Form("Missing")), std::string::npos) << messages()[0].text;
    EXPECT_EQ((std::vector<std::string>{"Starting", Form("Missing"), Form("Form2"), "complete, 1 of 2 forms failed"}),
              status());
    EXPECT_EQ(kBatchHead + Javac(out + "/", "Form2") + "\r\n", ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ(Link("Form2") + "\r\n", ReadFileBytes(out + "/demo.htm"));
    EXPECT_EQ((std::vector<std::string>{"Form2.htm", "Form2.java", "demo.htm", "makejava.bat", "makejava.sh"}), FolderEntries(out));
}

TEST_F(ProjectRun, AMissingDestinationIsCreatedWithItsParents) {
    fs::create_directory(dir.file("Made"));
    // The modes checked below depend on the umask: 0777 without 022 is 0755. The old value is put
    // back before the first check, so a failed one cannot leave it changed for later tests.
    const mode_t previous = ::umask(022);
    // The existing part is found in another letter case; the rest is made as typed.
    const RunResult result = Run({"Form=" + Form("Form1")}, dir.path() + "\\made\\New\\Deeper");
    ::umask(previous);
    EXPECT_EQ(RunResult::Complete, result);
    EXPECT_TRUE(messages().empty()) << messages()[0].text;
    EXPECT_EQ((std::vector<std::string>{"Form1.htm", "Form1.java", "demo.htm", "makejava.bat", "makejava.sh"}),
              FolderEntries(dir.file("Made/New/Deeper")));
    for (const char* folder : {"Made/New", "Made/New/Deeper"}) {
        struct stat st;
        ASSERT_EQ(0, ::stat(dir.file(folder).c_str(), &st));
        // The mask 07777 drops the file type and keeps the permission bits with the set-id and
        // sticky bits, so a stray special bit would fail the check as well.
        EXPECT_EQ(0755u, st.st_mode & 07777) << folder;
    }
}

TEST_F(ProjectRun, ADestinationThatCannotBeUsedGivesOneMessageAndReadsNoForm) {
    WriteFileBytes(dir.file("plain.txt"), "a file\r\n");
    struct Case {
        std::string typed;
        std::string reason;
    };
    // The first case names a plain file itself and gets the run's own wording. The other two lead
    // through that file, one and two levels deep, and get the system's error text.
    const Case cases[] = {
        {dir.file("plain.txt"), "it is not a folder"},
        {dir.file("plain.txt") + "/out", "Not a directory"},
        {dir.file("plain.txt") + "\\deeper\\out\\", "Not a directory"},
    };
    for (const Case& c : cases) {
        // A new host for each round, so that the counts below cover this round alone.
        machine.host = ScriptedHost();
        // A missing form too: it would give a message of its own if it were read.
        EXPECT_EQ(RunResult::Failed, Run({"Form=" + Form("Missing"), "Form=" + Form("Form1")}, c.typed));
        ASSERT_EQ(1u, messages().size()) << c.typed;
        EXPECT_EQ("Tarnwick", messages()[0].title);
        // The destination is quoted as typed, with its backslashes and final separator, not in a
        // converted form.
        EXPECT_EQ("the destination " + c.typed + " cannot be used: " + c.reason, messages()[0].text);
        EXPECT_EQ(std::vector<std::string>{"Starting"}, status());
        // Nothing new has appeared beside the files the test set up, so no part of the destination
        // path was made.
        EXPECT_EQ((std::vector<std::string>{"Form1.frm", "Form2.frm", "Form3.frm", "out", "plain.txt", "project.vbp"}),
                  FolderEntries(dir.path()));
        EXPECT_EQ("a file\r\n", ReadFileBytes(dir.file("plain.txt")));
    }
}

TEST_F(ProjectRun, RelativeFormPathsAreLookedForBesideTheProjectFirst) {
    // The project in proj/, typed relative to the current folder dir; the
    // current folder holds forms of the same names that must lose.
    fs::create_directories(dir.file("proj/Forms"));
    // The second argument is the caption, which becomes the page title; the title checks at the
    // end thus tell which of two equally named forms was read.
    WriteFileBytes(dir.file("proj/Forms/Main.frm"), BlankForm("Main", "beside"));
    fs::create_directories(dir.file("forms"));
    WriteFileBytes(dir.file("forms/main.frm"), BlankForm("Main", "current"));
    WriteFileBytes(dir.file("Only.frm"), BlankForm("Only", "current"));
    // One line for each outcome: found beside the project, found only in the current folder, found
    // in neither, and given by a full path.
    WriteFileBytes(dir.file("proj/Project.vbp"), CrLfLines({"Form=forms\\MAIN.FRM", "Form=Only.frm", "Form=Old\\Lost.frm",
                                                            "Form=" + Form("Form2")}));
    InFolder here(dir.path());
    EXPECT_EQ(RunResult::Complete, Convert("PROJ/project.vbp", "out"));
    // A form in neither place is named where the project expects it.
    ASSERT_EQ(1u, messages().size());
    // The message gives the path that was tried, with slashes and the folder's real spelling proj
    // although PROJ was typed. The status texts keep the wording of the project file.
    EXPECT_EQ("cannot open form file proj/Old/Lost.frm: No such file or directory",
              messages()[0].text);
    EXPECT_EQ((std::vector<std::string>{"Starting", "forms\\MAIN.FRM", "Only.frm", "Old\\Lost.frm", Form("Form2"),
                                        "complete, 1 of 4 forms failed"}),
              status());
    EXPECT_NE(ReadFileBytes(dir.file("out/Main.htm")).find("<title>beside</title>"), std::string::npos);
    EXPECT_NE(ReadFileBytes(dir.file("out/Only.htm")).find("<title>current</title>"), std::string::npos);
    EXPECT_TRUE(FileExists(dir.file("out/Form2.java")));
}

// Forms 1 and 2 have no class file yet and are written without a question; Form3.java is the first
// one in the way. After No, the fourth line is not begun, the files already written stay, and
// neither makejava.bat nor demo.htm is replaced.
TEST_F(ProjectRun, NoToTheQuestionOnTheThirdFormStopsTheRun) {
    WriteFileBytes(out + "/Form3.java", "old class\r\n");
    WriteFileBytes(out + "/Form3.htm", "old page\r\n");
    WriteFileBytes(out + "/makejava.bat", "old batch\r\n");
    WriteFileBytes(out + "/demo.htm", "old index\r\n");
    // The list holds the scripted answers, here a single No. A host made without a list answers
    // Yes, as the tests without one show.
    machine.host = ScriptedHost({false});
    EXPECT_EQ(RunResult::Exit,
              Run({"Form=" + Form("Form1"), "Form=" + Form("Form2"), "Form=" + Form("Form3"), "Form=" + Form("Form1")},
                  out + "/"));
    ASSERT_EQ(1u, messages().size());
    EXPECT_TRUE(messages()[0].isQuestion);
    EXPECT_EQ("File Exists", messages()[0].title);
    EXPECT_EQ(out + "/Form3.java" + kQuestionTail, messages()[0].text);
    EXPECT_FALSE(messages()[0].answer);
    EXPECT_EQ((std::vector<std::string>{"Starting", Form("Form1"), Form("Form2"), Form("Form3"), "stopped"}), status());
    EXPECT_TRUE(FileExists(out + "/Form1.java") && FileExists(out + "/Form1.htm"));
    EXPECT_TRUE(FileExists(out + "/Form2.java") && FileExists(out + "/Form2.htm"));
    EXPECT_EQ("old class\r\n", ReadFileBytes(out + "/Form3.java"));
    EXPECT_EQ("old page\r\n", ReadFileBytes(out + "/Form3.htm"));
    EXPECT_EQ("old batch\r\n", ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ("old index\r\n", ReadFileBytes(out + "/demo.htm"));
}

// The first pass creates Form1.java unasked, the second finds it and asks, and the Yes covers the
// third. Repeated lines are not merged, so the batch file and the index each name the form three
// times.
TEST_F(ProjectRun, TheSameFormThreeTimesAsksOnceAndIsConvertedThreeTimes) {
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Form1"), "Form=" + Form("Form1"), "Form=" + Form("Form1")},
                                       out + "/"));
    ASSERT_EQ(1u, messages().size());
    EXPECT_TRUE(messages()[0].isQuestion);
    EXPECT_TRUE(messages()[0].answer);
    EXPECT_EQ(out + "/Form1.java" + kQuestionTail, messages()[0].text);
    const std::string javac = Javac(out + "/", "Form1");
    EXPECT_EQ(kBatchHead + javac + javac + javac + "\r\n", ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ(Link("Form1") + Link("Form1") + Link("Form1") + "\r\n", ReadFileBytes(out + "/demo.htm"));
}

// Both class files exist beforehand, but only Form1's is asked about. Mode 0444 does not stop the
// replacement, and the new file is writable by its owner again.
TEST_F(ProjectRun, YesReplacesAWriteProtectedClassFileAndEveryLaterOne) {
    for (const char* name : {"Form1", "Form2"}) {
        const std::string file = out + "/" + name + ".java";
        WriteFileBytes(file, "old\r\n");
        ::chmod(file.c_str(), 0444);
    }
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Form1"), "Form=" + Form("Form2")}, out + "/"));
    ASSERT_EQ(1u, messages().size());
    EXPECT_EQ(out + "/Form1.java" + kQuestionTail, messages()[0].text);
    for (const char* name : {"Form1", "Form2"}) {
        const std::string file = out + "/" + name + ".java";
        EXPECT_TRUE(std::string_view(ReadFileBytes(file)).starts_with("//    " + std::string(name) + " generated "));
        struct stat st;
        ASSERT_EQ(0, ::stat(file.c_str(), &st));
        EXPECT_NE(0u, st.st_mode & S_IWUSR) << name;
    }
}

// The destination folder is matched without regard to letter case, but the class file is looked up
// by its exact name, so this test needs a file system that tells form1.java from Form1.java.
TEST_F(ProjectRun, TheQuestionShowsThePathAsFormedAndLooksUnderTheExactName) {
    WriteFileBytes(out + "/form1.java", "other letter case\r\n");
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Form1")}, dir.path() + "\\OUT\\"));
    EXPECT_TRUE(messages().empty());  // form1.java is not Form1.java
    EXPECT_EQ("other letter case\r\n", ReadFileBytes(out + "/form1.java"));
    EXPECT_TRUE(FileExists(out + "/Form1.java"));

    state = ConversionState();
    machine.host = ScriptedHost({false});
    // Uses the project file written by Run above. Form1.java now exists, so the question comes,
    // naming the path with OUT and the backslashes as typed.
    EXPECT_EQ(RunResult::Exit, Convert(project, dir.path() + "\\OUT\\"));
    ASSERT_EQ(1u, messages().size());
    EXPECT_EQ(dir.path() + "\\OUT\\Form1.java" + kQuestionTail, messages()[0].text);
}

// A class file of zero length counts as nothing to lose, so it does not bring up the question.
TEST_F(ProjectRun, AnEmptyClassFileIsReplacedWithoutAQuestion) {
    WriteFileBytes(out + "/Form1.java", "");
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Form1")}, out));
    EXPECT_TRUE(messages().empty());
    EXPECT_NE("", ReadFileBytes(out + "/Form1.java"));
}

// The state is deliberately not reset between the two runs, so the run itself has to clear what
// the first left: the Yes, the batch lines and the links.
TEST_F(ProjectRun, TwoRunsInOneProcess) {
    WriteFileBytes(out + "/Form1.java", "old\r\n");
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Form1"), "Form=" + Form("Form2")}, out, true));
    EXPECT_EQ(Link("Form1") + Link("Form2") + "\r\n", ReadFileBytes(out + "/demo.htm"));
    ASSERT_EQ(1u, messages().size());  // answered Yes

    // The second run starts afresh: its own lines, its own options, and a new
    // question although the first run's files exist.
    machine.host = ScriptedHost();
    const std::string second = dir.file("second.vbp");
    WriteFileBytes(second, CrLfLines({"Form=" + Form("Form3"), "Form=" + Form("Form2")}));
    EXPECT_EQ(RunResult::Complete, Convert(second, out, false));
    EXPECT_EQ(Link("Form3") + Link("Form2") + "\r\n", ReadFileBytes(out + "/demo.htm"));
    EXPECT_EQ(kBatchHead + Javac(out + "/", "Form3") + Javac(out + "/", "Form2") + "\r\n",
              ReadFileBytes(out + "/makejava.bat"));
    ASSERT_EQ(1u, messages().size());
    // Form3 has no class file yet, so the question first comes up at Form2, the second line of
    // this project.
    EXPECT_EQ(out + "/Form2.java" + kQuestionTail, messages()[0].text);
    // Form2 was rewritten by the second run, with applet false, and extends Frame. Form1 is not in
    // that project and keeps the Applet class of the first run.
    EXPECT_NE(ReadFileBytes(out + "/Form2.java").find(" extends Frame "), std::string::npos);
    EXPECT_NE(ReadFileBytes(out + "/Form1.java").find(" extends Applet "), std::string::npos);
}

// The forms are read once, by their conversion, yet the code page is the one
// of the whole project: here the Charset of an ASCII form before the form in
// 1251, with one worker and with eight, and for a run stopped before it.
TEST_F(ProjectRun, TheCodePageComesFromEveryFormWhetherTheRunReachesItOrNot) {
    // This form is plain ASCII, yet its Charset 204 settles code page 1251 for the whole project.
    WriteFileBytes(Form("Fonts"), CrLfLines({"VERSION 5.00", "Begin VB.Form Fonts ", "   Caption = \"F\"",
                                             "   BeginProperty Font ", "      Name = \"Arial\"",
                                             "      Charset = 204", "   EndProperty", "End"}));
    // The caption is three bytes outside ASCII; read as 1251, they must appear in the page as the
    // six UTF-8 bytes looked for below.
    WriteFileBytes(Form("Cyr"), BlankForm("Cyr", "\xC8\xEC\xFF"));
    const std::vector<std::string> lines = {"Form=" + Form("Fonts"), "Form=" + Form("Form1"), "Form=" + Form("Cyr")};
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFileBytes(project, text);
    const CodePageChoice cyrillic{CodePage{1251}, CodePageSource::Charset};
    for (unsigned jobs : {1u, 8u}) {
        for (bool stopped : {false, true}) {
            fs::remove_all(out);
            fs::create_directory(out);
            // Form1 is the second of three forms, so a No here ends the run after Fonts and before
            // Cyr is converted.
            if (stopped) WriteFileBytes(out + "/Form1.java", "old\r\n");
            // When the run is not to be stopped, no class file is in the way and the No is never
            // asked for.
            machine.host = ScriptedHost({false});
            RunRequest request;
            request.projectPath = project;
            request.destination = out;
            request.jobs = jobs;
            EXPECT_EQ(stopped ? RunResult::Exit : RunResult::Complete,
                      ConvertProject(state, request, machine.platform));
            // Checked for stopped runs too: the choice must not depend on how many forms were
            // converted.
            EXPECT_EQ(std::optional(cyrillic), state.codePage) << jobs << " " << stopped;
            if (!stopped) {
                EXPECT_NE(ReadFileBytes(out + "/Cyr.htm").find("\xD0\x98\xD0\xBC\xD1\x8F"), std::string::npos);
            }
        }
    }
}

// Each name would be unfit in a path or a command line: a step to the parent folder, an absolute
// path, an ampersand, a blank, and 201 letters. The five failures leave the sixth form untouched.
TEST_F(ProjectRun, BadFormNamesFailBeforeAnythingIsWritten) {
    const std::vector<std::string> names = {"..\\x", "/etc/x", "a & del", "a b", std::string(201, 'n')};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string file = dir.file("bad" + std::to_string(i) + ".frm");
        // The name that counts is the one on the Begin line; the form files themselves have
        // ordinary names.
        WriteFileBytes(file, CrLfLines({"Begin VB.Form " + names[i], "   Caption = \"bad\"", "End"}));
        lines.push_back("Form=" + file);
    }
    lines.push_back("Form=" + Form("Form1"));
    EXPECT_EQ(RunResult::Complete, Run(lines, out + "/"));
    EXPECT_EQ("complete, 5 of 6 forms failed", status().back());
    ASSERT_EQ(names.size(), messages().size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ("Visual Basic to java", messages()[i].title);
        // Only the first 40 characters are looked for, so the message may shorten the name of 201
        // letters; the other names are shorter than that and must appear whole.
        EXPECT_NE(messages()[i].text.find(names[i].substr(0, 40)), std::string::npos) << messages()[i].text;
    }
    EXPECT_EQ((std::vector<std::string>{"Form1.htm", "Form1.java", "demo.htm", "makejava.bat", "makejava.sh"}), FolderEntries(out));
    EXPECT_EQ(kBatchHead + Javac(out + "/", "Form1") + "\r\n", ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ(Link("Form1") + "\r\n", ReadFileBytes(out + "/demo.htm"));
    // Where "..\x" would have led from the out folder.
    EXPECT_FALSE(FileExists(dir.file("x.java")));
    EXPECT_FALSE(FileExists("/etc/x.java"));
}

// A form named like a Java word or a class the generated code names gives a
// class, files and run lines under that name with "_" appended.
TEST_F(ProjectRun, AFormNameJavaTakesNamesItsClassAndFilesWithAnUnderscore) {
    // A Java keyword, a class name from the Java library, and a name that must come through
    // unchanged.
    for (const char* name : {"package", "Label", "d"}) WriteFileBytes(Form(name), BlankForm(name));
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("package"), "Form=" + Form("Label"), "Form=" + Form("d")},
                                       out + "/"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ((std::vector<std::string>{"Label_.htm", "Label_.java", "d.htm", "d.java", "demo.htm", "makejava.bat",
                                        "makejava.sh", "package_.htm", "package_.java"}),
              FolderEntries(out));
    // The shell script names the bare file, while the batch file below puts the destination in
    // front of it.
    EXPECT_NE(std::string::npos, ReadFileBytes(out + "/makejava.sh").find("\njavac -encoding UTF-8 package_.java\n"));
    const std::string dest = out + "/";
    EXPECT_EQ(kBatchHead + Javac(dest, "package_") + Javac(dest, "Label_") + Javac(dest, "d") + "\r\n",
              ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ(Link("package_") + Link("Label_") + Link("d") + "\r\n", ReadFileBytes(out + "/demo.htm"));
    const std::string page = ReadFileBytes(out + "/package_.htm");
    EXPECT_NE(std::string::npos, page.find("<applet code=package_.class "));
    EXPECT_NE(std::string::npos, page.find("<a href=\"package_.java\">"));
    EXPECT_NE(std::string::npos, ReadFileBytes(out + "/package_.java").find("\r\npublic class package_ extends Applet {\r\n"));
}

// A user control is not a form, so the file fails with its full path in the message and adds no
// run lines.
TEST_F(ProjectRun, AFileWithoutAFormBlockWritesNothingUnderThePreviousName) {
    const std::string control = dir.file("control.frm");
    WriteFileBytes(control, CrLfLines({"Begin VB.UserControl Control1", "   Caption = \"Frame\"", "End"}));
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Form1"), "Form=" + control}, out + "/"));
    // Under Form1's name it would have been asked about Form1.java.
    ASSERT_EQ(1u, messages().size());
    EXPECT_EQ("Visual Basic to java", messages()[0].title);
    EXPECT_EQ("no form block in " + control, messages()[0].text);
    EXPECT_EQ(kBatchHead + Javac(out + "/", "Form1") + "\r\n", ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ((std::vector<std::string>{"Form1.htm", "Form1.java", "demo.htm", "makejava.bat", "makejava.sh"}), FolderEntries(out));
}

TEST_F(ProjectRun, AFailingFormLeavesItsRunLinesWhenTheFailureComesAfterThem) {
    // With a folder in the page's place, the class file and run lines are already done when
    // writing the page fails. Form1 therefore counts as failed but keeps its javac line.
    fs::create_directory(out + "/Form1.htm");  // the page cannot replace a folder
    // Keeps the folder from being empty, so it cannot simply be removed to make room.
    WriteFileBytes(out + "/Form1.htm/keep", "x");
    EXPECT_EQ(RunResult::Complete, Run({"Form=" + Form("Form1"), "Form=" + Form("Form2")}, out + "/"));
    ASSERT_EQ(1u, messages().size());
    EXPECT_EQ("Visual Basic to java", messages()[0].title);
    EXPECT_NE(messages()[0].text.find("Form1.htm"), std::string::npos) << messages()[0].text;
    EXPECT_TRUE(FileExists(out + "/Form1.java"));
    EXPECT_EQ(kBatchHead + Javac(out + "/", "Form1") + Javac(out + "/", "Form2") + "\r\n",
              ReadFileBytes(out + "/makejava.bat"));
    EXPECT_EQ("complete, 1 of 2 forms failed", status().back());
}

TEST_F(ProjectRun, TheCompileScriptCompilesTheRunsClassesFromAnyFolder) {
    // The script's mode 0755 checked below depends on this umask, as with the created folders; it
    // too is restored before any check.
    const mode_t previous = ::umask(022);
    const RunResult result =
        Run({"Form=" + Form("Form2"), "Form=" + Form("Missing"), "Form=" + Form("Form1")}, out, false);
    ::umask(previous);
    ASSERT_EQ(RunResult::Complete, result);
    const std::string script = out + "/makejava.sh";
    // The cd line makes the bare file names work from any current folder. Lines end in LF, unlike
    // the batch file, follow the project's order, and leave out the missing form.
    EXPECT_EQ("#!/bin/sh\n# generated compile script\ncd \"$(dirname \"$0\")\" || exit 1\n"
              "javac -encoding UTF-8 Form2.java\njavac -encoding UTF-8 Form1.java\n",
              ReadFileBytes(script));
    struct stat st;
    ASSERT_EQ(0, ::stat(script.c_str(), &st));
    EXPECT_EQ(0755u, st.st_mode & 07777);

    // Stands after the checks of text and mode, so those still run on a machine without a Java
    // compiler; only the real compilation is skipped.
    if (std::system("command -v javac > /dev/null 2>&1") != 0) GTEST_SKIP() << "javac is not installed";
    // Runs the script from the parent of out, where Form1.java and Form2.java do not exist, so it
    // passes only if the script changes folder itself.
    InFolder elsewhere(dir.path());
    // The compiler's output goes to a log file, which is shown if the exit status is not 0.
    const std::string command = "sh '" + script + "' > '" + dir.file("javac.log") + "' 2>&1";
    EXPECT_EQ(0, std::system(command.c_str())) << ReadFileBytes(dir.file("javac.log"));
    EXPECT_TRUE(FileExists(out + "/Form1.class") && FileExists(out + "/Form2.class"));
}

TEST_F(ProjectRun, TheGoldenProjectOfTwoForms) {
    for (const char* name : {"Form1.frm", "Settings.frm", "two_forms.vbp"}) {
        // The fixture class has already written a blank Form1.frm here; without overwrite_existing
        // the copy would throw.
        fs::copy_file(test::Fixture(name), dir.file(name), fs::copy_options::overwrite_existing);
    }
    InFolder here(dir.path());
    EXPECT_EQ(RunResult::Complete, Convert("two_forms.vbp", "out\\", false));
    EXPECT_TRUE(messages().empty()) << messages()[0].text;
    // The project says settings.frm while the file is Settings.frm. Its class and files are called
    // TestSettings, after the form and not after the file.
    EXPECT_EQ((std::vector<std::string>{"Starting", "Form1.frm", "settings.frm", "complete"}), status());
    EXPECT_EQ((std::vector<std::string>{"Form1.htm", "Form1.java", "TestSettings.htm", "TestSettings.java", "demo.htm",
                                        "makejava.bat", "makejava.sh"}),
              FolderEntries(out));
    // Only the first entry spells out std::pair; the list takes its type from it, so it must stay
    // first or another entry must name the type. The classes are compared with the application
    // texts because the run has applet false.
    for (auto [file, golden] : {std::pair{"Form1.java", "Form1.application.java"},
                                {"TestSettings.java", "TestSettings.application.java"}, {"Form1.htm", "Form1.htm"},
                                {"TestSettings.htm", "TestSettings.htm"}, {"makejava.bat", "makejava.bat"},
                                {"makejava.sh", "makejava.sh"}, {"demo.htm", "demo.htm"}}) {
        EXPECT_TRUE(SameText(Golden(golden), ReadFileBytes(out + "/" + file))) << file;
    }
}

}  // namespace
}  // namespace tarnwick
