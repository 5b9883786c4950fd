// The file system on Linux and other POSIX systems.
#include <sys/stat.h>

#include <cstdlib>

#include "platform/file_system.h"
#include "platform/name_pattern.h"
#include "platform/posix/attributes.h"
#include "platform/posix/desktop_folder.h"
#include "platform/posix/directory_listing.h"
#include "platform/posix/read_stream.h"
#include "platform/posix/replacement_file.h"

namespace tessaline::platform {

namespace {

// Combines the status-change time's seconds and nanoseconds into one nanosecond count: 2 s and 500
// ns give 2000000500.
std::int64_t Stamp(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

class PosixFileSystem final : public FileSystem {
  public:
    std::unique_ptr<ReadStream> openForReading(const std::string& path,
                                               const FileLook* seen) override {
        // The stream skips its own look before opening only when the caller's look found a regular
        // file; with no look, or any other kind, it looks again.
        return std::make_unique<PosixReadStream>(path, seen != nullptr && seen->regular);
    }

    std::unique_ptr<ReplacementFile> openReplacement(const std::string& path, const FileLook* seen,
                                                     const FileLook* source) override {
        return std::make_unique<PosixReplacementFile>(path, seen, source);
    }

    bool sameFile(const std::string& a, const std::string& b) override {
        struct stat sa {};
        struct stat sb {};
        // Both names are followed through links and compared by device and inode, so two names for
        // one file match; if either cannot be read, the answer is false.
        return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
               sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }

    bool pathExists(const std::string& path) override {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }

    std::optional<std::uint32_t> attributes(const std::string& path) override {
        struct stat st {};
        if (path.empty() || ::lstat(path.c_str(), &st) != 0) {
            return std::nullopt;
        }
        // lstat tells whether the name is a link; if so, the target's status replaces it when the
        // target can be read, so a dangling link is described by the link itself.
        const bool link = S_ISLNK(st.st_mode);
        if (link) {
            struct stat target {};
            if (::stat(path.c_str(), &target) == 0) {
                st = target;
            }
        }
        return AttributeBits(path, st, link);
    }

    std::optional<std::string> desktopFolder() override { return PosixDesktopFolder(); }

    std::optional<std::uint32_t> strictFileAttributes(const std::string& path) override {
        struct stat st {};
        if (path.empty() || ::lstat(path.c_str(), &st) != 0) {
            return std::nullopt;
        }
        const bool link = S_ISLNK(st.st_mode);
        // Unlike attributes(), a link whose target cannot be reached, or anything that is not a
        // regular file after following links, gives no attributes.
        if ((link && ::stat(path.c_str(), &st) != 0) || !S_ISREG(st.st_mode)) {
            return std::nullopt;
        }
        return AttributeBits(path, st, link);
    }

    void forEachSubFolder(const std::string& folder,
                          const std::function<void(const std::string&)>& onName) override {
        DirectoryListing listing(folder);
        // Entries come in the default Windows-like order; the folder flag follows links, so a link
        // to a folder is reported as a folder.
        for (const auto& entry : listing.entries()) {
            if (entry.folder) {
                onName(entry.name);
            }
        }
    }

    std::vector<ListedFile> listFiles(const std::string& folder,
                                      const std::string& pattern) override {
        return listFolder(folder, pattern).files;
    }

    FolderListing listFolder(const std::string& folder, const std::string& pattern) override {
        DirectoryListing listing(folder);
        FolderListing found;
        for (auto& entry : listing.entries()) {
            // Sub-folders are collected whatever the pattern; only other entries are tested
            // against it.
            if (entry.folder) {
                found.subFolders.push_back(std::move(entry.name));
            } else if (MatchesNamePattern(entry.name, pattern)) {
                // A name starting with "." is hidden here.
                const bool plain = entry.regular && entry.name.front() != '.';
                // plain is computed above before the name is moved into the list, because it reads
                // the name's first character.
                found.files.push_back({std::move(entry.name),
                                       entry.regular,
                                       false,
                                       {},
                                       false,
                                       plain,
                                       entry.maybeLink});
            }
        }
        return found;
    }

    bool foldersMayBeSystem() const override { return false; }

    bool isRootFolder(const std::string& path) override {
        // The root's identity is taken once, on the first call; comparing device and inode makes
        // "/." or a link to "/" count as the root, while a path that cannot be read never does.
        static const auto root = identity("/");
        const auto folder = identity(path);
        return folder && folder == root;
    }

    std::optional<FileIdentity> identity(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            return std::nullopt;
        }
        return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                            static_cast<std::uint64_t>(st.st_ino)};
    }

    std::optional<std::int64_t> changeStamp(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            return std::nullopt;
        }
        return Stamp(st);
    }

    bool isLink(const std::string& path) override {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    std::optional<std::string> resolvedPath(const std::string& path) override {
        // realpath allocates the result, which free releases; it fails when any part of the path
        // is missing.
        const std::unique_ptr<char, decltype(&std::free)> resolved(
            ::realpath(path.c_str(), nullptr), &std::free);
        if (!resolved) {
            return std::nullopt;
        }
        return std::string(resolved.get());
    }

    // The name itself first; a link is followed only when there is one.
    FileLook look(const std::string& path) override {
        FileLook seen;
        seen.nameLooked = true;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            // A name that cannot be read is returned with only nameLooked set.
            return seen;
        }
        seen.present = true;
        seen.link = S_ISLNK(st.st_mode);
        seen.owner = st.st_uid;
        seen.group = st.st_gid;
        seen.mode = st.st_mode;
        // A dangling link returns with present, link, owner, group and mode set but no id, stamp
        // or kind.
        if (seen.link && ::stat(path.c_str(), &st) != 0) {
            return seen;
        }
        seen.id = FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                               static_cast<std::uint64_t>(st.st_ino)};
        // mode describes the name itself (a link's own mode for a link), while targetMode
        // describes what it leads to.
        seen.targetMode = st.st_mode;
        seen.stamp = Stamp(st);
        seen.folder = S_ISDIR(st.st_mode);
        seen.regular = S_ISREG(st.st_mode);
        return seen;
    }
};

}  // namespace

FileSystem& NativeFileSystem() {
    // One instance serves every caller, made on the first call.
    static PosixFileSystem fs;
    return fs;
}

}  // namespace tessaline::platform
