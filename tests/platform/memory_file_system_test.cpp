// The in-memory file system against the disk: the same tree built in both
// gives the same kinds, listings, resolved paths, read texts, failures and
// prepared folders; then what only memory shows (walking "." and "..",
// folders, removal, several threads at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/disk_file_system.h"
#include "platform/memory_file_system.h"
#include "reader/conversion_failure.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFileBytes;

// Runs the body with the current folder set to folder.
class InFolder {
public:
    // The old folder is saved before the change, as the initialiser runs ahead of the body.
    explicit InFolder(const std::string& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

// What a file system makes of one written path.
std::string Observed(const FileSystem& files, const std::string& path) {
    // Everything seen is packed into one string, so a single comparison covers it and a mismatch
    // prints both views in full. The kind goes in as its number.
    std::string text = "kind " + std::to_string(static_cast<int>(files.KindOf(path)));
    text += " size " + std::to_string(files.RegularFileSize(path));
    text += " resolved " + ResolvePath(files, path);
    std::vector<std::string> names = files.FolderEntries(path);
    // Neither file system is required to list in a fixed order, so order must not count as a
    // difference.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) text += " [" + name + "]";
    try {
        text += " read " + ReadTextBytes(files, path, "form file");
    } catch (const ConversionFailure& failure) {
        // The failure text is part of the view, so memory must fail with the same words as the
        // disk and not merely fail.
        text += std::string(" failure ") + failure.what();
    }
    return text;
}

TEST(MemoryFileSystem, SeesTheSameAsTheDisk) {
    TempDir dir;
    const std::string root = dir.path();
    // The folder given here plays the part of the current folder for relative paths in memory.
    MemoryFileSystem memory(root);
    // Three folders differ only in letter case, so a choice among them has to fall the same way on
    // both sides. '-' comes before '/' in byte order, so Forms/Sub-x lies between Forms/Sub and
    // Forms/Sub/Main.frm in a sorted list of paths; a listing of Forms/Sub must neither stop there
    // nor take it in.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Forms/Sub/Main.frm", "main\r\n"}, {"Forms/empty.frm", ""},     {"dir/f.frm", "lower"},
        {"Dir/g.frm", "g"},                 {"DIR/h.frm", "h"},          {"top.vbp", "Form=Forms\\Sub\\Main.frm"},
        {"Forms/Sub-x/Other.frm", "other"}, {"Forms/Sub/Deep/x.frm", "x"},
    };
    for (const auto& [name, bytes] : files) {
        // The disk needs the parent folders first, whereas AddFile makes them itself.
        fs::create_directories(fs::path(dir.file(name)).parent_path());
        WriteFileBytes(dir.file(name), bytes);
        memory.AddFile(root + "/" + name, bytes);
    }
    // A folder without files has to be made explicitly on both sides, as no file path implies it.
    fs::create_directory(dir.file("Out"));
    memory.CreateFolders(root + "/Out");

    // Several of these go through a regular file as though it were a folder. For
    // "Forms/empty.frm/../Sub/Main.frm", cancelling ".." in the text alone would find Main.frm,
    // while the disk refuses to step through a file.
    const std::vector<std::string> written = {
        "Forms/Sub/Main.frm", "forms\\SUB\\main.FRM", "FORMS/sub/", "Forms", "forms/empty.frm", "dIr/f.frm",
        "DIR/F.FRM", "dir/G.frm", "Missing.frm", "Forms/Sub/Main.frm/x", "Forms/Sub/Main.frm/", "./top.vbp",
        "Forms/../top.vbp", "Forms/Sub/../../TOP.VBP", ".", "", "Out", "out/", "Forms/Sub/Deep/../Deep/X.FRM",
        "Forms/empty.frm/../Sub/Main.frm",
    };
    DiskFileSystem disk;
    for (const std::string& path : written) {
        // Each path is tried below the root and as a relative path; the empty one becomes the root
        // with a slash in the first form and "" in the second.
        for (const std::string& shown : {root + "/" + path, path}) {
            std::string onDisk;
            {
                // The block ends before memory is asked, so memory has to answer relative paths
                // from its own root and not from the folder the process is in.
                InFolder here(root);
                onDisk = Observed(disk, shown);
            }
            EXPECT_EQ(onDisk, Observed(memory, shown)) << shown;
        }
    }
}

TEST(MemoryFileSystem, WritesReplaceAndFailAsOnDisk) {
    TempDir dir;
    MemoryFileSystem memory(dir.path());
    DiskFileSystem disk;
    // A folder now occupies the second target, while the first target lies in a folder that does
    // not exist, which gives two different reasons to fail.
    fs::create_directory(dir.file("Form1.java"));
    memory.CreateFolders(dir.file("Form1.java"));
    for (const std::string& target : {dir.file("Missing/Form1.java"), dir.file("Form1.java")}) {
        std::string onDisk, inMemory;
        try {
            disk.WriteFileAtomically(target, "x");
        } catch (const ConversionFailure& failure) {
            onDisk = failure.what();
        }
        try {
            memory.WriteFileAtomically(target, "x");
        } catch (const ConversionFailure& failure) {
            inMemory = failure.what();
        }
        // Without this check, two writes that both succeeded would compare as equal empty texts
        // and pass.
        EXPECT_FALSE(onDisk.empty()) << target;
        EXPECT_EQ(onDisk, inMemory) << target;
    }
    // A relative name, an absolute one and one with "./" must lead to the same entry, so the
    // second write replaces the first and the third form reads "second".
    memory.WriteFileAtomically("Form2.java", "first");
    memory.WriteFileAtomically(dir.file("Form2.java"), "second");
    EXPECT_EQ("second", memory.FileBytes("./Form2.java").value_or("none"));
    const std::vector<std::string> paths = memory.Paths();
    // Guards the step back by three below. Just the end of the list is compared, so folders above
    // the temporary one, which vary with the machine, do not matter.
    ASSERT_LE(3u, paths.size());
    EXPECT_EQ((std::vector<std::string>{dir.path(), dir.file("Form1.java"), dir.file("Form2.java")}),
              std::vector<std::string>(paths.end() - 3, paths.end()));
}

TEST(MemoryFileSystem, PreparesFoldersAsTheDiskDoes) {
    TempDir dir;
    MemoryFileSystem memory(dir.path());
    DiskFileSystem disk;
    WriteFileBytes(dir.file("file"), "x");
    memory.AddFile(dir.file("file"), "x");
    fs::create_directory(dir.file("Out"));
    memory.CreateFolders(dir.file("Out"));
    struct Case {
        std::string path;
        // The text PrepareFolder returns; an empty one means that the folder is ready.
        std::string reason;
        EntryKind after;
    };
    // A file at the path itself gets a reason of its own, while a file further up gives the
    // system's "Not a directory". The cases build on the same tree, so what one creates is still
    // there for the next.
    const Case cases[] = {
        {"Out", "", EntryKind::Folder},
        {"Out/new/deeper", "", EntryKind::Folder},
        {"file", "it is not a folder", EntryKind::RegularFile},
        {"file/out", "Not a directory", EntryKind::None},
        {"file/out/deeper", "Not a directory", EntryKind::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reason, disk.PrepareFolder(dir.file(c.path))) << c.path;
        EXPECT_EQ(c.reason, memory.PrepareFolder(dir.file(c.path))) << c.path;
        // Checks the state and not just the reply: a refused path must leave the file as it was
        // and create nothing below it.
        EXPECT_EQ(c.after, disk.KindOf(dir.file(c.path))) << c.path;
        EXPECT_EQ(c.after, memory.KindOf(dir.file(c.path))) << c.path;
    }
}

// A file prepared ahead of its turn: invisible at its place until it is put
// there, removable when not wanted, put only where nothing is when so asked,
// and a failed replacing leaves nothing.
TEST(MemoryFileSystem, TwoStepWritesBehaveAsOnDisk) {
    TempDir dir;
    MemoryFileSystem memory(dir.path());
    DiskFileSystem disk;
    // Both run through the same base class calls. They can use the same paths because what memory
    // holds does not appear on the disk.
    for (FileSystem* files : std::initializer_list<FileSystem*>{&disk, &memory}) {
        const std::string label = files == &disk ? "disk" : "memory";
        const std::string target = dir.file("Form1.java"), folder = dir.file("Form2.java");
        const std::string fresh = dir.file("Form4.java");
        files->WriteFileAtomically(target, "old");
        files->CreateFolders(folder);
        // Two temporary files are held for one target at the same time, so their names must not
        // clash.
        TemporaryFile ready = files->WriteTemporaryFile(target, "new");
        TemporaryFile unwanted = files->WriteTemporaryFile(target, "unwanted");
        EXPECT_EQ("old", ReadTextBytes(*files, target, "class file")) << label;
        // A taken place is reported by false and not by an exception, and the temporary file stays
        // usable: ready is put in place further down after two such refusals.
        EXPECT_FALSE(files->PlaceTemporaryFileIfFree(ready, target)) << label << ": a file is there";
        EXPECT_FALSE(files->PlaceTemporaryFileIfFree(ready, folder)) << label << ": a folder is there";
        EXPECT_EQ("old", ReadTextBytes(*files, target, "class file")) << label;
        files->DiscardTemporaryFile(unwanted);
        EXPECT_FALSE(unwanted.Held()) << label;
        files->ReplaceWithTemporaryFile(ready, target);
        // Once the file is in place the handle holds nothing, so there is nothing left to discard
        // or to place a second time.
        EXPECT_FALSE(ready.Held()) << label;
        EXPECT_EQ("new", ReadTextBytes(*files, target, "class file")) << label;

        TemporaryFile first = files->WriteTemporaryFile(fresh, "fresh");
        EXPECT_TRUE(files->PlaceTemporaryFileIfFree(first, fresh)) << label;
        EXPECT_FALSE(first.Held()) << label;
        EXPECT_EQ("fresh", ReadTextBytes(*files, fresh, "class file")) << label;

        TemporaryFile intoFolder = files->WriteTemporaryFile(folder, "class");
        try {
            files->ReplaceWithTemporaryFile(intoFolder, folder);
            ADD_FAILURE() << label << ": a folder was replaced";
        } catch (const ConversionFailure& failure) {
            EXPECT_EQ("cannot write " + folder + ": Is a directory", std::string(failure.what())) << label;
        }
        // The handle is released on failure too, so the caller has no clean-up to do after the
        // exception.
        EXPECT_FALSE(intoFolder.Held()) << label;
        // This would also list temporary files, so it shows that the placed, the discarded and the
        // failed one left none behind.
        std::vector<std::string> names = files->FolderEntries(dir.path());
        std::sort(names.begin(), names.end());
        EXPECT_EQ((std::vector<std::string>{"Form1.java", "Form2.java", "Form4.java"}), names) << label;
        EXPECT_THROW(files->WriteTemporaryFile(dir.file("Missing/Form3.java"), "x"), ConversionFailure) << label;
    }
}

TEST(MemoryFileSystem, FoldersAndRemoval) {
    MemoryFileSystem memory("/data");
    memory.CreateFolders("a/b/c");
    EXPECT_EQ(EntryKind::Folder, memory.KindOf("/data/a/b/c"));
    memory.AddFile("/data/a/file", "x");
    // A folder can be made neither below a file nor, in the next line, in its place.
    EXPECT_THROW(memory.CreateFolders("a/file/d"), ConversionFailure);
    EXPECT_THROW(memory.CreateFolders("a/file"), ConversionFailure);
    EXPECT_FALSE(memory.RemoveFile("a/b"));
    // ".." is walked, so this names a/file. The same file asked for again gives false, as does a
    // folder, without an exception.
    EXPECT_TRUE(memory.RemoveFile("a/b/../file"));
    EXPECT_FALSE(memory.RemoveFile("a/file"));
    // The parent of the root is the root itself, as on POSIX.
    EXPECT_EQ(EntryKind::Folder, memory.KindOf("/.."));
    memory.Clear();
    // Clear empties the tree but keeps the folder given at construction, so relative paths still
    // have a place to start.
    EXPECT_EQ((std::vector<std::string>{"/data"}), memory.Paths());
}

TEST(MemoryFileSystem, TemporaryFilesOfOtherProcessesCountAsLeftOver) {
    MemoryFileSystem memory("/run");
    const std::string own = TemporaryFilePrefix(::getpid()) + "abc";
    // Process 1 is a running one, and on disk its file would be kept. In memory it is enough that
    // the number differs from this process's own.
    for (const std::string& name : {std::string(".tarnwick-1-abc"), own, std::string("Form1.java")}) {
        memory.AddFile("out/" + name, "x");
    }
    EXPECT_EQ(1, memory.RemoveLeftoverTemporaries("out"));
    std::vector<std::string> names = memory.FolderEntries("out");
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{own, "Form1.java"}), names);
}

TEST(MemoryFileSystem, ServesSeveralThreadsAtOnce) {
    MemoryFileSystem memory("/run");
    memory.CreateFolders("out");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        // memory can be captured by reference, as the threads are joined before it ends.
        threads.emplace_back([&memory, t] {
            const std::string name = "out/Form" + std::to_string(t) + ".java";
            for (int i = 0; i < 500; ++i) {
                memory.WriteFileAtomically(name, std::to_string(i));
                // The result is not needed: the call walks the folder, ignoring letter case, while
                // other threads replace files in it.
                ResolvePath(memory, "OUT\\form" + std::to_string(t) + ".JAVA");
                memory.FolderEntries("out");
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Four names and no more, so the 2000 writes left no temporary file in the listing. Each
    // thread's last write is 499, which is what must remain.
    EXPECT_EQ(4u, memory.FolderEntries("out").size());
    EXPECT_EQ("499", memory.FileBytes("out/Form3.java").value_or("none"));
}

}  // namespace
}  // namespace tarnwick
