// The in-memory file tree: one map from absolute path to entry, "/" always a
// folder. Paths are walked part by part so that "." and ".." behave as on disk.
#include "platform/memory_file_system.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <cstring>

namespace tarnwick {

namespace {

// Keeps a file tree in one ordered map keyed by normalized absolute path, so a folder's contents
// are the keys that share its prefix. Public operations work under the mutex: KeyOf turns the
// caller's path into a key, then the entry is looked up or changed. KeyOf, Find, IsFolder and
// CreateFoldersLocked take no lock themselves, and since the mutex is not recursive, a method that
// calls a public operation must not hold it. Output goes straight into its entry, or into a
// temporary entry that is later moved to its final key or discarded.
std::string ChildPrefix(const std::string& key) { return key == "/" ? key : key + "/"; }

// The key /a/b gives /a, and /a gives the root. The root is its own parent, so ".." cannot climb
// above it.
std::string ParentKey(const std::string& key) {
    std::size_t slash = key.rfind('/');
    return slash == 0 ? "/" : key.substr(0, slash);
}

}  // namespace

// No key: the walk met a file where a folder was needed (ENOTDIR) or nothing.
std::optional<std::string> MemoryFileSystem::NoKey(const std::string& reached, int* error) const {
    if (error) *error = Find(reached) ? ENOTDIR : ENOENT;
    return std::nullopt;
}

MemoryFileSystem::MemoryFileSystem(std::string currentFolder) {
    entries_["/"] = Entry{true, {}};
    current_ = "/";
    if (!currentFolder.empty() && currentFolder[0] == '/') {
        CreateFoldersLocked(currentFolder);
        // Kept in key form, without dots or a trailing slash, so that KeyOf can append to it:
        // /work/../home/ gives /home.
        current_ = KeyOf(currentFolder).value_or("/");
    }
}

// From /work, sub/../a.txt goes to /work/sub, back to /work and on to /work/a.txt, or fails with
// ENOENT when sub does not exist. The last part is not required to exist, so a key is no proof of
// an entry. An empty path gives the current folder; callers that need a file rule it out
// themselves.
std::optional<std::string> MemoryFileSystem::KeyOf(const std::string& path, int* error) const {
    std::string key = path.empty() || path[0] != '/' ? current_ : "/";
    std::size_t pos = 0;
    while (pos < path.size()) {
        std::size_t slash = path.find('/', pos);
        std::size_t end = slash == std::string::npos ? path.size() : slash;
        std::string_view part(path.data() + pos, end - pos);
        pos = end + 1;
        if (part.empty()) continue;
        // Every part is looked up in a folder, and "." and ".." need one too.
        if (!IsFolder(key)) return NoKey(key, error);
        if (part == ".") continue;
        if (part == "..") {
            key = ParentKey(key);
            continue;
        }
        key = ChildPrefix(key);
        key += part;
    }
    // A trailing slash demands a folder, so "a/" fails with ENOTDIR when a is a file. A name that
    // does not exist yet passes.
    if (!path.empty() && path.back() == '/' && Find(key) && !IsFolder(key)) return NoKey(key, error);
    return key;
}

const MemoryFileSystem::Entry* MemoryFileSystem::Find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

bool MemoryFileSystem::IsFolder(const std::string& key) const {
    const Entry* entry = Find(key);
    return entry && entry->isFolder;
}

EntryKind MemoryFileSystem::KindOf(const std::string& path) const {
    std::lock_guard lock(mutex_);
    if (path.empty()) return EntryKind::None;
    std::optional<std::string> key = KeyOf(path);
    const Entry* entry = key ? Find(*key) : nullptr;
    if (!entry) return EntryKind::None;
    return entry->isFolder ? EntryKind::Folder : EntryKind::RegularFile;
}

std::vector<std::string> MemoryFileSystem::FolderEntries(const std::string& folder) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    std::optional<std::string> key = KeyOf(folder);
    if (!key || !IsFolder(*key)) return names;
    const std::string prefix = ChildPrefix(*key);
    // Keys below the folder stand together in the map. The prefix needs its slash: /a-b begins
    // with /a but is not inside it. Deeper keys such as /a/b/c are stepped over, so the cost grows
    // with the whole subtree.
    for (auto it = entries_.upper_bound(prefix); it != entries_.end(); ++it) {
        std::string_view name = it->first;
        if (name.substr(0, prefix.size()) != prefix) break;
        name.remove_prefix(prefix.size());
        if (name.find('/') == std::string_view::npos) names.emplace_back(name);
    }
    return names;
}

ReadResult MemoryFileSystem::ReadFile(const std::string& path, std::string& bytes) const {
    std::lock_guard lock(mutex_);
    bytes.clear();
    // Stays ENOENT when the walk succeeds but no entry is there; KeyOf sets it only when the walk
    // fails.
    int error = ENOENT;
    std::optional<std::string> key = KeyOf(path, &error);
    const Entry* entry = key && !path.empty() ? Find(*key) : nullptr;
    if (!entry) return {ReadFailure::CannotOpen, error};
    if (entry->isFolder) return {ReadFailure::IsFolder, EISDIR};
    bytes = entry->bytes;
    return {};
}

long long MemoryFileSystem::RegularFileSize(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::optional<std::string> key = KeyOf(path);
    const Entry* entry = key && !path.empty() ? Find(*key) : nullptr;
    return entry && !entry->isFolder ? static_cast<long long>(entry->bytes.size()) : 0;
}

void MemoryFileSystem::WriteFileAtomically(const std::string& path, std::string_view text, FileMode) {
    std::lock_guard lock(mutex_);
    int error = ENOENT;
    std::optional<std::string> key = KeyOf(path, &error);
    if (!key || path.empty() || !IsFolder(ParentKey(*key))) ThrowFileFailure("create", path, error);
    // A new key gets an empty file entry here; an existing folder is refused by the next line,
    // unchanged.
    Entry& entry = entries_[*key];
    if (entry.isFolder) ThrowFileFailure("write", path, EISDIR);
    entry.bytes.assign(text.data(), text.size());
}

TemporaryFile MemoryFileSystem::WriteTemporaryFile(const std::string& path, std::string_view text) {
    std::lock_guard lock(mutex_);
    int error = ENOENT;
    std::optional<std::string> key = KeyOf(path, &error);
    if (!key || path.empty() || !IsFolder(ParentKey(*key))) ThrowFileFailure("create", path, error);
    // The name has letters where TemporaryFileOwner expects a process id, so
    // RemoveLeftoverTemporaries does not take it for a leftover.
    std::string temp = ChildPrefix(ParentKey(*key)) + ".tarnwick-memory-" + std::to_string(++temporaries_);
    entries_[temp] = Entry{false, std::string(text)};
    return TemporaryFile(std::move(temp));
}

void MemoryFileSystem::ReplaceWithTemporaryFile(TemporaryFile& temporary, const std::string& path) {
    std::lock_guard lock(mutex_);
    // Looked up before Release, which clears the path needed here.
    auto made = entries_.find(temporary.path);
    temporary.Release();
    std::optional<std::string> key = KeyOf(path);
    int error = !key || path.empty() ? ENOENT : IsFolder(*key) ? EISDIR : made == entries_.end() ? ENOENT : 0;
    // A failure drops the temporary entry too, so the caller has nothing left to discard.
    if (error != 0) {
        if (made != entries_.end()) entries_.erase(made);
        ThrowFileFailure("write", path, error);
    }
    Entry moved = std::move(made->second);
    entries_.erase(made);
    entries_[*key] = std::move(moved);
}

void MemoryFileSystem::DiscardTemporaryFile(TemporaryFile& temporary) {
    if (temporary.path.empty()) return;
    // RemoveFile takes the mutex itself, so it must not be held here.
    RemoveFile(temporary.path);
    temporary.Release();
}

bool MemoryFileSystem::PlaceTemporaryFileIfFree(TemporaryFile& temporary, const std::string& path) {
    std::lock_guard lock(mutex_);
    std::optional<std::string> key = KeyOf(path);
    auto made = entries_.find(temporary.path);
    // Everything is tested before anything changes, so after false the temporary file is still
    // Held and can go to ReplaceWithTemporaryFile. Test and move share one lock, so no other
    // thread can take the path in between.
    if (!key || path.empty() || Find(*key) || !IsFolder(ParentKey(*key)) || made == entries_.end()) return false;
    Entry moved = std::move(made->second);
    entries_.erase(made);
    entries_[*key] = std::move(moved);
    temporary.Release();
    return true;
}

void MemoryFileSystem::CreateFoldersLocked(const std::string& path) {
    // For /a/b/c this makes /a, /a/b and /a/b/c in turn. The order matters, because KeyOf does not
    // walk through a missing folder.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        std::string part = path.substr(0, end);
        if (!part.empty()) {
            std::optional<std::string> key = KeyOf(part);
            if (!key) ThrowFileFailure("create the folder", part, ENOTDIR);
            // An existing entry is left alone: a folder is accepted, a file ends the creation, and
            // folders made before that stay.
            auto [it, added] = entries_.try_emplace(*key, Entry{true, {}});
            if (!added && !it->second.isFolder) ThrowFileFailure("create the folder", part, ENOTDIR);
        }
        if (end == std::string::npos) break;
    }
}

void MemoryFileSystem::CreateFolders(const std::string& path) {
    std::lock_guard lock(mutex_);
    CreateFoldersLocked(path);
}

std::string MemoryFileSystem::PrepareFolder(const std::string& path) {
    std::lock_guard lock(mutex_);
    int error = ENOENT;
    std::optional<std::string> key = KeyOf(path, &error);
    // ENOENT only means that folders are missing, and those are created below; a file in the way
    // is reported.
    if (!key && error != ENOENT) return std::strerror(error);
    if (const Entry* entry = key ? Find(*key) : nullptr) return entry->isFolder ? "" : "it is not a folder";
    CreateFoldersLocked(path);
    return "";
}

bool MemoryFileSystem::RemoveFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    std::optional<std::string> key = KeyOf(path);
    auto it = key && !path.empty() ? entries_.find(*key) : entries_.end();
    if (it == entries_.end() || it->second.isFolder) return false;
    entries_.erase(it);
    return true;
}

int MemoryFileSystem::RemoveLeftoverTemporaries(const std::string& folder) {
    int removed = 0;
    for (const std::string& name : FolderEntries(folder)) {
        const long long owner = TemporaryFileOwner(name);
        // Skips this process's own files; any other owner counts as gone, without asking the
        // system.
        if (owner > 0 && owner != ::getpid() && RemoveFile(folder.empty() ? name : folder + "/" + name)) ++removed;
    }
    return removed;
}

void MemoryFileSystem::AddFile(const std::string& path, std::string_view bytes) {
    std::lock_guard lock(mutex_);
    std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) CreateFoldersLocked(path.substr(0, slash));
    std::optional<std::string> key = KeyOf(path);
    if (!key || IsFolder(*key)) ThrowFileFailure("create", path, EISDIR);
    entries_[*key] = Entry{false, std::string(bytes)};
}

std::optional<std::string> MemoryFileSystem::FileBytes(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::optional<std::string> key = KeyOf(path);
    const Entry* entry = key && !path.empty() ? Find(*key) : nullptr;
    if (!entry || entry->isFolder) return std::nullopt;
    return entry->bytes;
}

std::vector<std::string> MemoryFileSystem::Paths() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    for (const auto& [key, entry] : entries_) {
        if (key != "/") paths.push_back(key);
    }
    return paths;
}

void MemoryFileSystem::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    // The root must be back before CreateFoldersLocked runs, since KeyOf starts its walk there.
    entries_["/"] = Entry{true, {}};
    CreateFoldersLocked(current_);
}

}  // namespace tarnwick
