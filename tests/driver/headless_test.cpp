// The headless driver as its callers use it: the run's files, the JSON log
// on stdout, scripted answers in order, the options, exit status 2 for
// unusable arguments, bytes above 127 that are not UTF-8 as U+0080 to U+00FF,
// decoded form text as it is, the code page of a project that needs one, and
// one worker or eight giving the same run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/synthetic_forms.h"
#include "driver_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::CrLfLines;
using test::FolderEntries;
using test::Golden;
using test::ReadFileBytes;
using test::SameText;
using test::TempDir;
using test::WriteFileBytes;

// As before, -1 means no normal exit or a shell that could not be started. There is no field for
// stderr, which the command drops.
struct Outcome {
    int exitCode = -1;
    std::string out;
};

// Makes one shell word of any text. Within single quotes the shell leaves backslashes, spaces and
// dollar signs alone; a single quote itself has to close the quoting, follow escaped and open it
// again, so it's becomes 'it'\''s'.
std::string ShellWord(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the driver in folder with these arguments; stderr is dropped.
Outcome RunHeadless(const std::string& folder, const std::vector<std::string>& args) {
    // The && keeps the driver from running in the wrong folder: if cd fails, its status is what
    // comes back. The program's own path must be absolute, as it is looked up after the cd.
    std::string command = "cd " + ShellWord(folder) + " && " + ShellWord(TARNWICK_BINARY_DIR "/bin/tarnwick-headless");
    for (const std::string& arg : args) command += " " + ShellWord(arg);
    command += " 2>/dev/null";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) outcome.out.append(buf, n);
    // Called once the output has been read to its end. The status is the shell's, which passes on
    // that of its last command, the driver.
    int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Each test gets a new folder with the three inputs and an empty out folder, so a first run into
// out has nothing to ask about and a second one does.
class Headless : public ::testing::Test {
protected:
    Headless() {
        for (const char* name : {"Form1.frm", "Settings.frm", "two_forms.vbp"}) {
            fs::copy_file(test::Fixture(name), dir.file(name));
        }
        fs::create_directory(dir.file("out"));
    }
    Outcome Run(std::vector<std::string> extra) {
        // The date and time are fixed, since the class files carry them in their first line and
        // are compared with golden text. The destination ends in a backslash to show that a folder
        // written in that way works; the same spelling comes back in the question's text.
        std::vector<std::string> args = {"--project", "two_forms.vbp", "--dest", "out\\", "--date", test::kDate,
                                         "--time", test::kTime};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunHeadless(dir.path(), args);
    }
    TempDir dir;
};

const char* const kQuestionJson =
    "{\"title\": \"File Exists\", \"text\": \"out\\\\Form1.java Exists \\u000d\\u000aDo you want to continue ? "
    "If you choose yes, all files will be overwritten\", \"kind\": \"question\", \"answer\": ";

TEST_F(Headless, ConvertsTheGoldenProject) {
    Outcome run = Run({"--application"});
    EXPECT_EQ(0, run.exitCode);
    // An empty message list, because out was empty and no question came up.
    EXPECT_EQ("{\"status\": [\"Starting\", \"Form1.frm\", \"settings.frm\", \"complete\"], \"messages\": [], "
              "\"result\": \"complete\"}\n",
              run.out);
    const std::string out = dir.file("out");
    EXPECT_EQ((std::vector<std::string>{"Form1.htm", "Form1.java", "TestSettings.htm", "TestSettings.java", "demo.htm",
                                        "makejava.bat", "makejava.sh"}),
              FolderEntries(out));
    // Only the class files have a separate golden text for applications; the pages and the make
    // files are compared with texts that carry no such mark in their names.
    for (auto [file, golden] : {std::pair{"Form1.java", "Form1.application.java"},
                                {"TestSettings.java", "TestSettings.application.java"}, {"Form1.htm", "Form1.htm"},
                                {"TestSettings.htm", "TestSettings.htm"}, {"makejava.bat", "makejava.bat"},
                                {"makejava.sh", "makejava.sh"}, {"demo.htm", "demo.htm"}}) {
        EXPECT_TRUE(SameText(Golden(golden), ReadFileBytes(out + "/" + file))) << file;
    }
}

TEST_F(Headless, TheDefaultsAreAnAppletAndYes) {
    // Run first as an application, so that the applet text found at the end can only come from the
    // second run having overwritten the file.
    ASSERT_EQ(0, Run({"--application"}).exitCode);
    Outcome run = Run({});
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("{\"status\": [\"Starting\", \"Form1.frm\", \"settings.frm\", \"complete\"], \"messages\": [" +
                  std::string(kQuestionJson) + "\"yes\"}], \"result\": \"complete\"}\n",
              run.out);
    EXPECT_TRUE(SameText(Golden("Form1.applet.java"), ReadFileBytes(dir.file("out/Form1.java"))));
}

TEST_F(Headless, AnswersAreTakenInOrder) {
    ASSERT_EQ(0, Run({}).exitCode);
    // A marker in place of the real page. A run that stops at the first form must leave it as it
    // is.
    WriteFileBytes(dir.file("out/demo.htm"), "before\r\n");
    // The No ends the run at Form1, so the yes behind it is not used. The exit status is still 0;
    // only the result, exit, tells that the run stopped.
    Outcome no = Run({"--answers", "no,yes"});
    EXPECT_EQ(0, no.exitCode);
    EXPECT_EQ("{\"status\": [\"Starting\", \"Form1.frm\", \"stopped\"], \"messages\": [" + std::string(kQuestionJson) +
                  "\"no\"}], \"result\": \"exit\"}\n",
              no.out);
    EXPECT_EQ("before\r\n", ReadFileBytes(dir.file("out/demo.htm")));

    // One Yes holds for the whole run: Settings has an existing class too, yet the log contains a
    // single question and the no is left over.
    Outcome yes = Run({"--answers", "yes,no"});
    EXPECT_EQ("{\"status\": [\"Starting\", \"Form1.frm\", \"settings.frm\", \"complete\"], \"messages\": [" +
                  std::string(kQuestionJson) + "\"yes\"}], \"result\": \"complete\"}\n",
              yes.out);
}

TEST_F(Headless, AFailedRunStillExitsWithZero) {
    // The status 0 means that the driver did its work and wrote a log; whether the conversion
    // succeeded has to be read from the result. The failure's own text is left open by checking
    // only what stands before and after it.
    Outcome run = RunHeadless(dir.path(), {"--project", "missing.vbp", "--dest", "out"});
    EXPECT_EQ(0, run.exitCode);
    EXPECT_TRUE(std::string_view(run.out).starts_with(
        "{\"status\": [\"Starting\"], \"messages\": [{\"title\": \"Tarnwick\", \"text\": \""))
        << run.out;
    EXPECT_TRUE(std::string_view(run.out).ends_with("\", \"kind\": \"failure\", \"answer\": null}], \"result\": "
                                                    "\"failed\"}\n"))
        << run.out;
    EXPECT_TRUE(FolderEntries(dir.file("out")).empty());
}

TEST_F(Headless, ScreenTwipsPerPixelAndTheDateAlone) {
    // Calls the driver directly because Run would also pass --time, and this test needs it left
    // out. The expected numbers are those that the class file test gets from a display of 800 x
    // 600 at 12 twips.
    Outcome run = RunHeadless(dir.path(), {"--project", "two_forms.vbp", "--dest", "out", "--screen", "800x600",
                                           "--tpp", "12,12", "--date", "Friday, March 7, 2025"});
    ASSERT_EQ(0, run.exitCode);
    const std::string text = ReadFileBytes(dir.file("out/Form1.java"));
    EXPECT_NE(text.find("\r\n    d_x = (float)(d.width) / 800;\r\n    d_y = (float)(d.height)/ 600;\r\n"
                        "    resize ((int)(390 * d_x), (int)(266 * d_y) );\r\n"),
              std::string::npos);
    const std::string head = "//    Form1 generated Friday, March 7, 2025 ";
    ASSERT_TRUE(std::string_view(text).starts_with(head)) << text.substr(0, 80);
    // The rest of the first line after the date. Its value depends on the moment of the run, so
    // the test can ask only that it is not empty.
    const std::string time = text.substr(head.size(), text.find("\r\n") - head.size());
    EXPECT_FALSE(time.empty());  // the real clock's time of day
}

TEST_F(Headless, BytesAbove127AppearAsTheSameCodePoints) {
    // The form listed here is not created, so its name turns up both in the status list and in a
    // failure message. The bytes E9 and FF alone are not UTF-8; read as U+00E9 and U+00FF they are
    // written as C3 A9 and C3 BF.
    WriteFileBytes(dir.file("caf\xE9.vbp"), CrLfLines({"Form=caf\xE9\xFF.frm"}));
    Outcome run = RunHeadless(dir.path(), {"--project", "caf\xE9.vbp", "--dest", "out"});
    ASSERT_EQ(0, run.exitCode);
    EXPECT_TRUE(std::string_view(run.out).starts_with(
        "{\"status\": [\"Starting\", \"caf\xC3\xA9\xC3\xBF.frm\", \"complete, 1 of 1 forms failed\"], "
        "\"messages\": [{\"title\": "
        "\"Visual Basic to java\", \"text\": \""))
        << run.out;
    // The search starts at the text field, since from the beginning it would be met by the name in
    // the status list.
    EXPECT_NE(run.out.find("caf\xC3\xA9\xC3\xBF.frm", run.out.find("\"text\"")), std::string::npos) << run.out;
    // Valid UTF-8 of two-byte sequences only: every byte above 127 is C2 or C3
    // followed by one continuation byte.
    for (std::size_t i = 0; i < run.out.size(); ++i) {
        // Plain char may be signed, and then the bytes in question would be negative and pass as
        // below 0x80.
        unsigned char c = static_cast<unsigned char>(run.out[i]);
        if (c < 0x80) continue;
        ASSERT_TRUE((c == 0xC2 || c == 0xC3) && i + 1 < run.out.size()) << "byte " << i;
        // Moves i on to the second byte, so the loop does not take it for the start of a
        // character. The check above has made sure that there is one.
        unsigned char next = static_cast<unsigned char>(run.out[++i]);
        ASSERT_EQ(0x80, next & 0xC0) << "byte " << i;
    }
}

TEST_F(Headless, TheLogNamesTheCodePageOnlyWhenOneWasChosen) {
    // The project names this form by its full path, and the status list repeats it in that form.
    const std::string form = test::TestDataPath("fixtures/text/RussianCharset.frm");
    WriteFileBytes(dir.file("russian.vbp"), "Form=" + form + "\r\n");
    const std::string head = "{\"status\": [\"Starting\", \"" + form + "\", \"complete\"], \"messages\": [], ";
    // No page is asked for here, so it is taken from the form's charset, and the log says so in
    // codePageSource.
    Outcome found = RunHeadless(dir.path(), {"--project", "russian.vbp", "--dest", "out"});
    EXPECT_EQ(head + "\"result\": \"complete\", \"codePage\": \"1251\", \"codePageSource\": \"charset\"}\n",
              found.out);
    EXPECT_NE(ReadFileBytes(dir.file("out/frmServer.java")).find("Label( \"\xD0\x98\xD0\xBC\xD1\x8F "),
              std::string::npos);

    // A second folder keeps the class file of the first run out of the way; in the same one a
    // question would appear in messages.
    fs::create_directory(dir.file("out2"));
    // The option wins over the charset found in the form. The same label then comes out as other
    // characters, still written as UTF-8.
    Outcome asked = RunHeadless(dir.path(), {"--project", "russian.vbp", "--dest", "out2", "--codepage", "1252"});
    EXPECT_EQ(head + "\"result\": \"complete\", \"codePage\": \"1252\", \"codePageSource\": \"option\"}\n",
              asked.out);
    EXPECT_NE(ReadFileBytes(dir.file("out2/frmServer.java")).find("Label( \"\xC3\x88\xC3\xAC\xC3\xBF "),
              std::string::npos)
        << "read as the page asked for";
}

TEST_F(Headless, DecodedFormTextIsLoggedAsItIs) {
    // The name of the button holds the byte F6, and the log must show it encoded once, as C3 B6.
    // Treating the decoded text as raw bytes again would turn it into C3 83 C2 B6.
    WriteFileBytes(dir.file("latin.frm"), CrLfLines({"VERSION 5.00", "Begin VB.Form frmA ", "   Caption = \"Gr\xFC\xDF\"",
                                                     "   Begin VB.CommandButton Kn\xF6pfe! ", "   End", "End"}));
    WriteFileBytes(dir.file("latin.vbp"), "Form=latin.frm\r\n");
    Outcome run = RunHeadless(dir.path(), {"--project", "latin.vbp", "--dest", "out"});
    EXPECT_NE(run.out.find("Kn\xC3\xB6pfe!"), std::string::npos) << run.out;
    // Neither an option nor a charset is given, and the log still has to name the page that the
    // text was read with.
    EXPECT_NE(run.out.find("\"codePage\": \"1252\""), std::string::npos) << run.out;
}

TEST_F(Headless, UnusableArgumentsExitWithTwoAndRunNothing) {
    // Here the switches take a value of 0 or 1, so 2 and yes are both refused. A code page must be
    // a number that the driver supports: 437 is a number but not accepted, and windows-1251 is not
    // a number. 4x shows that the whole value is read.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--project", "two_forms.vbp"},
        {"--dest", "out"},
        {"--project", "two_forms.vbp", "--dest"},
        {"--project", "two_forms.vbp", "--dest", "out", "--bogus", "1"},
        {"--project", "two_forms.vbp", "--dest", "out", "--translate", "2"},
        {"--project", "two_forms.vbp", "--dest", "out", "--embed", "yes"},
        {"--project", "two_forms.vbp", "--dest", "out", "--screen", "1024"},
        {"--project", "two_forms.vbp", "--dest", "out", "--screen", "0x768"},
        {"--project", "two_forms.vbp", "--dest", "out", "--tpp", "15"},
        {"--project", "two_forms.vbp", "--dest", "out", "--tpp", "0,15"},
        {"--project", "two_forms.vbp", "--dest", "out", "--answers", "yes,maybe"},
        {"--project", "two_forms.vbp", "--dest", "out", "--codepage", "437"},
        {"--project", "two_forms.vbp", "--dest", "out", "--codepage", "windows-1251"},
        {"--project", "two_forms.vbp", "--dest", "out", "--jobs", "0"},
        {"--project", "two_forms.vbp", "--dest", "out", "--jobs", "-2"},
        {"--project", "two_forms.vbp", "--dest", "out", "--jobs", "4x"},
    };
    for (const auto& args : cases) {
        Outcome run = RunHeadless(dir.path(), args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(2, run.exitCode) << joined;
        // Not even an empty log may appear, so that a caller cannot mistake a refused call for a
        // run.
        EXPECT_EQ("", run.out) << joined;
    }
    EXPECT_TRUE(FolderEntries(dir.file("out")).empty());
}

// A folder as a run leaves it: each file's name and bytes, a folder's name.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    // A map keeps the names in order, so two folders can be compared with a single ==. For a
    // folder inside, only the fact that it is one counts, not its contents.
    std::map<std::string, std::string> contents;
    for (const std::string& name : FolderEntries(folder)) {
        const std::string path = folder + "/" + name;
        contents[name] = fs::is_directory(path) ? "(folder)" : ReadFileBytes(path);
    }
    return contents;
}

// Forms of every kind with failing ones between them, a form listed twice, an
// empty class file, a folder where a class file goes, and existing class
// files: the first answered Yes in one run, No in the other.
TEST(HeadlessWorkers, OneAndEightWorkersGiveTheSameLogAndFiles) {
    TempDir dir;
    fs::create_directory(dir.file("forms"));
    const std::vector<std::string> forms = bench::BenchmarkProjectForms(18);
    std::string project;
    // Form names count from 1 while i counts from 0, so the entry for i == 1 follows Form2. The
    // others go in after Form5, Form8 and Form11, which leaves good forms on both sides of each
    // failing one. Backslashes and slashes are mixed, and both have to work as separators.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const std::string name = "Form" + std::to_string(i + 1);
        WriteFileBytes(dir.file("forms/" + name + ".frm"), forms[i]);
        project += "Form=forms\\" + name + ".frm\r\n";
        if (i == 1) project += "Form=forms/Missing.frm\r\n";
        if (i == 4) project += "Form=forms/NoBlock.frm\r\n";
        if (i == 7) project += "Form=forms/Form2.frm\r\n";
        if (i == 10) project += "Form=forms/BadIndex.frm\r\n";
    }
    // Written after the project text was put together, which only names the files. Missing.frm is
    // left out on purpose.
    WriteFileBytes(dir.file("forms/NoBlock.frm"), CrLfLines({"VERSION 5.00", "Attribute VB_Name = \"NoBlock\""}));
    // An index of 40000 is above 32767, the largest signed 16-bit value.
    WriteFileBytes(dir.file("forms/BadIndex.frm"),
                   CrLfLines({"VERSION 5.00", "Begin VB.Form BadIndex ", "   Begin VB.CommandButton Command1 ",
                              "      Index           =   40000", "   End", "End"}));
    WriteFileBytes(dir.file("project.vbp"), project);

    // The answer given to each question, the class files that make the run ask one, and the result
    // that the log must then show.
    struct Scenario {
        const char* answer;
        std::vector<std::string> existing;  // class files holding text before the run
        const char* result;
    };
    for (const Scenario& sc : {Scenario{"yes", {"Form3", "Form12"}, "complete"}, Scenario{"no", {"Form14"}, "exit"}}) {
        std::map<std::string, std::string> files[2];
        std::string logs[2];
        for (int run = 0; run < 2; ++run) {
            // Both runs write to the same folder name, because the destination appears in the
            // output; two names would make the results differ. What the first run left is already
            // in memory when the folder is removed.
            const std::string out = dir.file("out");
            fs::remove_all(out);
            // Creates out and, within it, a folder that bears the name of a class file, so that
            // writing this class cannot succeed.
            fs::create_directories(out + "/Form9.java");
            WriteFileBytes(out + "/Form5.java", "");
            for (const std::string& name : sc.existing) WriteFileBytes(out + "/" + name + ".java", "old");
            // The first run gets one worker and the second eight, with all else equal, so a
            // difference can only come from the order in which the work was done.
            Outcome outcome = RunHeadless(dir.path(), {"--project", "project.vbp", "--dest", "out", "--date",
                                                       test::kDate, "--time", test::kTime, "--answers", sc.answer,
                                                       "--jobs", run == 0 ? "1" : "8"});
            ASSERT_EQ(0, outcome.exitCode);
            logs[run] = outcome.out;
            files[run] = FolderContents(out);
        }
        EXPECT_EQ(logs[0], logs[1]) << sc.answer;
        // Compared inside EXPECT_TRUE, so a mismatch reports the answer in use and does not print
        // the contents of both folders.
        EXPECT_TRUE(files[0] == files[1]) << sc.answer;
        // Two equal logs could also mean that both runs went wrong in the same way. These two
        // checks make sure that the question was asked and that the run ended as the scenario
        // intends.
        EXPECT_NE(std::string::npos, logs[0].find("\"result\": \"" + std::string(sc.result) + "\"")) << logs[0];
        EXPECT_NE(std::string::npos, logs[0].find("\"answer\": \"" + std::string(sc.answer) + "\"")) << logs[0];
        // Results made ahead but not used must take their temporary files with them, most of all
        // after a No. Looking at the run with eight workers is enough, as the folders were just
        // compared.
        for (const auto& [name, bytes] : files[1]) {
            EXPECT_FALSE(std::string_view(name).starts_with(".tarnwick")) << "left behind: " << name;
        }
    }
}

}  // namespace
}  // namespace tarnwick
