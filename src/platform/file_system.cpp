// Path resolution, line reading and atomic writing on a POSIX file system.
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "reader/conversion_failure.h"

namespace tarnwick {

namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// The entry of folder that equals part ignoring case, first in byte order;
// part itself when nothing matches.
std::string MatchEntry(const std::string& folder, const std::string& part) {
    if (part.empty() || part == "." || part == "..") return part;
    if (Exists(folder + part)) return part;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return part;
    std::vector<std::string> matches;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (EqualIgnoringCase(name, part)) matches.push_back(name);
    }
    ::closedir(dir);
    if (matches.empty()) return part;
    return *std::min_element(matches.begin(), matches.end());
}

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string ErrnoText(int err) { return std::strerror(err); }

}  // namespace

std::string ResolvePath(const std::string& written) {
    std::string path = Slashed(written);
    if (path.empty() || Exists(path)) return path;
    std::string resolved;
    std::size_t pos = 0;
    if (path[0] == '/') {
        resolved = "/";
        pos = 1;
    }
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        resolved += MatchEntry(resolved, part);
        if (slash == std::string::npos) break;
        resolved += '/';
        pos = slash + 1;
    }
    return resolved;
}

std::string ResolveOutputPath(const std::string& folderText, const std::string& fileName) {
    std::string folder = Slashed(folderText);
    if (folder.empty() || folder == "/") return folder + fileName;
    std::string withoutSlash = folder.substr(0, folder.size() - 1);
    return ResolvePath(withoutSlash) + "/" + fileName;
}

std::string ReadTextBytes(const std::string& written, const std::string& what) {
    std::string path = ResolvePath(written);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw ConversionFailure("cannot open " + what + " " + written + ": " + ErrnoText(errno));
    }
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw ConversionFailure("cannot read " + what + " " + written + ": it is a folder");
    }
    std::string bytes;
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            throw ConversionFailure("cannot read " + what + " " + written + ": " + ErrnoText(err));
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::vector<std::string> ReadTextLines(const std::string& path, const std::string& what) {
    std::vector<std::string> lines;
    ForEachTextLine(ReadTextBytes(path, what), [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

long long ExistingFileSize(const std::string& path) {
    struct stat st;
    // Only a regular file is worth a question; anything else fails when written.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<long long>(st.st_size);
}

void WriteFileAtomically(const std::string& path, const std::string& text) {
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string temp = folder + ".tarnwick-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw ConversionFailure("cannot create " + path + ": " + ErrnoText(errno));
    }
    auto fail = [&](const std::string& doing, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw ConversionFailure("cannot " + doing + " " + path + ": " + ErrnoText(err));
    };
    mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) fail("create", errno);
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write", errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw ConversionFailure("cannot write " + path + ": " + ErrnoText(err));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw ConversionFailure("cannot write " + path + ": " + ErrnoText(err));
    }
}

}  // namespace tarnwick
