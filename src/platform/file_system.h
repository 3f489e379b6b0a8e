// Files as the conversion uses them: the FileSystem interface (a disk one and
// an in-memory one implement it), paths found as Windows would find them
// (backslashes, letter case), text read as byte lines, atomic output.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

enum class EntryKind { None, RegularFile, Folder, Other };

enum class ReadFailure { None, CannotOpen, IsFolder, CannotRead };

// The permissions a new file is created with, before the umask: plain
// (0666) or executable (0755, a script the user runs).
enum class FileMode { Plain, Executable };

// How reading a file went: the failed step and its errno.
struct ReadResult {
    ReadFailure failure = ReadFailure::None;
    int error = 0;
};

// Every file operation of a run. Implementations may be called from several
// threads at once. A path "" names the current folder where a folder is meant.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // What is at path; a symbolic link is not followed.
    virtual EntryKind KindOf(const std::string& path) const = 0;
    // The names of folder's entries ("." and ".." left out), nothing when it
    // cannot be listed.
    virtual std::vector<std::string> FolderEntries(const std::string& folder) const = 0;
    // Replaces bytes with the file's content.
    virtual ReadResult ReadFile(const std::string& path, std::string& bytes) const = 0;
    // Size in bytes of the regular file at path (links followed), 0 when
    // there is none. Creates nothing.
    virtual long long RegularFileSize(const std::string& path) const = 0;
    // Replaces (or creates) the file at path with text: written to a
    // temporary file beside it, named for this process, and renamed over it
    // when complete. Fails with a ConversionFailure naming path.
    virtual void WriteFileAtomically(const std::string& path, std::string_view text,
                                     FileMode mode = FileMode::Plain) = 0;
    // The same write in two steps, for a writer that prepares a file before
    // its turn: the text written to a new temporary file beside path, whose
    // path is returned (fails as WriteFileAtomically does); later that file
    // renamed over path (fails "cannot write <path>", the temporary file
    // removed). A temporary file not wanted after all goes with RemoveFile.
    virtual std::string WriteTemporaryFile(const std::string& path, std::string_view text) = 0;
    virtual void ReplaceWithTemporaryFile(const std::string& temporary, const std::string& path) = 0;
    // Creates the folder and the folders above it that are missing.
    virtual void CreateFolders(const std::string& path) = 0;
    // Makes path a folder that new files can be written into, creating it
    // and the folders above it when missing. "" when it is one; otherwise
    // why not ("it is not a folder", or the system's reason).
    virtual std::string PrepareFolder(const std::string& path) = 0;
    // Removes the file (not a folder) at path; false when nothing was removed.
    virtual bool RemoveFile(const std::string& path) = 0;
    // Removes the temporary files in folder that a process which no longer
    // exists left behind (killed while writing); the number removed.
    virtual int RemoveLeftoverTemporaries(const std::string& folder) = 0;
};

// The process that writes through a temporary file of this name
// (".tarnwick-" {pid} "-" {suffix}), 0 when the name is no temporary file.
long long TemporaryFileOwner(std::string_view name);

// The start of the name of this process's temporary files: ".tarnwick-" {pid} "-".
std::string TemporaryFilePrefix(long long pid);

// "cannot <doing> <path>: <system error text>", the failure of a file step.
[[noreturn]] void ThrowFileFailure(const std::string& doing, const std::string& path, int error);

// The path on this system for a path as the user or a project file wrote it:
// "\" read as "/", and when the path does not exist as written, each part
// matched against its folder's entries ignoring ASCII letter case.
std::string ResolvePath(const FileSystem& files, const std::string& path);

// The path to create for an output file: folderText is the destination text
// (ending in "/" or "\"), whose folder part is resolved; the name is kept.
std::string ResolveOutputPath(const FileSystem& files, const std::string& folderText, const std::string& fileName);

// The bytes of a text file; what names the file in the failure
// ("project file", "form file").
std::string ReadTextBytes(const FileSystem& files, const std::string& path, const std::string& what);

// Calls eachLine for every line of text: a line ends at CR LF, a lone CR or
// a lone LF, and a last line without terminator is still a line.
template <typename EachLine>
void ForEachTextLine(std::string_view text, EachLine&& eachLine) {
    if (text.empty()) return;
    const char* p = text.data();
    const char* end = p + text.size();
    // The next LF at or after p, or null when there is none: searched again
    // only once passed, so a file of lone CRs is read in one pass too.
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', text.size()));
    while (p < end) {
        if (lf && lf < p) lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* stop = lf ? lf : end;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(stop - p)));
        const char* lineEnd = cr ? cr : stop;
        eachLine(std::string_view(p, static_cast<std::size_t>(lineEnd - p)));
        if (lineEnd == end) break;
        p = lineEnd + 1;
        if (*lineEnd == '\r' && p < end && *p == '\n') ++p;
    }
}

// Every line of a text file, as ForEachTextLine splits it.
std::vector<std::string> ReadTextLines(const FileSystem& files, const std::string& path, const std::string& what);

}  // namespace tarnwick
