// The FileSystem of the machine: POSIX calls, no state of its own, so any
// number of threads may use one at once.
#pragma once

#include "platform/file_system.h"

namespace tarnwick {

class DiskFileSystem : public FileSystem {
public:
    EntryKind KindOf(const std::string& path) const override;
    std::vector<std::string> FolderEntries(const std::string& folder) const override;
    ReadResult ReadFile(const std::string& path, std::string& bytes) const override;
    long long RegularFileSize(const std::string& path) const override;
    void WriteFileAtomically(const std::string& path, std::string_view text,
                             FileMode mode = FileMode::Plain) override;
    TemporaryFile WriteTemporaryFile(const std::string& path, std::string_view text) override;
    void ReplaceWithTemporaryFile(TemporaryFile& temporary, const std::string& path) override;
    void DiscardTemporaryFile(TemporaryFile& temporary) override;
    bool PlaceTemporaryFileIfFree(TemporaryFile& temporary, const std::string& path) override;
    void CreateFolders(const std::string& path) override;
    std::string PrepareFolder(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    int RemoveLeftoverTemporaries(const std::string& folder) override;
};

}  // namespace tarnwick
