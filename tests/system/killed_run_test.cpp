// A run killed at random moments loses nothing: tarnwick-headless converts a
// project of 200 forms into a destination that holds the previous run's
// outputs (another date in every class), is killed with SIGKILL, and every
// output is then its old or its complete new content, byte for byte; the
// next run completes and leaves no temporary file behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test::ReadFileBytes;
using test::WriteFileBytes;

// Converts one generated project under two dates to learn the new and the old bytes of each
// output, then repeats a cycle: put the old bytes back, start the driver, kill it after a random
// delay, check the folder, run again to the end and check once more. The length of the first full
// run bounds the random delay, so that kills can fall anywhere in a run. The pid from Start links
// the steps: it is killed, waited for and compared with the owner of temporary files.
constexpr int kForms = 200;
constexpr int kKills = 50;
constexpr const char* kOldDate = "Monday, January 1, 2024";
constexpr const char* kNewDate = "Tuesday, January 2, 2024";

// Form i: a few buttons, text boxes and a timer, more of them for larger i,
// so that the forms take different times.
std::string FormText(int i) {
    const std::string name = "Form" + std::to_string(i);
    std::string text = "VERSION 5.00\r\nBegin VB.Form " + name + "\r\n   Caption = \"" + name +
                       "\"\r\n   ClientHeight = 3000\r\n   ClientWidth = 4000\r\n";
    // The count goes round with i: Form24 gets 27 buttons and text boxes, Form25 is back at 3. It
    // is at least 3, so the Command0 and Text0 that the click procedure needs exist in every form.
    for (int c = 0; c < 3 + i % 25; ++c) {
        const std::string n = std::to_string(c);
        text += "   Begin VB.CommandButton Command" + n + "\r\n      Caption = \"Go " + n +
                "\"\r\n      Height = 375\r\n      Left = " + std::to_string(120 * c) +
                "\r\n      Top = 240\r\n      Width = 1215\r\n   End\r\n";
        text += "   Begin VB.TextBox Text" + n + "\r\n      Height = 285\r\n      Left = 240\r\n      Text = \"t" + n +
                "\"\r\n      Top = " + std::to_string(600 + 300 * c) + "\r\n      Width = 2000\r\n   End\r\n";
    }
    text += "   Begin VB.Timer Timer1\r\n      Interval = 500\r\n   End\r\nEnd\r\n";
    text +=
        "Attribute VB_Name = \"" + name + "\"\r\nPrivate Sub Command0_Click()\r\n    Text0.Text = \"x\"\r\nEnd Sub\r\n";
    return text;
}

// Joins the keys only, in the map's sorted order, so that a failed comparison prints two lists of
// names and not the bytes of the files.
std::string Names(const std::map<std::string, std::string>& files) {
    std::string names;
    for (const auto& entry : files) names += entry.first + " ";
    return names;
}

class KilledRun : public ::testing::Test {
protected:
    KilledRun() {
        fs::create_directory(dir.file("forms"));
        std::string project;
        for (int i = 1; i <= kForms; ++i) {
            WriteFileBytes(dir.file("forms/Form" + std::to_string(i) + ".frm"), FormText(i));
            project += "Form=forms\\Form" + std::to_string(i) + ".frm\r\n";
        }
        WriteFileBytes(dir.file("project.vbp"), project);
    }

    // Starts the driver converting into folder with the given date; its
    // log goes to log.json.
    pid_t Start(const std::string& folder, const char* date) {
        const std::string driver = TARNWICK_BINARY_DIR "/bin/tarnwick-headless";
        const std::string log = dir.file("log.json");
        pid_t pid = ::fork();
        // If exec fails, the child leaves with 127 and must not return into the test; RunToEnd
        // then sees a status other than 0.
        if (pid == 0) {
            // Truncated at each start, because RunToEnd searches this file for the success text
            // and must not find that of an earlier run.
            int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::execl(driver.c_str(), driver.c_str(), "--project", dir.file("project.vbp").c_str(), "--dest",
                    folder.c_str(), "--answers", "yes", "--date", date, "--time", "10:00:00", (char*)nullptr);
            ::_exit(127);
        }
        // exec keeps the process id, so this is the driver's own pid; the caller has to wait for
        // it.
        return pid;
    }

    // A whole run; true when it completed.
    bool RunToEnd(const std::string& folder, const char* date) {
        int status = 0;
        ::waitpid(Start(folder, date), &status, 0);
        // The exit status and the log must both report success. The log is read after the wait,
        // when the driver can no longer be writing it.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
               ReadFileBytes(dir.file("log.json")).find("\"result\": \"complete\"") != std::string::npos;
    }

    std::map<std::string, std::string> Outputs(const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        }
        return files;
    }

    test::TempDir dir;
};

TEST_F(KilledRun, EveryOutputIsOldOrCompleteAndTheNextRunCleansUp) {
    // The new outputs first, to know them; then the previous run's over them.
    const std::string dest = dir.file("out");
    fs::create_directory(dest);
    const auto started = Clock::now();
    ASSERT_TRUE(RunToEnd(dest, kNewDate));
    const auto runTime = Clock::now() - started;
    const std::map<std::string, std::string> newFiles = Outputs(dest);
    ASSERT_TRUE(RunToEnd(dest, kOldDate));
    const std::map<std::string, std::string> oldFiles = Outputs(dest);
    ASSERT_EQ(2u * kForms + 3, newFiles.size());
    // Were the two equal, a class already rewritten could not be told from one not yet reached.
    ASSERT_NE(oldFiles.at("Form1.java"), newFiles.at("Form1.java"));

    std::random_device device;
    const unsigned seed = device();
    std::mt19937 random(seed);
    const long long runMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
    std::uniform_int_distribution<long long> moment(0, runMicroseconds);
    int kills = 0, attempts = 0, midRun = 0, withTemporary = 0;
    // Up to 200 attempts for 50 kills, since a run that ends before its kill uses up an attempt
    // but does not count as a kill.
    while (kills < kKills && attempts++ < 4 * kKills) {
        // The previous round ended with new contents in place; without this step no file could be
        // seen to change.
        for (const auto& [name, bytes] : oldFiles) WriteFileBytes(dest + "/" + name, bytes);
        const pid_t pid = Start(dest, kNewDate);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFSIGNALED(status)) continue;  // it ended before the kill
        ++kills;

        int renewed = 0;
        bool temporary = false;
        for (const auto& [name, bytes] : Outputs(dest)) {
            // Only a temporary file of the process just killed is accepted here; one of any other
            // owner falls through to the name check below and fails it.
            if (TemporaryFileOwner(name) == pid) {
                temporary = true;
                continue;
            }
            ASSERT_TRUE(newFiles.count(name)) << name << " after kill " << kills << " (seed " << seed << ")";
            const bool isOld = oldFiles.at(name) == bytes, isNew = newFiles.at(name) == bytes;
            ASSERT_TRUE(isOld || isNew) << name << " is neither old nor new after kill " << kills << " (seed " << seed
                                        << ")";
            // An output with the same bytes under both dates is old and new at once and says
            // nothing about progress, so it is not counted.
            renewed += isNew && !isOld;
        }
        // With 200 forms, 57 renewed files count as a kill amid the classes, 0 or 200 do not. This
        // figure is only printed, not asserted.
        midRun += renewed > 0 && renewed < kForms;
        withTemporary += temporary;

        ASSERT_TRUE(RunToEnd(dest, kNewDate)) << "after kill " << kills;
        const std::map<std::string, std::string> after = Outputs(dest);
        // Equal name lists mean that no output is missing and that the killed run's temporary file
        // is gone.
        ASSERT_EQ(Names(newFiles), Names(after)) << "after kill " << kills << " (seed " << seed << ")";
        for (const auto& [name, bytes] : after) {
            ASSERT_TRUE(newFiles.at(name) == bytes) << name << " after the run that followed kill " << kills;
        }
    }
    EXPECT_EQ(kKills, kills) << "the runs ended before the kills";
    std::printf("killed %d runs of %lld ms (%d attempts, seed %u): %d amid the class files, %d left a temporary file\n",
                kills, runMicroseconds / 1000, attempts, seed, midRun, withTemporary);
}

}  // namespace
}  // namespace tarnwick
