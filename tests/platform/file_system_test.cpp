// Files as a run uses them: lines ended by CR LF, a lone CR or a lone LF;
// paths found as Windows would find them (backslashes, letter case); the
// size test that creates nothing; atomic replacement of output files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/disk_file_system.h"
#include "reader/conversion_failure.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::FileExists;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// The tests below share this one object. They stay apart because those that write files do so in a
// TempDir of their own.
DiskFileSystem disk;

// The directory iterator promises no order, so the names are sorted before they are compared with
// a literal list. Names that start with a dot are listed too, which is how a temporary file left
// behind would show up.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the body with the current folder set to folder.
class InFolder {
public:
    // previous_ is read in the initialiser, before the body changes the folder. Reading it
    // afterwards would save the new folder and nothing could be put back.
    explicit InFolder(const std::string& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    // The current folder belongs to the whole process, so it must go back even when a test returns
    // early, or later tests would resolve relative paths from the wrong place.
    ~InFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

TEST(ReadTextLines, AcceptsEveryLineEnd) {
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // CR directly followed by LF counts as one end, so "a\n\rb" holds two ends with an empty line
    // between them. An end at the close of the file adds no further line: "\r\n" gives one empty
    // line, and a file of no bytes gives no line at all.
    const std::vector<Case> cases = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"last line without terminator", "a\r\nb", {"a", "b"}},
        {"empty lines", "\r\n\r\nx\n\n", {"", "", "x", ""}},
        {"LF then CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"one terminator", "\r\n", {""}},
        {"blanks, tabs and bytes above 127 kept", "  x\t \xE9\xFF\r\n", {"  x\t \xE9\xFF"}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        WriteFileBytes(dir.file("f.txt"), c.bytes);
        EXPECT_EQ(c.lines, ReadTextLines(disk, dir.file("f.txt"), "form file")) << c.label;
    }
}

TEST(ReadTextLines, AMissingFileOrAFolderFailsNamingThePath) {
    TempDir dir;
    try {
        ReadTextLines(disk, dir.file("Missing.frm"), "form file");
        // FAIL records the failure and returns from the test without throwing a ConversionFailure,
        // so the handler below cannot mistake it for the expected one.
        FAIL() << "no failure";
    } catch (const ConversionFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find(dir.file("Missing.frm")), std::string::npos) << failure.what();
    }
    // POSIX lets a folder be opened for reading and fails only at the read, so a successful open
    // is not enough to accept the path.
    EXPECT_THROW(ReadTextLines(disk, dir.path(), "project file"), ConversionFailure);
}

TEST(ResolvePath, BackslashesAndLetterCase) {
    TempDir dir;
    fs::create_directories(dir.file("Forms/Sub"));
    WriteFileBytes(dir.file("Forms/Sub/Main.frm"), "x");
    const std::string root = dir.path();
    EXPECT_EQ(root + "/Forms/Sub/Main.frm", ResolvePath(disk, root + "\\Forms\\Sub\\Main.frm"));
    EXPECT_EQ(root + "/Forms/Sub/Main.frm", ResolvePath(disk, root + "/FORMS/sub/main.FRM"));
    EXPECT_EQ(root + "/Forms/Sub/Main.frm", ResolvePath(disk, root + "\\forms/SUB\\MAIN.frm"));
    // A part that matches nothing is kept as written; the parts before it are still found.
    EXPECT_EQ(root + "/Forms/Sub/Other.frm", ResolvePath(disk, root + "/forms/sub/Other.frm"));
    // The trailing slash survives, so the result can still have a file name appended to it.
    EXPECT_EQ(root + "/Forms/Sub/", ResolvePath(disk, root + "/forms/sub/"));
}

TEST(ResolvePath, ExactWinsThenFirstInByteOrderWithoutBacktracking) {
    TempDir dir;
    // The three folders can exist together only where the file system tells letter case apart.
    // Capitals come before small letters in byte order, so the order is DIR, Dir, dir.
    for (const char* folder : {"dir", "Dir", "DIR"}) fs::create_directory(dir.file(folder));
    WriteFileBytes(dir.file("dir/f.frm"), "lower");
    const std::string root = dir.path();
    // Exact: "dir" as written.
    EXPECT_EQ(root + "/dir/f.frm", ResolvePath(disk, root + "/dir/F.FRM"));
    // "dIr" equals all three ignoring case; "DIR" is first in byte order, and
    // its missing f.frm is not looked for in the others.
    EXPECT_EQ(root + "/DIR/f.frm", ResolvePath(disk, root + "/dIr/f.frm"));
    // A resolved path is therefore no promise that the file exists; a caller has to find that out
    // separately.
    EXPECT_FALSE(FileExists(ResolvePath(disk, root + "/dIr/f.frm")));
    // A path that exists as written is taken as it is.
    EXPECT_EQ(root + "/dir/f.frm", ResolvePath(disk, root + "/dir/f.frm"));
}

TEST(ResolvePath, ARelativePathStartsAtTheCurrentFolder) {
    TempDir dir;
    fs::create_directory(dir.file("Out"));
    WriteFileBytes(dir.file("Out/Form1.frm"), "x");
    // Made after dir and so destroyed before it: the process has left the folder by the time
    // TempDir ends.
    InFolder here(dir.path());
    EXPECT_EQ("Out/Form1.frm", ResolvePath(disk, "out\\form1.frm"));
    EXPECT_EQ("Out/Form1.frm", ResolvePath(disk, "Out/Form1.frm"));
    // The leading "." is kept and the result stays relative; resolving does not turn it into an
    // absolute path.
    EXPECT_EQ("./Out/Form1.frm", ResolvePath(disk, ".\\OUT\\FORM1.FRM"));
    // ReadTextLines resolves the path itself, so callers may hand it a path as a project file
    // wrote it.
    EXPECT_EQ(std::vector<std::string>{"x"}, ReadTextLines(disk, "OUT\\form1.FRM", "form file"));
}

TEST(ResolveOutputPath, FindsTheFolderAndKeepsTheNameAsFormed) {
    TempDir dir;
    fs::create_directory(dir.file("Out"));
    // A file whose name differs only in letter case is put in the way. ResolvePath would settle on
    // form1.java, but an output name must keep its capitals, so only the folder part may be
    // matched.
    WriteFileBytes(dir.file("Out/form1.java"), "old");
    const std::string root = dir.path();
    EXPECT_EQ(root + "/Out/Form1.java", ResolveOutputPath(disk, root + "\\out\\", "Form1.java"));
    EXPECT_EQ(root + "/Out/Form1.java", ResolveOutputPath(disk, root + "/OUT/", "Form1.java"));
    EXPECT_EQ(root + "/Missing/Form1.java", ResolveOutputPath(disk, root + "/Missing/", "Form1.java"));
    // The root already ends in a slash, and the result must not start with two.
    EXPECT_EQ("/makejava.bat", ResolveOutputPath(disk, "/", "makejava.bat"));
    EXPECT_EQ("/makejava.bat", ResolveOutputPath(disk, "\\", "makejava.bat"));
}

TEST(RegularFileSize, ReadsTheSizeAndCreatesNothing) {
    TempDir dir;
    // Zero stands for a missing file as well as for an empty one, so a caller cannot tell the two
    // apart by the size.
    EXPECT_EQ(0, disk.RegularFileSize(dir.file("Form1.java")));
    EXPECT_FALSE(FileExists(dir.file("Form1.java")));
    WriteFileBytes(dir.file("empty.java"), "");
    EXPECT_EQ(0, disk.RegularFileSize(dir.file("empty.java")));
    WriteFileBytes(dir.file("five.java"), "12345");
    EXPECT_EQ(5, disk.RegularFileSize(dir.file("five.java")));
    // A folder in the class file's place is no file to ask about.
    std::filesystem::create_directory(dir.file("Folder.java"));
    EXPECT_EQ(0, disk.RegularFileSize(dir.file("Folder.java")));
}

class AtomicWrite : public ::testing::Test {
protected:
    // Must be declared before target, whose initialiser calls dir.file; members are initialised in
    // the order of their declaration.
    TempDir dir;
    std::string target = dir.file("Form1.java");
};

TEST_F(AtomicWrite, CreatesAndReplacesLeavingNoTemporaryFile) {
    disk.WriteFileAtomically(target, "first\r\n");
    EXPECT_EQ("first\r\n", ReadFileBytes(target));
    disk.WriteFileAtomically(target, "");
    EXPECT_EQ("", ReadFileBytes(target));
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end and leave nothing to write.
    disk.WriteFileAtomically(target, std::string("\0\xE9\r\n", 4));
    EXPECT_EQ(std::string("\0\xE9\r\n", 4), ReadFileBytes(target));
    EXPECT_EQ(std::vector<std::string>{"Form1.java"}, Entries(dir.path()));
}

TEST_F(AtomicWrite, GivesThePermissionsOfAPlainCreate) {
    // The bits are what is asked for before the umask takes some away: 0666 under 022 leaves 0644,
    // and 0755 under 077 leaves 0700. A temporary file that kept owner-only permissions after the
    // rename would fail here.
    for (auto [mode, bits] : {std::pair{FileMode::Plain, mode_t{0666}}, {FileMode::Executable, mode_t{0755}}}) {
        for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
            // The umask holds for the whole process, so it is put back right after the write,
            // ahead of the assertions.
            mode_t previous = ::umask(mask);
            ::unlink(target.c_str());
            disk.WriteFileAtomically(target, "x", mode);
            ::umask(previous);
            struct stat st;
            ASSERT_EQ(0, ::stat(target.c_str(), &st));
            // st_mode also carries the file type; 07777 keeps just the permission bits.
            EXPECT_EQ(bits & ~mask, st.st_mode & 07777) << "umask " << mask;
        }
    }
}

TEST_F(AtomicWrite, ReplacesASymbolicLinkAndLeavesItsTargetAlone) {
    WriteFileBytes(dir.file("elsewhere.java"), "keep");
    fs::create_symlink(dir.file("elsewhere.java"), target);
    disk.WriteFileAtomically(target, "new");
    // symlink_status looks at the link itself. Plain status would follow it and could not show
    // that the link is gone.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(target)));
    EXPECT_EQ("new", ReadFileBytes(target));
    EXPECT_EQ("keep", ReadFileBytes(dir.file("elsewhere.java")));
}

TEST_F(AtomicWrite, ReplacesAWriteProtectedFileInAWritableFolder) {
    WriteFileBytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    mode_t previous = ::umask(022);
    // Replacing a name needs write permission on the folder, not on the old file. Opening the
    // target for writing would be refused here to an ordinary user.
    disk.WriteFileAtomically(target, "new");
    ::umask(previous);
    EXPECT_EQ("new", ReadFileBytes(target));
    struct stat st;
    ASSERT_EQ(0, ::stat(target.c_str(), &st));
    // The new file takes its permissions from the umask, 0666 without 022, and does not inherit
    // the old read-only ones.
    EXPECT_EQ(0644u, st.st_mode & 07777);
}

TEST_F(AtomicWrite, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    WriteFileBytes(target, "old contents\r\n");
    // The file size limit makes the write fail part of the way through.
    auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit previousLimit;
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &previousLimit));
    struct rlimit small = previousLimit;
    // Only the soft limit is lowered, so the process may raise it again afterwards. Past the limit
    // the kernel sends SIGXFSZ, which ends a process by default; with the signal ignored, the
    // write returns an error instead. The 100000 bytes below are well over 4096.
    small.rlim_cur = 4096;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
    // The outcome is kept in a flag so that the limit and the signal handler are restored before
    // an assertion can report or return.
    bool failed = false;
    try {
        disk.WriteFileAtomically(target, std::string(100000, 'x'));
    } catch (const ConversionFailure&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    ::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(failed);
    EXPECT_EQ("old contents\r\n", ReadFileBytes(target));
    EXPECT_EQ(std::vector<std::string>{"Form1.java"}, Entries(dir.path()));
}

TEST_F(AtomicWrite, AMissingFolderFailsNamingThePath) {
    const std::string path = dir.file("Missing/Form1.java");
    try {
        disk.WriteFileAtomically(path, "x");
        FAIL() << "no failure";
    } catch (const ConversionFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find(path), std::string::npos) << failure.what();
    }
    // The missing folder was not created on the way, and no temporary file was put elsewhere in
    // the tree.
    EXPECT_TRUE(Entries(dir.path()).empty());
}

TEST_F(AtomicWrite, AFolderAtTheTargetIsLeftAloneAndTheTemporaryFileRemoved) {
    fs::create_directory(target);
    WriteFileBytes(target + "/inside", "x");
    EXPECT_THROW(disk.WriteFileAtomically(target, "class"), ConversionFailure);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(std::vector<std::string>{"Form1.java"}, Entries(dir.path()));
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// The pid of a process that has ended and been waited for.
pid_t EndedProcess() {
    pid_t child = ::fork();
    // _exit leaves at once, without running the exit handlers or flushing the output buffers that
    // the child copied from the test process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Without the wait above, the ended child would stay in the process table and its number would
    // still look in use.
    return child;
}

TEST(LeftoverTemporaries, OnlyThoseOfEndedProcessesAreRemoved) {
    test::TempDir dir;
    const std::string dead = TemporaryFilePrefix(EndedProcess());
    const std::string own = TemporaryFilePrefix(::getpid());
    // The first two names carry the ended process's number and must go. The others stay: the third
    // belongs to this running process, ".tarnwick-x-1" has no number, ".tarnwick-" has nothing
    // after the prefix, and the last is an ordinary output file.
    for (const std::string& name : {dead + "a1b2c3d4", dead + "x", own + "a1b2c3d4", std::string(".tarnwick-x-1"),
                                    std::string(".tarnwick-"), std::string("Form1.java")}) {
        test::WriteFileBytes(dir.file(name), "x");
    }
    // A folder stays even with a matching name, and it does not add to the count of 2.
    fs::create_directory(dir.file(dead + "folder"));
    EXPECT_EQ(2, DiskFileSystem().RemoveLeftoverTemporaries(dir.path()));
    EXPECT_EQ(
        (std::vector<std::string>{".tarnwick-", own + "a1b2c3d4", dead + "folder", ".tarnwick-x-1", "Form1.java"}),
        Entries(dir.path()));
}

TEST(LeftoverTemporaries, TheOwnerIsReadFromTheName) {
    // Zero means that the name has no owner. A number is given only for the leading dot and word,
    // digits alone, a second hyphen and at least one character after it; "12a" is not read as 12.
    const std::vector<std::pair<std::string, long long>> cases = {
        {".tarnwick-123-abc", 123}, {".tarnwick-123-", 0}, {".tarnwick--abc", 0}, {".tarnwick-12a-b", 0},
        {"tarnwick-123-abc", 0},    {".tarnwick-123", 0},  {"Form1.java", 0},
    };
    for (const auto& [name, owner] : cases) EXPECT_EQ(owner, TemporaryFileOwner(name)) << name;
}

}  // namespace
}  // namespace tarnwick
