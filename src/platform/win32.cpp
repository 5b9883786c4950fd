// The platform layer on Windows. Paths are texts in the ANSI code page and go
// to the "A" forms of the calls, as every other text of the program does.
#include <io.h>
#include <shlobj.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/file_system.h"
#include "platform/path_style.h"
#include "platform/terminal.h"

namespace tessaline {

// This build always uses the Windows style for paths.
PathStyle platform::NativePathStyle() noexcept {
    return PathStyle::Windows;
}

// This is the classic limit for the ANSI calls, and it counts the terminating null.
std::size_t platform::MaxPathLength() noexcept {
    return MAX_PATH;
}

namespace platform {
namespace {

// Must run before any other call can change the thread's last error, which becomes a system_error
// in the system category.
[[noreturn]] void ThrowLastError(const std::string& what) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), what);
}

// Both INVALID_HANDLE_VALUE and null count as no handle, because different Windows calls report
// failure with one or the other.
class UniqueHandle {
  public:
    explicit UniqueHandle(HANDLE handle = INVALID_HANDLE_VALUE) noexcept : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    HANDLE get() const noexcept { return handle_; }
    bool valid() const noexcept { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) noexcept {
        if (valid()) {
            ::CloseHandle(handle_);
        }
        handle_ = handle;
    }
    // Closes and reports what closing says.
    void closeChecked(const std::string& what) {
        // The handle is taken out first, so the destructor never closes it a second time, even
        // when closing fails and throws.
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        if (!::CloseHandle(handle)) {
            ThrowLastError(what);
        }
    }

  private:
    HANDLE handle_;
};

// The constructor fills data with the first match, and next() fills it with each further one until
// it returns false.
class FindHandle {
  public:
    FindHandle(const std::string& pattern, WIN32_FIND_DATAA& data)
        : handle_(::FindFirstFileA(pattern.c_str(), &data)) {}
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    ~FindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::FindClose(handle_);
        }
    }
    bool found() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool next(WIN32_FIND_DATAA& data) { return ::FindNextFileA(handle_, &data) != 0; }

  private:
    HANDLE handle_;
};

// Thrown when a path opens but turns out to be a device rather than a disk file.
class NotRegularFile : public std::runtime_error {
  public:
    NotRegularFile() : std::runtime_error("Not a regular file") {}
};

// Adds a backslash unless the folder already ends in either separator, so a name can follow
// directly; an empty folder stays empty.
std::string WithSeparator(const std::string& folder) {
    return folder.empty() || folder.back() == '\\' || folder.back() == '/' ? folder : folder + "\\";
}

// Keeps the trailing separator, so C:\out\a.png gives C:\out\; a bare name gives .\, which puts a
// temporary in the current folder.
std::string FolderPart(const std::string& path) {
    const auto pos = path.find_last_of("\\/");
    return pos == std::string::npos ? std::string(".\\") : path.substr(0, pos + 1);
}

// For example, C:\out\a.png gives a.png, and a path with no separator is returned whole.
std::string NamePart(const std::string& path) {
    const auto pos = path.find_last_of("\\/");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

// Opens with no access at all: enough to learn what the path is.
UniqueHandle OpenForQuery(const std::string& path) {
    // Backup semantics let a folder open as well, and sharing all three ways keeps this query from
    // shutting others out.
    return UniqueHandle(::CreateFileA(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// The volume serial together with the file index names one file however it was reached; the result
// is empty when the path cannot be opened or queried.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
    const auto handle = OpenForQuery(path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle.valid() || !::GetFileInformationByHandle(handle.get(), &info)) {
        return std::nullopt;
    }
    // For example, a high part of 1 and a low part of 5 give the index 4294967301.
    return FileIdentity{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

class Win32ReadStream final : public ReadStream {
  public:
    explicit Win32ReadStream(const std::string& path) {
        const DWORD attrs = ::GetFileAttributesA(path.c_str());
        if (attrs == INVALID_FILE_ATTRIBUTES) {
            ThrowLastError(path);
        }
        // A folder is refused with the portable is_a_directory code before any open is tried.
        if (attrs & FILE_ATTRIBUTE_DIRECTORY) {
            throw std::system_error(std::make_error_code(std::errc::is_a_directory));
        }
        // Sharing read and write lets other programs keep the file open for writing while it is
        // read.
        handle_.reset(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!handle_.valid()) {
            ThrowLastError(path);
        }
        // Devices such as NUL or COM1 open like files but are none.
        if (::GetFileType(handle_.get()) != FILE_TYPE_DISK) {
            throw NotRegularFile();
        }
    }

    std::size_t read(std::span<char> buffer) override {
        DWORD got = 0;
        // ReadFile takes a DWORD count, so each request is capped at 1 GiB; a larger buffer just
        // gets a short read, and zero means the end.
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1u << 30));
        if (!::ReadFile(handle_.get(), buffer.data(), wanted, &got, nullptr)) {
            ThrowLastError("read");
        }
        return got;
    }

  private:
    UniqueHandle handle_;
};

// Writes into a new temporary beside the target, and the target is touched only by the move in
// commit(); an object dropped before commit deletes its temporary.
class Win32ReplacementFile final : public ReplacementFile {
  public:
    explicit Win32ReplacementFile(const std::string& target) : target_(target) {
        const DWORD attrs = ::GetFileAttributesA(target.c_str());
        // A missing target is fine, because the move in commit() creates it.
        if (attrs != INVALID_FILE_ATTRIBUTES) {
            if (attrs & FILE_ATTRIBUTE_DIRECTORY) {
                throw std::system_error(std::make_error_code(std::errc::is_a_directory));
            }
            // A read-only output is not replaced.
            if (attrs & FILE_ATTRIBUTE_READONLY) {
                throw std::system_error(ERROR_ACCESS_DENIED, std::system_category(), target);
            }
        }
        // Shared by every replacement in the process, so names never repeat within it, and the
        // process id keeps them apart from other runs.
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; attempt < 100 && !handle_.valid(); ++attempt) {
            // For example, C:\out\a.png in process 1234 with counter 0 gives
            // C:\out\~a.png.1234-0.tmp.
            temp_ = FolderPart(target) + "~" + NamePart(target) + "." +
                    std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(counter++) +
                    ".tmp";
            // CREATE_NEW fails on an existing name instead of overwriting it, and sharing nothing
            // keeps others out while writing.
            handle_.reset(::CreateFileA(temp_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
            // Only a name clash moves on to the next name; any other error ends the attempt at
            // once.
            if (!handle_.valid() && ::GetLastError() != ERROR_FILE_EXISTS) {
                // Cleared so the destructor does not delete a file this object never created.
                temp_.clear();
                ThrowLastError(target);
            }
        }
        // All 100 names were taken, so the last error is still ERROR_FILE_EXISTS.
        if (!handle_.valid()) {
            temp_.clear();
            ThrowLastError(target);
        }
    }

    ~Win32ReplacementFile() override {
        // Closed first, because a file held open without delete sharing cannot be deleted.
        handle_.reset();
        if (!temp_.empty()) {
            ::DeleteFileA(temp_.c_str());
        }
    }

    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            // Capped at 1 GiB per call because of the DWORD count; a short write leaves the rest
            // for the next pass.
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(handle_.get(), bytes.data(), chunk, &written, nullptr)) {
                ThrowLastError("write");
            }
            bytes.remove_prefix(written);
        }
    }

    void commit() override {
        // Closing is checked before the move, because a failed write may first show up here.
        handle_.closeChecked("close");
        // MOVEFILE_WRITE_THROUGH makes the call return only once the move is on disk.
        if (!::MoveFileExA(temp_.c_str(), target_.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            ThrowLastError(target_);
        }
        // Cleared only after success, so a failed move still leaves the destructor to delete the
        // temporary.
        temp_.clear();
    }

  private:
    std::string target_;
    std::string temp_;
    UniqueHandle handle_;
};

class Win32FileSystem final : public FileSystem {
  public:
    std::unique_ptr<ReadStream> openForReading(const std::string& path) override {
        return std::make_unique<Win32ReadStream>(path);
    }

    std::unique_ptr<ReplacementFile> openReplacement(const std::string& path) override {
        return std::make_unique<Win32ReplacementFile>(path);
    }

    bool sameFile(const std::string& a, const std::string& b) override {
        const auto first = IdentityOf(a);
        // Both paths must resolve, so two missing paths never count as the same file.
        return first && first == IdentityOf(b);
    }

    bool pathExists(const std::string& path) override {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        return ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) != 0;
    }

    std::optional<std::uint32_t> attributes(const std::string& path) override {
        const DWORD attrs = ::GetFileAttributesA(path.c_str());
        // An empty path counts as absent.
        if (path.empty() || attrs == INVALID_FILE_ATTRIBUTES) {
            return std::nullopt;
        }
        return attrs;
    }

    std::optional<std::string> desktopFolder() override {
        char buffer[MAX_PATH] = {};
        // This is the current user's desktop, and an empty answer counts as failure too.
        if (FAILED(::SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT,
                                      buffer)) ||
            buffer[0] == '\0') {
            return std::nullopt;
        }
        return std::string(buffer);
    }

    // Unlike attributes(), only an existing disk file answers: a folder cannot open without backup
    // semantics, and a device is not FILE_TYPE_DISK.
    std::optional<std::uint32_t> strictFileAttributes(const std::string& path) override {
        // The probe opens with no access, sharing everything, only what exists.
        UniqueHandle probe(::CreateFileA(
            path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
            FILE_FLAG_NO_BUFFERING | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!probe.valid() || ::GetFileType(probe.get()) != FILE_TYPE_DISK) {
            return std::nullopt;
        }
        // The probe is closed before the attributes are read.
        probe.reset();
        return attributes(path);
    }

    void forEachSubFolder(const std::string& folder,
                          const std::function<void(const std::string&)>& onName) override {
        WIN32_FIND_DATAA data{};
        // The * pattern also yields . and .., which are folders and so reach onName like any other
        // entry.
        FindHandle find(WithSeparator(folder) + "*", data);
        if (!find.found()) {
            ThrowListing(folder);
        }
        // The first match is already in data from the constructor, hence the do-while loop.
        do {
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                onName(data.cFileName);
            }
        } while (find.next(data));
        // The loop stops on any failure of FindNextFileA, and only running out of names counts as
        // a normal end.
        if (::GetLastError() != ERROR_NO_MORE_FILES) {
            ThrowListing(folder);
        }
    }

    std::vector<ListedFile> listFiles(const std::string& folder,
                                      const std::string& pattern) override {
        std::vector<ListedFile> files;
        WIN32_FIND_DATAA data{};
        FindHandle find(WithSeparator(folder) + pattern, data);
        if (!find.found()) {
            if (::GetLastError() == ERROR_FILE_NOT_FOUND) {
                return files;  // nothing matches
            }
            ThrowListing(folder);
        }
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                files.push_back({data.cFileName, false});
            }
        } while (find.next(data));
        return files;
    }

    bool isRootFolder(const std::string& path) override {
        char volume[MAX_PATH] = {};
        if (!::GetVolumePathNameA(path.c_str(), volume, MAX_PATH)) {
            return false;
        }
        // A root is its own mount point; the comparison ignores case, and both sides get a
        // trailing separator.
        return ::lstrcmpiA(WithSeparator(path).c_str(), WithSeparator(volume).c_str()) == 0;
    }

    std::optional<FileIdentity> identity(const std::string& path) override {
        return IdentityOf(path);
    }

  private:
    // Refused or vanished folders come out as the portable codes the walk knows.
    [[noreturn]] static void ThrowListing(const std::string& folder) {
        // ERROR_DIRECTORY, an invalid folder name, is reported as missing; any other error keeps
        // its own Windows code.
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED) {
            throw std::system_error(std::make_error_code(std::errc::permission_denied), folder);
        }
        if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND ||
            error == ERROR_DIRECTORY) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                    folder);
        }
        throw std::system_error(static_cast<int>(error), std::system_category(), folder);
    }
};

}  // namespace

FileSystem& NativeFileSystem() {
    // One instance for the whole process, built on the first call.
    static Win32FileSystem fs;
    return fs;
}

bool StandardErrorIsTerminal() noexcept {
    // Any nonzero result means the descriptor is a character device, such as a console.
    return ::_isatty(::_fileno(stderr)) != 0;
}

}  // namespace platform
}  // namespace tessaline
