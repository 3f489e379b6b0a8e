// A FileSystem held in memory: folders and files under "/", relative paths
// taken from a fixed current folder. For the fuzzer and tests; a mutex makes
// it safe to use from several threads at once.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tarnwick {

class MemoryFileSystem : public FileSystem {
public:
    // currentFolder is absolute; it is created.
    explicit MemoryFileSystem(std::string currentFolder = "/");

    EntryKind KindOf(const std::string& path) const override;
    std::vector<std::string> FolderEntries(const std::string& folder) const override;
    ReadResult ReadFile(const std::string& path, std::string& bytes) const override;
    long long RegularFileSize(const std::string& path) const override;
    // Modes are not kept.
    void WriteFileAtomically(const std::string& path, std::string_view text,
                             FileMode mode = FileMode::Plain) override;
    TemporaryFile WriteTemporaryFile(const std::string& path, std::string_view text) override;
    void ReplaceWithTemporaryFile(TemporaryFile& temporary, const std::string& path) override;
    void DiscardTemporaryFile(TemporaryFile& temporary) override;
    bool PlaceTemporaryFileIfFree(TemporaryFile& temporary, const std::string& path) override;
    void CreateFolders(const std::string& path) override;
    std::string PrepareFolder(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    // Nothing in memory is left half-written; a temporary file of another
    // process (put there by a test) counts as left behind.
    int RemoveLeftoverTemporaries(const std::string& folder) override;

    // Puts a file at path, creating the folders above it.
    void AddFile(const std::string& path, std::string_view bytes);
    // The bytes of the file at path, nothing when there is no file.
    std::optional<std::string> FileBytes(const std::string& path) const;
    // Every file and folder below "/" as an absolute path, in byte order.
    std::vector<std::string> Paths() const;
    // Removes everything but "/" and the current folder.
    void Clear();

private:
    struct Entry {
        bool isFolder = false;
        std::string bytes;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    // The absolute key of path, walked part by part as the system would:
    // nothing when a part before the last is not a folder.
    // error (when given) gets the errno of a failed walk.
    std::optional<std::string> KeyOf(const std::string& path, int* error = nullptr) const;
    std::optional<std::string> NoKey(const std::string& reached, int* error) const;
    const Entry* Find(const std::string& key) const;
    bool IsFolder(const std::string& key) const;
    void CreateFoldersLocked(const std::string& path);

    mutable std::mutex mutex_;
    unsigned long long temporaries_ = 0;
    Entries entries_;
    std::string current_;
};

}  // namespace tarnwick
