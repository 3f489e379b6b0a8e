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

// A file written ahead of its place (FileSystem::WriteTemporaryFile): named
// beside its place, or, where the system allows, without a name and held
// open until it is put in place, so that a killed process leaves nothing of
// it. Moved, never copied; a nameless file not put in place goes with it.
struct TemporaryFile {
    std::string path;      // a named file's path, "" otherwise
    int descriptor = -1;   // a nameless file's open descriptor, -1 otherwise

    TemporaryFile() = default;
    explicit TemporaryFile(std::string named) : path(std::move(named)) {}
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    ~TemporaryFile();
    // True while it holds a file not yet put in place nor removed.
    bool Held() const { return !path.empty() || descriptor >= 0; }
    // Closes the descriptor (its errno, 0 when it closed cleanly) and forgets the file.
    int Release();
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
    // temporary file beside it (see TemporaryFile) and put in its place when
    // complete. Fails with a ConversionFailure naming path.
    virtual void WriteFileAtomically(const std::string& path, std::string_view text,
                                     FileMode mode = FileMode::Plain) = 0;
    // The same write in two steps, for a writer that prepares a file before
    // its turn: the text written to a new temporary file beside path (fails
    // as WriteFileAtomically does); later that file put at path, replacing
    // what is there (fails "cannot write <path>", the temporary file
    // removed). A temporary file not wanted after all goes with
    // DiscardTemporaryFile. Each leaves the temporary file not Held.
    virtual TemporaryFile WriteTemporaryFile(const std::string& path, std::string_view text) = 0;
    virtual void ReplaceWithTemporaryFile(TemporaryFile& temporary, const std::string& path) = 0;
    virtual void DiscardTemporaryFile(TemporaryFile& temporary) = 0;
    // Puts the temporary file at path only when nothing is there: true when
    // done; false, with nothing changed, when something is there or the
    // step fails (ReplaceWithTemporaryFile then tells why).
    virtual bool PlaceTemporaryFileIfFree(TemporaryFile& temporary, const std::string& path) = 0;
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
