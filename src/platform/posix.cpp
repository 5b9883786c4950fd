// The platform layer on Linux and other POSIX systems.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/file_system.h"
#include "platform/name_pattern.h"
#include "platform/path_style.h"
#include "platform/terminal.h"

namespace tessaline {

// Every build of this file reports POSIX paths, with "/" as the only separator.
PathStyle platform::NativePathStyle() noexcept {
    return PathStyle::Posix;
}

// PATH_MAX from <climits>, as the system defines it at build time.
std::size_t platform::MaxPathLength() noexcept {
    return PATH_MAX;
}

namespace platform {
namespace {

// Takes the current errno, so it must run right after the failing call, before anything else can
// change errno.
[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Owns one file descriptor and closes it when replaced or destroyed; -1 means none is held. Moves
// pass ownership and copies are forbidden, so a descriptor is never closed twice.
class UniqueFd {
  public:
    explicit UniqueFd(int fd = -1) noexcept : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const noexcept { return fd_; }
    int release() noexcept { return std::exchange(fd_, -1); }
    // Closes the held descriptor, if any, before taking the new one. Errors from this close are
    // ignored, unlike in closeChecked.
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // Closes and reports what close() says: on some file systems that is where
    // a failed write first shows.
    void closeChecked(const std::string& what) {
        // release() empties the holder first, so the descriptor is given up even when close fails
        // and is not closed again. An EINTR is not reported as a failure.
        if (::close(release()) != 0 && errno != EINTR) {
            ThrowErrno(what);
        }
    }

  private:
    int fd_;
};

class NotRegularFile : public std::runtime_error {
  public:
    NotRegularFile() : std::runtime_error("Not a regular file") {}
};

// The folder of path with no trailing slash: "a/b" gives "a", "/b" gives "/", and a bare "b" gives
// ".".
std::string FolderPart(const std::string& path) {
    const auto pos = path.rfind('/');
    if (pos == std::string::npos) {
        return ".";
    }
    return pos == 0 ? std::string("/") : path.substr(0, pos);
}

std::string NamePart(const std::string& path) {
    const auto pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

// A name nobody else will pick in the same folder.
std::string TemporaryName(const std::string& target) {
    // The process id, a steady-clock tick count and a counter shared by this process's calls keep
    // names apart. The leading "." hides the file from plain listings. In process 42, target
    // "out/x.htm" becomes "out/.x.htm.tessaline-42-<ticks>-0.tmp".
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return FolderPart(target) + "/." + NamePart(target) + ".tessaline-" +
           std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++) + ".tmp";
}

class PosixReadStream final : public ReadStream {
  public:
    // A folder is refused with is_a_directory, and any other non-regular input with
    // NotRegularFile.
    explicit PosixReadStream(const std::string& path) {
        struct stat st {};
        // Look before opening: opening a device can have effects of its own.
        if (::stat(path.c_str(), &st) != 0) {
            ThrowErrno(path);
        }
        RefuseNonRegular(st);
        // O_NONBLOCK keeps a FIFO swapped in after the look from blocking the open.
        fd_.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (fd_.get() < 0) {
            ThrowErrno(path);
        }
        // Checks what was actually opened, since the path may name something else by the time open
        // runs.
        if (::fstat(fd_.get(), &st) != 0) {
            ThrowErrno(path);
        }
        RefuseNonRegular(st);
        ::posix_fadvise(fd_.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    }

    // Returns how many bytes arrived, which is 0 at end of file. A read interrupted by a signal is
    // retried; any other failure throws.
    std::size_t read(std::span<char> buffer) override {
        for (;;) {
            const auto n = ::read(fd_.get(), buffer.data(), buffer.size());
            if (n >= 0) {
                return static_cast<std::size_t>(n);
            }
            if (errno != EINTR) {
                ThrowErrno("read");
            }
        }
    }

  private:
    // A folder gets its own error code, so callers can tell it apart from a FIFO, socket or
    // device.
    static void RefuseNonRegular(const struct stat& st) {
        if (S_ISDIR(st.st_mode)) {
            throw std::system_error(std::make_error_code(std::errc::is_a_directory));
        }
        if (!S_ISREG(st.st_mode)) {
            throw NotRegularFile();
        }
    }

    UniqueFd fd_;
};

// Writes a new version of target beside it and moves it in place only on commit, so target is
// either untouched or wholly replaced by rename. Until then the data sits in an unnamed O_TMPFILE
// file or, failing that, in a hidden named file.
class PosixReplacementFile final : public ReplacementFile {
  public:
    // An existing target must not be a folder and must be writable here. Its permission bits,
    // set-id and sticky bits included (mask 07777), go to the new file. A new target gets 0666
    // less the umask.
    explicit PosixReplacementFile(const std::string& target) : target_(target) {
        struct stat st {};
        mode_t mode = 0666;
        bool keepMode = false;
        if (::stat(target.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) {
                throw std::system_error(std::make_error_code(std::errc::is_a_directory));
            }
            if (::access(target.c_str(), W_OK) != 0) {
                ThrowErrno(target);
            }
            mode = st.st_mode & 07777;
            keepMode = true;
        }
        // openUnnamed leaves fd_ at -1 when the unnamed way cannot be used, and only then is a
        // named file made.
        openUnnamed();
        if (fd_.get() < 0) {
            openNamed();
        }
        if (keepMode) {
            ::fchmod(fd_.get(), mode);
        }
    }

    // Without a commit, or after a failed one, a named temporary file is removed; an unnamed one
    // vanishes with its descriptor.
    ~PosixReplacementFile() override {
        fd_.reset();
        if (!tempName_.empty()) {
            ::unlink(tempName_.c_str());
        }
    }

    // A write may take fewer bytes than asked, so the loop goes on with the rest, retrying after a
    // signal.
    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto n = ::write(fd_.get(), bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                ThrowErrno("write");
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // An unnamed file first gets a name. Then the descriptor is closed and checked, so a write
    // failure first shown at close stops before target is touched. Only then does rename swap the
    // file in. A throw at any step leaves the temporary for the destructor to discard.
    void commit() override {
        if (tempName_.empty()) {
            linkUnnamed();
        }
        fd_.closeChecked("close");
        if (::rename(tempName_.c_str(), target_.c_str()) != 0) {
            ThrowErrno(target_);
        }
        // Cleared so that the destructor unlinks nothing once the file is in place.
        tempName_.clear();
    }

  private:
    // An unnamed file vanishes by itself if the process dies while writing.
    void openUnnamed() {
        // Naming the file later goes through /proc/self/fd, so without access to it the unnamed
        // way is skipped.
        if (::access("/proc/self/fd", X_OK) != 0) {
            return;
        }
        // The unnamed file is made inside the target's folder, so the later rename stays on one
        // file system.
        fd_.reset(::open(FolderPart(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        // These three errors mean O_TMPFILE is not supported here, so a named file is used
        // instead. Any other failure, such as a folder that cannot be written, throws.
        if (fd_.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            ThrowErrno(target_);
        }
    }

    void openNamed() {
        // O_EXCL makes creation fail with EEXIST when the name is taken. Up to 100 fresh names are
        // tried before giving up with the last error.
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto name = TemporaryName(target_);
            fd_.reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (fd_.get() >= 0) {
                tempName_ = std::move(name);
                return;
            }
            if (errno != EEXIST) {
                ThrowErrno(target_);
            }
        }
        ThrowErrno(target_);
    }

    void linkUnnamed() {
        // linkat with AT_SYMLINK_FOLLOW on the /proc/self/fd entry gives the open unnamed file a
        // name in the folder. A taken name is retried as in openNamed.
        const auto procPath = "/proc/self/fd/" + std::to_string(fd_.get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto name = TemporaryName(target_);
            if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                tempName_ = std::move(name);
                return;
            }
            if (errno != EEXIST) {
                ThrowErrno(target_);
            }
        }
        ThrowErrno(target_);
    }

    std::string target_;
    std::string tempName_;
    UniqueFd fd_;
};

// Reads user-dirs.dirs under $XDG_CONFIG_HOME, or under ~/.config when that is unset or empty.
// Only a line starting exactly with XDG_DESKTOP_DIR= counts, and the first one wins. Surrounding
// quotes are stripped and a leading $HOME replaced, so "$HOME/Desk" with home /home/u gives
// /home/u/Desk. A missing file gives nothing.
std::optional<std::string> XdgDesktopDir(const std::string& home) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::string config =
        (configHome && *configHome) ? std::string(configHome) : home + "/.config";
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string line;
    constexpr std::string_view key = "XDG_DESKTOP_DIR=";
    while (std::getline(dirs, line)) {
        if (line.rfind(key, 0) != 0) {
            continue;
        }
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.rfind("$HOME", 0) == 0) {
            value = home + value.substr(5);
        }
        return value;
    }
    return std::nullopt;
}

// HOME when it is set and non-empty, else the home folder from the user's account entry.
std::optional<std::string> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home);
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        return std::string(pw->pw_dir);
    }
    return std::nullopt;
}

// The Windows attributes of what st describes: a folder is directory, a
// regular file archive, a name starting with "." hidden, a file the owner may
// not write read-only, and a link also a reparse point.
std::uint32_t AttributeBits(const std::string& path, const struct stat& st, bool link) {
    std::uint32_t attrs = link ? attribute::kReparsePoint : 0;
    attrs |= S_ISDIR(st.st_mode) ? attribute::kDirectory : 0;
    attrs |= S_ISREG(st.st_mode) ? attribute::kArchive : 0;
    // Only the owner's write bit counts, whoever runs the program.
    attrs |= (st.st_mode & S_IWUSR) ? 0 : attribute::kReadOnly;
    const auto name = NamePart(path);
    // A size above 1 leaves "." out and ".." is excluded by name, so ".a" is hidden but neither of
    // those is.
    attrs |= (name.size() > 1 && name.front() == '.' && name != "..") ? attribute::kHidden : 0;
    return attrs;
}

// stat follows links, so a link to a folder counts as a folder.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An open directory listing, closed with its owner.
class DirectoryListing {
  public:
    // folder_ ends in "/" so that entry names can be appended to it. A folder that cannot be
    // opened throws.
    explicit DirectoryListing(const std::string& folder)
        : folder_(folder.empty() || folder.back() == '/' ? folder : folder + "/"),
          dir_(::opendir(folder.c_str())) {
        if (dir_ == nullptr) {
            ThrowErrno(folder);
        }
    }
    ~DirectoryListing() { ::closedir(dir_); }
    DirectoryListing(const DirectoryListing&) = delete;
    DirectoryListing& operator=(const DirectoryListing&) = delete;

    struct Entry {
        std::string name;
        bool folder = false;   // links followed
        // Also false when the file system gives no type (DT_UNKNOWN), since only d_type is
        // consulted here.
        bool regular = false;  // an ordinary file itself, not a link
        bool operator<(const Entry& other) const { return name < other.name; }
    };

    // Each entry but "." and "..", sorted by name as a listing on Windows comes.
    std::vector<Entry> entries() {
        std::vector<Entry> found;
        for (;;) {
            // readdir returns null both at the end and on failure, and only a changed errno tells
            // them apart.
            errno = 0;
            const dirent* entry = ::readdir(dir_);
            if (entry == nullptr) {
                if (errno != 0) {
                    ThrowErrno(folder_);
                }
                break;
            }
            std::string name = entry->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            found.push_back({std::move(name), isFolder(*entry), entry->d_type == DT_REG});
        }
        // std::sort on name compares bytes, so "B" comes before "a".
        std::sort(found.begin(), found.end());
        return found;
    }

  private:
    // Entries typed as folders need no further look, and other known types are not folders. A link
    // or an untyped entry is checked with stat, which follows links: a link to a folder is a
    // folder, and a broken link is not.
    bool isFolder(const dirent& entry) const {
        if (entry.d_type == DT_DIR) {
            return true;
        }
        if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
            return false;
        }
        struct stat st {};
        return ::stat((folder_ + entry.d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    std::string folder_;
    DIR* dir_;
};

class PosixFileSystem final : public FileSystem {
  public:
    std::unique_ptr<ReadStream> openForReading(const std::string& path) override {
        return std::make_unique<PosixReadStream>(path);
    }

    std::unique_ptr<ReplacementFile> openReplacement(const std::string& path) override {
        return std::make_unique<PosixReplacementFile>(path);
    }

    // True only when both paths, links followed, lead to one device and inode, as a file and a
    // hard link to it do. False if either cannot be looked up.
    bool sameFile(const std::string& a, const std::string& b) override {
        struct stat sa {};
        struct stat sb {};
        return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
               sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }

    // stat follows links, so a broken link counts as absent.
    bool pathExists(const std::string& path) override {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }

    // lstat notices a link first. The attributes then describe its target, or the link itself when
    // the target is missing.
    std::optional<std::uint32_t> attributes(const std::string& path) override {
        struct stat st {};
        if (path.empty() || ::lstat(path.c_str(), &st) != 0) {
            return std::nullopt;
        }
        const bool link = S_ISLNK(st.st_mode);
        if (link) {
            struct stat target {};
            if (::stat(path.c_str(), &target) == 0) {
                st = target;
            }
        }
        return AttributeBits(path, st, link);
    }

    // Each candidate but the home folder must be an existing folder, checked through links.
    std::optional<std::string> desktopFolder() override {
        const auto home = HomeFolder();
        if (!home) {
            return std::nullopt;
        }
        if (auto desktop = XdgDesktopDir(*home); desktop && IsDirectory(*desktop)) {
            return desktop;
        }
        if (const auto desktop = *home + "/Desktop"; IsDirectory(desktop)) {
            return desktop;
        }
        return home;
    }

    // Only a regular file, or a link resolving to one, gets attributes. Folders, devices and
    // broken links give nothing.
    std::optional<std::uint32_t> strictFileAttributes(const std::string& path) override {
        struct stat st {};
        if (path.empty() || ::lstat(path.c_str(), &st) != 0) {
            return std::nullopt;
        }
        const bool link = S_ISLNK(st.st_mode);
        if ((link && ::stat(path.c_str(), &st) != 0) || !S_ISREG(st.st_mode)) {
            return std::nullopt;
        }
        return AttributeBits(path, st, link);
    }

    // Hands each subfolder's bare name, not its path, to onName in sorted order, links to folders
    // included.
    void forEachSubFolder(const std::string& folder,
                          const std::function<void(const std::string&)>& onName) override {
        DirectoryListing listing(folder);
        for (const auto& entry : listing.entries()) {
            if (entry.folder) {
                onName(entry.name);
            }
        }
    }

    // Keeps every non-folder whose name matches pattern, FIFOs and devices too, marking which are
    // regular files.
    std::vector<ListedFile> listFiles(const std::string& folder,
                                      const std::string& pattern) override {
        DirectoryListing listing(folder);
        std::vector<ListedFile> files;
        for (auto& entry : listing.entries()) {
            if (!entry.folder && MatchesNamePattern(entry.name, pattern)) {
                files.push_back({std::move(entry.name), entry.regular});
            }
        }
        return files;
    }

    // The identity of "/" is taken once and kept. Any path naming the same device and inode, such
    // as "/." or "//", is the root. A path that cannot be looked up never is.
    bool isRootFolder(const std::string& path) override {
        static const auto root = identity("/");
        const auto folder = identity(path);
        return folder && folder == root;
    }

    // Device and inode numbers after following links, widened to 64 bits.
    std::optional<FileIdentity> identity(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            return std::nullopt;
        }
        return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                            static_cast<std::uint64_t>(st.st_ino)};
    }
};

}  // namespace

// One file system object per process, made on the first call; C++11 makes this local static's
// initialisation thread-safe.
FileSystem& NativeFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

}  // namespace platform
}  // namespace tessaline

namespace tessaline::platform {

// isatty gives 1 only for a terminal, so a redirected or closed stderr gives false.
bool StandardErrorIsTerminal() noexcept {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace tessaline::platform
