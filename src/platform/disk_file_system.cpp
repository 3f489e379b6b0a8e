// Reading, listing and atomic writing with POSIX calls. The temporary file
// of a write is ".tarnwick-<pid>-<random>" beside the target, created with
// mode 0666 (0755 for a script) so that the umask applies as for a plain create.
#include "platform/disk_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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

// Opens a new temporary file beside path; its name goes to temp.
int CreateTemporary(const std::string& path, std::string& temp, mode_t mode) {
    std::size_t slash = path.rfind('/');
    std::string prefix =
        (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + TemporaryFilePrefix(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = prefix + RandomSuffix();
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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

// Writes text to a new temporary file beside path; returns its path.
std::string WriteTemporary(const std::string& path, std::string_view text, mode_t mode) {
    std::string temp;
    int fd = CreateTemporary(path, temp, mode);
    if (fd < 0) ThrowFileFailure("create", path, errno);
    auto fail = [&](const char* doing, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        ThrowFileFailure(doing, path, err);
    };
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write", errno);
        }
        done += static_cast<std::size_t>(n);
    }
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) fail("write", errno);
    return temp;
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
    ReplaceWithTemporaryFile(WriteTemporary(path, text, mode == FileMode::Executable ? 0755 : 0666), path);
}

std::string DiskFileSystem::WriteTemporaryFile(const std::string& path, std::string_view text) {
    return WriteTemporary(path, text, 0666);
}

void DiskFileSystem::ReplaceWithTemporaryFile(const std::string& temporary, const std::string& path) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temporary.c_str());
        ThrowFileFailure("write", path, err);
    }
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
