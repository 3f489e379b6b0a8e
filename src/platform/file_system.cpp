// Path resolution and text reading on top of any FileSystem.
#include "platform/file_system.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "reader/conversion_failure.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

// The entry of folder that equals part ignoring case, first in byte order;
// part itself when nothing matches.
std::string MatchEntry(const FileSystem& files, const std::string& folder, const std::string& part) {
    // Empty parts come from doubled or trailing slashes; they and the dot parts have no entry to
    // match.
    if (part.empty() || part == "." || part == "..") return part;
    if (files.KindOf(folder + part) != EntryKind::None) return part;
    const std::string* best = nullptr;
    std::vector<std::string> names = files.FolderEntries(folder);
    // FolderEntries promises no order, so the smallest name is kept: when FORM.FRM and Form.frm
    // both match form.frm, FORM.FRM wins on every run.
    for (const std::string& name : names) {
        if (EqualIgnoringCase(name, part) && (!best || name < *best)) best = &name;
    }
    return best ? *best : part;
}

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

// The source gives up both members: two owners of one descriptor would close it twice, and a
// moved-from string may keep its text.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path(std::move(other.path)), descriptor(other.descriptor) {
    other.path.clear();
    other.descriptor = -1;
}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    if (this != &other) {
        Release();
        path = std::move(other.path);
        descriptor = other.descriptor;
        other.path.clear();
        other.descriptor = -1;
    }
    return *this;
}

TemporaryFile::~TemporaryFile() { Release(); }

// A second call finds the descriptor at -1 and returns 0. A named file is not deleted, only its
// path forgotten.
int TemporaryFile::Release() {
    int error = 0;
    if (descriptor >= 0 && ::close(descriptor) != 0) error = errno;
    descriptor = -1;
    path.clear();
    return error;
}

// The name .tarnwick-4021-ab gives 4021, but .tarnwick-4021- gives 0, since something must follow
// the second hyphen. Reading stops once pid reaches 1,000,000,000, far inside the range of long
// long; a further digit then stands where the hyphen must be, and the result is 0.
long long TemporaryFileOwner(std::string_view name) {
    constexpr std::string_view kStart = ".tarnwick-";
    if (name.substr(0, kStart.size()) != kStart) return 0;
    long long pid = 0;
    std::size_t i = kStart.size();
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 1'000'000'000; ++i)
        pid = pid * 10 + (name[i] - '0');
    return i > kStart.size() && i + 1 < name.size() && name[i] == '-' ? pid : 0;
}

std::string TemporaryFilePrefix(long long pid) { return ".tarnwick-" + std::to_string(pid) + "-"; }

void ThrowFileFailure(const std::string& doing, const std::string& path, int error) {
    throw ConversionFailure("cannot " + doing + " " + path + ": " + std::strerror(error));
}

std::string ResolvePath(const FileSystem& files, const std::string& written) {
    std::string path = Slashed(written);
    if (path.empty() || files.KindOf(path) != EntryKind::None) return path;
    std::string resolved;
    std::size_t pos = 0;
    if (path[0] == '/') {
        resolved = "/";
        pos = 1;
    }
    // pos may equal the size: a path ending in a slash gets one last empty part, which keeps that
    // slash. A part without a match stays as written, so the path returned need not exist.
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        resolved += MatchEntry(files, resolved, part);
        if (slash == std::string::npos) break;
        resolved += '/';
        pos = slash + 1;
    }
    return resolved;
}

std::string ResolveOutputPath(const FileSystem& files, const std::string& folderText, const std::string& fileName) {
    std::string folder = Slashed(folderText);
    if (folder.empty() || folder == "/") return folder + fileName;
    // Cuts the separator that folderText has to end in: "out\" with "A.java" gives out/A.java.
    std::string withoutSlash = folder.substr(0, folder.size() - 1);
    return ResolvePath(files, withoutSlash) + "/" + fileName;
}

std::string ReadTextBytes(const FileSystem& files, const std::string& written, const std::string& what) {
    std::string bytes;
    // A path that opens as written needs no resolving; one that does not is
    // resolved and, when that finds another path, read from there.
    const std::string slashed = Slashed(written);
    ReadResult result = files.ReadFile(slashed, bytes);
    if (result.failure != ReadFailure::None) {
        const std::string resolved = ResolvePath(files, written);
        if (resolved != slashed) result = files.ReadFile(resolved, bytes);
    }
    // Messages name the path as the user wrote it, not the resolved one. ThrowFileFailure does not
    // return, so no case runs into the next.
    switch (result.failure) {
        case ReadFailure::None: break;
        case ReadFailure::CannotOpen: ThrowFileFailure("open " + what, written, result.error);
        case ReadFailure::IsFolder: throw ConversionFailure("cannot read " + what + " " + written + ": it is a folder");
        case ReadFailure::CannotRead: ThrowFileFailure("read " + what, written, result.error);
    }
    return bytes;
}

std::vector<std::string> ReadTextLines(const FileSystem& files, const std::string& path, const std::string& what) {
    std::vector<std::string> lines;
    // The bytes are a temporary that lives until this statement ends, so each view is valid while
    // its line is copied.
    ForEachTextLine(ReadTextBytes(files, path, what), [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

}  // namespace tarnwick
