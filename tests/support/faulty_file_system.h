#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tessaline::test {

// The real file system with faults put where a test wants them.
class FaultyFileSystem : public platform::FileSystem {
  public:
    // errno values to fail with; unset means no fault.
    std::optional<int> failOpenReplacement;
    std::optional<int> failOpenForReading;
    std::optional<int> failWriteErrno;
    std::size_t writeBytesBeforeFailure = 0;
    std::optional<int> failReadErrno;
    std::size_t readBytesBeforeFailure = 0;
    std::optional<int> failCommit;
    // errno values a folder's sub-folder listing fails with, by folder path.
    std::map<std::string, int> failSubFolderListing;
    // Windows attribute values to report instead of the real ones, by path.
    std::map<std::string, std::uint32_t> attributeOverrides;
    // Called before each look at a file, with its path.
    std::function<void(const std::string&)> onLook;

    platform::FileLook look(const std::string& path) override;
    std::unique_ptr<platform::ReadStream> openForReading(
        const std::string& path, const platform::FileLook* seen = nullptr) override;
    std::unique_ptr<platform::ReplacementFile> openReplacement(
        const std::string& path, const platform::FileLook* seen = nullptr,
        const platform::FileLook* source = nullptr) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    bool pathExists(const std::string& path) override;
    std::optional<std::uint32_t> attributes(const std::string& path) override;
    std::optional<std::string> desktopFolder() override;
    std::optional<std::uint32_t> strictFileAttributes(const std::string& path) override;
    void forEachSubFolder(const std::string& folder,
                          const std::function<void(const std::string&)>& onName) override;
    std::vector<platform::ListedFile> listFiles(const std::string& folder,
                                                const std::string& pattern) override;
    bool isRootFolder(const std::string& path) override;
    std::optional<platform::FileIdentity> identity(const std::string& path) override;
    bool isLink(const std::string& path) override;
    std::optional<std::string> resolvedPath(const std::string& path) override;
};

}  // namespace tessaline::test
