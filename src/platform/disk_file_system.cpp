// Reading, listing and atomic writing with POSIX calls. The temporary file
// of a write is a nameless file in the target's folder, linked at the target
// when nothing is there, or else ".tarnwick-<pid>-<random>" beside the
// target, renamed over it; created with mode 0666 (0755 for a script) so
// that the umask applies as for a plain create.
#include "platform/disk_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "reader/numbers.h"

namespace tarnwick {

namespace {

EntryKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::RegularFile;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    return EntryKind::Other;
}

// Eight random letters and digits for a temporary name.
std::string RandomSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[8] = {};
    if (::getrandom(raw, sizeof raw, 0) != static_cast<ssize_t>(sizeof raw)) {
        // Without randomness the clock and the stack address still differ per call.
        unsigned long long mix = static_cast<unsigned long long>(::clock()) ^ reinterpret_cast<std::uintptr_t>(&raw);
        for (unsigned char& byte : raw) byte = static_cast<unsigned char>(mix >>= 7);
    }
    std::string suffix;
    for (unsigned char byte : raw) suffix += kLetters[byte % (sizeof kLetters - 1)];
    return suffix;
}

std::string TemporaryPrefixBeside(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + TemporaryFilePrefix(::getpid());
}

// Opens a new temporary file beside path; its name goes to temp.
int CreateTemporary(const std::string& path, std::string& temp, mode_t mode) {
    const std::string prefix = TemporaryPrefixBeside(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = prefix + RandomSuffix();
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A nameless file is given its name through /proc, so only where that is
// mounted; and held open only while its descriptor number stays below half
// the process's limit, leaving the rest to everything else.
bool NamelessFilesLinkable() {
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

int HeldDescriptorLimit() {
    static const int limit = [] {
        struct rlimit files{};
        if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return 512;
        return static_cast<int>(std::min<rlim_t>(files.rlim_cur / 2, 1 << 16));
    }();
    return limit;
}

// Opens a nameless file in the folder of path, or -1 when the system (or
// the number of descriptors held) does not allow it.
int CreateNameless(const std::string& path, mode_t mode) {
    if (!NamelessFilesLinkable()) return -1;
    std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= HeldDescriptorLimit()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gives the nameless file of fd the name path: 0, or the errno.
int LinkNameless(int fd, const std::string& path) {
    char self[40];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, self, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Writes all of text to fd: 0, or the errno.
int WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Creates path and the missing folders above it: 0, or the errno of the
// part that could not be made (named in failed).
int MakeFolders(const std::string& path, std::string& failed) {
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        std::string part = path.substr(0, end);
        if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0) {
            int err = errno;
            struct stat st;
            if (err != EEXIST || ::stat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                failed = part;
                return err == EEXIST ? ENOTDIR : err;
            }
        }
        if (end == std::string::npos) break;
    }
    return 0;
}

// Writes text to a new temporary file beside path: a nameless one where the
// system allows it, else one named for this process.
TemporaryFile WriteTemporary(const std::string& path, std::string_view text, mode_t mode) {
    TemporaryFile made;
    made.descriptor = CreateNameless(path, mode);
    if (made.descriptor >= 0) {
        if (int err = WriteAll(made.descriptor, text)) ThrowFileFailure("write", path, err);
        return made;
    }
    std::string temp;
    int fd = CreateTemporary(path, temp, mode);
    if (fd < 0) ThrowFileFailure("create", path, errno);
    int err = WriteAll(fd, text);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        ThrowFileFailure("write", path, err);
    }
    made.path = std::move(temp);
    return made;
}

// The nameless file given a name of its own beside path, for a rename over
// what is at path; it is then a named temporary file.
void NameTheNameless(TemporaryFile& temporary, const std::string& path) {
    const std::string prefix = TemporaryPrefixBeside(path);
    std::string temp;
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        temp = prefix + RandomSuffix();
        err = LinkNameless(temporary.descriptor, temp);
    }
    if (err == 0 && (err = temporary.Release()) != 0) ::unlink(temp.c_str());
    temporary.Release();
    if (err != 0) ThrowFileFailure("write", path, err);
    temporary.path = std::move(temp);
}

}  // namespace

EntryKind DiskFileSystem::KindOf(const std::string& path) const {
    struct stat st;
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return EntryKind::None;
    return KindOfMode(st.st_mode);
}

std::vector<std::string> DiskFileSystem::FolderEntries(const std::string& folder) const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

ReadResult DiskFileSystem::ReadFile(const std::string& path, std::string& bytes) const {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {ReadFailure::CannotOpen, errno};
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return {ReadFailure::IsFolder, EISDIR};
    }
    // Read straight into the text, sized for the whole file and one byte more,
    // so that the end shows without another round (a file may still grow).
    std::size_t have = 0;
    bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 65536);
    for (;;) {
        if (have == bytes.size()) bytes.resize(2 * bytes.size());
        ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            bytes.clear();
            return {ReadFailure::CannotRead, err};
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(have);
    return {};
}

long long DiskFileSystem::RegularFileSize(const std::string& path) const {
    struct stat st;
    // Only a regular file is worth a question; anything else fails when written.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<long long>(st.st_size);
}

void DiskFileSystem::WriteFileAtomically(const std::string& path, std::string_view text, FileMode mode) {
    TemporaryFile temporary = WriteTemporary(path, text, mode == FileMode::Executable ? 0755 : 0666);
    ReplaceWithTemporaryFile(temporary, path);
}

TemporaryFile DiskFileSystem::WriteTemporaryFile(const std::string& path, std::string_view text) {
    return WriteTemporary(path, text, 0666);
}

bool DiskFileSystem::PlaceTemporaryFileIfFree(TemporaryFile& temporary, const std::string& path) {
    if (temporary.descriptor >= 0) {
        if (LinkNameless(temporary.descriptor, path) != 0) return false;
        if (int err = temporary.Release()) {
            ::unlink(path.c_str());
            ThrowFileFailure("write", path, err);
        }
        return true;
    }
    if (temporary.path.empty() ||
        ::renameat2(AT_FDCWD, temporary.path.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        return false;
    }
    temporary.Release();
    return true;
}

void DiskFileSystem::ReplaceWithTemporaryFile(TemporaryFile& temporary, const std::string& path) {
    if (temporary.descriptor >= 0) {
        if (PlaceTemporaryFileIfFree(temporary, path)) return;
        NameTheNameless(temporary, path);
    }
    const std::string moving = std::move(temporary.path);
    temporary.Release();
    if (::rename(moving.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(moving.c_str());
        ThrowFileFailure("write", path, err);
    }
}

void DiskFileSystem::DiscardTemporaryFile(TemporaryFile& temporary) {
    if (!temporary.path.empty()) ::unlink(temporary.path.c_str());
    temporary.Release();
}

void DiskFileSystem::CreateFolders(const std::string& path) {
    std::string failed;
    if (int err = MakeFolders(path, failed)) ThrowFileFailure("create the folder", failed, err);
}

std::string DiskFileSystem::PrepareFolder(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return std::strerror(errno);
        std::string failed;
        if (int err = MakeFolders(path, failed)) return std::strerror(err);
        if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
    }
    if (!S_ISDIR(st.st_mode)) return "it is not a folder";
    if (::access(path.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return "";
}

int DiskFileSystem::RemoveLeftoverTemporaries(const std::string& folder) {
    int removed = 0;
    for (const std::string& name : FolderEntries(folder)) {
        const long long owner = TemporaryFileOwner(name);
        if (owner <= 0 || owner == ::getpid()) continue;
        // Only a process that is gone for sure leaves its file to us.
        if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
        const std::string path = folder.empty() ? name : folder + "/" + name;
        if (KindOf(path) == EntryKind::RegularFile && ::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

bool DiskFileSystem::RemoveFile(const std::string& path) {
    if (KindOf(path) == EntryKind::Folder) return false;
    return ::unlink(path.c_str()) == 0;
}

}  // namespace tarnwick
