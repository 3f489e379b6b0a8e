// tarnwick-convert as a script or a person at a terminal uses it: its lines
// and summary, its exit statuses, the overwrite question answered by --yes,
// --no, the terminal or (without one) No, the options reaching the run as
// they reach the headless driver's, and its JSON log.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "driver_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::FolderEntries;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// Exec changes the folder before it starts the program, so this path has to hold from any folder,
// which means an absolute one.
const std::string kTool = TARNWICK_BINARY_DIR "/bin/tarnwick-convert";
const std::string kHeadless = TARNWICK_BINARY_DIR "/bin/tarnwick-headless";

// An exitCode of -1 means that there was no normal exit: the pipes or the fork failed, or the
// child was ended by a signal. A run on a terminal leaves err empty, because both streams arrive
// in out.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Reads until end of file or an error. A pipe reports its end only when no process holds the write
// end open, so the caller must close its own copy first or this waits forever.
std::string Drain(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    return text;
}

// Blocks until the child has ended and also reaps it, so it is called once for each child, after
// its output has been read.
int ExitCodeOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs in the forked child and replaces it with the program. Where that fails it leaves through
// _exit, so the child does not run the test program's exit handlers or flush its copied stdio
// buffers. The statuses 126 for the folder and 127 for the program lie outside the 0 to 3 that the
// tests expect.
[[noreturn]] void Exec(const std::string& folder, const std::string& program, const std::vector<std::string>& args) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

// Runs program in folder with standard input from /dev/null.
Outcome RunTool(const std::string& folder, const std::vector<std::string>& args, const std::string& program = kTool) {
    // In each pair, index 0 is the end to read and index 1 the end to write.
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    pid_t child = ::fork();
    if (child == 0) {
        // With /dev/null as its input the tool has no terminal to ask on, so a run that meets
        // existing classes ends by itself instead of waiting for a reply.
        int none = ::open("/dev/null", O_RDONLY);
        ::dup2(none, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        Exec(folder, program, args);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The parent has given up both write ends by now, so the child's exit brings each Drain to its
    // end.
    Outcome outcome;
    // Small outputs: stderr is read after stdout without filling its pipe.
    outcome.out = Drain(out[0]);
    outcome.err = Drain(err[0]);
    ::close(out[0]);
    ::close(err[0]);
    // Waiting comes after the draining: a child blocked on a full pipe would not exit.
    outcome.exitCode = ExitCodeOf(child);
    return outcome;
}

// Runs the tool on a terminal of its own, typing reply once it has asked;
// everything it writes to the terminal goes to out.
Outcome RunOnTerminal(const std::string& folder, const std::vector<std::string>& args, const std::string& reply) {
    // forkpty makes the new terminal the child's standard input, output and error, and gives the
    // parent the other side to read and type on.
    int terminal = -1;
    pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) return {};
    if (child == 0) Exec(folder, kTool, args);
    Outcome outcome;
    // The question stays in the collected text, so without this flag each later read would find it
    // again and type another reply.
    bool replied = false;
    for (;;) {
        pollfd p{terminal, POLLIN, 0};
        // The limit of 10 seconds counts for each wait, not for the whole run. A tool that falls
        // silent ends the loop, and closing the terminal below then hangs it up before its exit is
        // awaited.
        if (::poll(&p, 1, 10000) <= 0) break;
        char buf[4096];
        ssize_t n = ::read(terminal, buf, sizeof buf);
        if (n <= 0) break;  // EIO once the child has closed the terminal
        outcome.out.append(buf, static_cast<std::size_t>(n));
        // Searches what has been collected so far and not just the last read, since the prompt may
        // arrive in two pieces. Typing only after the prompt also puts the echoed reply behind the
        // question, where the test expects it.
        if (!replied && outcome.out.find("[y/N] ") != std::string::npos) {
            const std::string line = reply + "\n";
            if (::write(terminal, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
            replied = true;
        }
    }
    ::close(terminal);
    outcome.exitCode = ExitCodeOf(child);
    // The terminal ends lines with CR LF; shown here with LF.
    std::string lf;
    for (char c : outcome.out) {
        if (c != '\r') lf += c;
    }
    outcome.out = lf;
    return outcome;
}

// Each test gets its own object and with it a new folder holding copies of the inputs, so no test
// sees another's output. dir is declared last but is still made before the constructor's body uses
// it.
class ConvertTool : public ::testing::Test {
protected:
    ConvertTool() {
        for (const char* name : {"Form1.frm", "Settings.frm", "two_forms.vbp"}) {
            fs::copy_file(test::Fixture(name), dir.file(name));
        }
    }
    // The two-form project into out, with these options.
    Outcome Convert(std::vector<std::string> options) {
        // Both names are relative and resolve in dir, because RunTool starts the tool there. The
        // tool also has to accept options after them.
        std::vector<std::string> args = {"two_forms.vbp", "out"};
        args.insert(args.end(), options.begin(), options.end());
        return RunTool(dir.path(), args);
    }
    TempDir dir;
};

// The lines repeat a form's name as the project spells it, here settings.frm although the copied
// file is Settings.frm. A project that lists Settings.frm gets that spelling back.
const std::string kBothConverted =
    "Form1.frm: converted to out/Form1.java\nsettings.frm: converted to out/TestSettings.java\n";

TEST_F(ConvertTool, LinesSummaryAndExitStatusOfEachKindOfRun) {
    WriteFileBytes(dir.file("three.vbp"), test::CrLfLines({"Form=Form1.frm", "Form=Missing.frm", "Form=Settings.frm"}));
    // A plain file where the last case below needs a parent folder, so that its destination cannot
    // be created.
    WriteFileBytes(dir.file("a file"), "x");
    // The statuses tell three outcomes apart: 0 when each form was converted, 1 when the run
    // stopped or a form failed, 3 when it could not start on its project or destination.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string out;
    };
    // In order: each run sees the files the ones before it left.
    const Case cases[] = {
        {"every form converted", {"two_forms.vbp", "out"}, 0, kBothConverted + "complete\n"},
        {"existing classes kept without a terminal", {"two_forms.vbp", "out"}, 1,
         "Form1.frm: stopped, its class file exists and was kept\nstopped\n"},
        {"--no", {"--no", "two_forms.vbp", "out"}, 1, "Form1.frm: stopped, its class file exists and was kept\nstopped\n"},
        {"--yes", {"two_forms.vbp", "out", "--yes"}, 0, kBothConverted + "complete\n"},
        {"a form that fails", {"three.vbp", "out2"}, 1,
         "Form1.frm: converted to out2/Form1.java\n"
         "Missing.frm: failed: cannot open form file Missing.frm: No such file or directory\n"
         "Settings.frm: converted to out2/TestSettings.java\ncomplete, 1 of 3 forms failed\n"},
        {"quiet and all converted", {"two_forms.vbp", "out3", "--quiet"}, 0, ""},
        {"quiet and a form failed", {"--quiet", "three.vbp", "out4"}, 1,
         "Missing.frm: failed: cannot open form file Missing.frm: No such file or directory\n"
         "complete, 1 of 3 forms failed\n"},
        {"a missing project", {"none.vbp", "out5"}, 3,
         "failed: cannot open project file none.vbp: No such file or directory\n"},
        {"a destination that cannot be", {"two_forms.vbp", "a file/out"}, 3,
         "failed: the destination a file/out cannot be used: Not a directory\n"},
    };
    // Failures belong to the normal report on stdout, so stderr has to stay empty even for the
    // runs that exit with 1 or 3.
    for (const Case& c : cases) {
        Outcome run = RunTool(dir.path(), c.args);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.name;
        EXPECT_EQ(c.out, run.out) << c.name;
        EXPECT_EQ("", run.err) << c.name;
    }
    // The missing project must be noticed before the destination is created.
    EXPECT_FALSE(fs::exists(dir.file("out5")));
    // A quiet run prints nothing but still writes its full set of files. The names are sorted by
    // byte value, which puts the capitals before demo.htm.
    EXPECT_EQ((std::vector<std::string>{"Form1.htm", "Form1.java", "TestSettings.htm", "TestSettings.java", "demo.htm",
                                        "makejava.bat", "makejava.sh"}),
              FolderEntries(dir.file("out3")));
}

TEST_F(ConvertTool, UnusableArgumentsExitWithTwoAndTouchNothing) {
    // Besides wrong counts of names and an unknown option, these hold values that are missing,
    // incomplete, zero or negative. 1252x shows that a value must be a number to its last
    // character, and --yes with --no that contradicting options are refused rather than the later
    // one winning.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"two_forms.vbp"},
        {"two_forms.vbp", "out", "extra"},
        {"two_forms.vbp", "out", "--bogus"},
        {"two_forms.vbp", "out", "--yes", "--no"},
        {"two_forms.vbp", "out", "--codepage"},
        {"two_forms.vbp", "out", "--codepage", "1252x"},
        {"two_forms.vbp", "out", "--screen", "1024"},
        {"two_forms.vbp", "out", "--screen", "0x768"},
        {"two_forms.vbp", "out", "--tpp", "15"},
        {"two_forms.vbp", "out", "--tpp", "15,-1"},
        {"two_forms.vbp", "out", "--translate", "0"},
        {"two_forms.vbp", "out", "--jobs", "0"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        Outcome run = RunTool(dir.path(), args);
        // The usage text goes to stderr alone, so a script that reads stdout gets nothing it could
        // take for a report.
        EXPECT_EQ(2, run.exitCode) << joined;
        EXPECT_EQ("", run.out) << joined;
        EXPECT_NE(run.err.find("usage: tarnwick-convert PROJECT DESTINATION"), std::string::npos) << joined;
    }
    // One look after the loop is enough: the fixture makes no out folder and no case removes one.
    EXPECT_FALSE(fs::exists(dir.file("out")));
}

TEST_F(ConvertTool, HelpAndVersion) {
    Outcome help = RunTool(dir.path(), {"--help"});
    EXPECT_EQ(0, help.exitCode);
    // Only a few telling parts are looked for, so the rest of the help can be reworded without
    // touching this test.
    for (const char* part : {"usage: tarnwick-convert PROJECT DESTINATION", "--no-translate", "874, 932", "Exit status"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
    Outcome version = RunTool(dir.path(), {"--version"});
    EXPECT_EQ(0, version.exitCode);
    EXPECT_EQ("tarnwick-convert 2.0\n", version.out);
}

TEST_F(ConvertTool, TheQuestionIsAskedOnATerminal) {
    // Leaves class files behind; without them the runs below would have nothing to ask about.
    ASSERT_EQ(0, Convert({}).exitCode);
    const std::string question =
        "out/Form1.java Exists \nDo you want to continue ? If you choose yes, all files will be overwritten [y/N] ";
    struct Case {
        const char* reply;
        int exitCode;
        std::string after;
    };
    // The empty reply is Enter alone and has to count as the No that the capital N in the prompt
    // announces. Only yes lets the run go on, and that single answer covers both forms.
    for (const Case& c : {Case{"n", 1, "Form1.frm: stopped, its class file exists and was kept\nstopped\n"},
                          Case{"", 1, "Form1.frm: stopped, its class file exists and was kept\nstopped\n"},
                          Case{"yes", 0, kBothConverted + "complete\n"}}) {
        Outcome run = RunOnTerminal(dir.path(), {"two_forms.vbp", "out"}, c.reply);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.reply;
        // The question, the typed reply echoed by the terminal, the lines.
        EXPECT_EQ(question + c.reply + "\n" + c.after, run.out) << c.reply;
    }
}

TEST_F(ConvertTool, OptionsReachTheRunAsTheyReachTheHeadlessDriver) {
    // Two argument lists that should give the same files. In the last case --jobs 1 stands on one
    // side only, so the number of workers must not show in the output.
    struct Case {
        std::vector<std::string> convert, headless;
    };
    const Case cases[] = {
        {{}, {}},
        {{"--application", "--no-translate", "--embed"}, {"--application", "--translate", "0", "--embed", "1"}},
        {{"--screen", "800x600", "--tpp", "12,16", "--jobs", "1"}, {"--screen", "800x600", "--tpp", "12,16"}},
    };
    // Ticker has procedures, whose handlers show translation and embedding.
    fs::copy_file(test::TestDataPath("fixtures/system/Ticker.frm"), dir.file("Ticker.frm"));
    WriteFileBytes(dir.file("three.vbp"), test::CrLfLines({"Form=Form1.frm", "Form=Settings.frm", "Form=Ticker.frm"}));
    for (const Case& c : cases) {
        // Both folders go before each case, so no class file is there to ask about and no file of
        // an earlier case can be compared by mistake.
        fs::remove_all(dir.file("tool"));
        fs::remove_all(dir.file("headless"));
        std::vector<std::string> args = {"three.vbp", "tool"};
        args.insert(args.end(), c.convert.begin(), c.convert.end());
        ASSERT_EQ(0, RunTool(dir.path(), args).exitCode);
        std::vector<std::string> headless = {"--project", "three.vbp", "--dest", "headless"};
        headless.insert(headless.end(), c.headless.begin(), c.headless.end());
        ASSERT_EQ(0, RunTool(dir.path(), headless, kHeadless).exitCode);
        // Three forms give a page and a class each, which makes 6, and demo.htm and the two
        // makejava files bring it to 9. The check also keeps the loop below from passing over an
        // empty folder.
        ASSERT_EQ(9u, FolderEntries(dir.file("headless")).size());
        for (const std::string& name : FolderEntries(dir.file("headless"))) {
            std::string mine = ReadFileBytes(dir.file("tool/" + name));
            std::string theirs = ReadFileBytes(dir.file("headless/" + name));
            // Erases up to the first LF but keeps the LF itself, so both texts still start at the
            // same place.
            if (name.ends_with(".java")) {  // the header line holds the time of day
                mine.erase(0, mine.find('\n'));
                theirs.erase(0, theirs.find('\n'));
            }
            // This file contains the destination folder, the one difference the two runs are
            // allowed here.
            if (name == "makejava.bat") {
                theirs = std::regex_replace(theirs, std::regex("headless/"), "tool/");
            }
            EXPECT_TRUE(test::SameText(theirs, mine)) << name;
        }
    }
}

TEST_F(ConvertTool, JsonPrintsTheHeadlessDriversLog) {
    fs::copy_file(test::TestDataPath("fixtures/text/RussianPlain.frm"), dir.file("RussianPlain.frm"));
    WriteFileBytes(dir.file("russian.vbp"), test::CrLfLines({"Form=RussianPlain.frm", "Form=Missing.frm"}));
    // Fills out, so that the first two cases meet existing classes and their logs contain a
    // question.
    ASSERT_EQ(0, Convert({}).exitCode);
    struct Case {
        std::vector<std::string> convert, headless;
        int exitCode;
    };
    const Case cases[] = {
        {{"two_forms.vbp", "out", "--json", "--no"}, {"--project", "two_forms.vbp", "--dest", "out", "--answers", "no"}, 1},
        {{"two_forms.vbp", "out", "--json", "--yes", "--quiet"}, {"--project", "two_forms.vbp", "--dest", "out"}, 0},
        {{"russian.vbp", "ru", "--json", "--codepage", "1251"},
         {"--project", "russian.vbp", "--dest", "ru", "--codepage", "1251"}, 1},
    };
    for (const Case& c : cases) {
        Outcome mine = RunTool(dir.path(), c.convert);
        // The tool has just filled ru. Without this the second run would meet existing classes and
        // log a question that the first did not have. For the other cases the folder does not
        // exist, which remove_all accepts.
        fs::remove_all(dir.file("ru"));
        Outcome theirs = RunTool(dir.path(), c.headless, kHeadless);
        // Only the tool's status is checked: the headless driver exits with 0 even when a run
        // fails, while the tool gives 1 for the missing form.
        EXPECT_EQ(c.exitCode, mine.exitCode) << c.convert[0];
        EXPECT_EQ(theirs.out, mine.out);
        // Two empty outputs would also be equal. It further shows that --quiet does not silence
        // the JSON log.
        EXPECT_FALSE(mine.out.empty());
    }
    // Comparing the two logs cannot show that the option was used, since both could ignore it
    // alike; this looks for the page and its source by name.
    EXPECT_NE(RunTool(dir.path(), {"russian.vbp", "ru", "--json", "--codepage", "1251"})
                  .out.find("\"codePage\": \"1251\", \"codePageSource\": \"option\""),
              std::string::npos);
}

}  // namespace
}  // namespace tarnwick
