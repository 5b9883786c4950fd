// The file system on Windows. Paths are texts in the ANSI code page and go
// to the "A" forms of the calls, as every other text of the program does.
#include <shlobj.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_system.h"
#include "platform/native_text.h"
#include "platform/win32/handles.h"
#include "platform/win32/read_stream.h"
#include "platform/win32/replacement_file.h"

namespace tessaline::platform {

namespace {

std::string WithSeparator(const std::string& folder) {
    return folder.empty() || folder.back() == '\\' || folder.back() == '/' ? folder : folder + "\\";
}

// Opens with no access at all: enough to learn what the path is.
UniqueHandle OpenForQuery(const std::string& path) {
    return UniqueHandle(::CreateFileA(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

std::optional<BY_HANDLE_FILE_INFORMATION> InformationOf(const std::string& path) {
    const auto handle = OpenForQuery(path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle.valid() || !::GetFileInformationByHandle(handle.get(), &info)) {
        return std::nullopt;
    }
    return info;
}

FileIdentity IdentityIn(const BY_HANDLE_FILE_INFORMATION& info) {
    return FileIdentity{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    const auto info = InformationOf(path);
    return info ? std::optional<FileIdentity>(IdentityIn(*info)) : std::nullopt;
}

// A path in the code page without the "\\?\" or "\\?\UNC\" that a final
// path carries; trailing separators dropped but a drive root's.
std::string WithoutLongPrefix(std::wstring_view wide) {
    constexpr std::wstring_view kLong = L"\\\\?\\";
    constexpr std::wstring_view kLongUnc = L"\\\\?\\UNC\\";
    std::wstring plain;
    if (wide.substr(0, kLongUnc.size()) == kLongUnc) {
        plain = L"\\\\" + std::wstring(wide.substr(kLongUnc.size()));
    } else if (wide.substr(0, kLong.size()) == kLong) {
        plain = std::wstring(wide.substr(kLong.size()));
    } else {
        plain = std::wstring(wide);
    }
    while (plain.size() > 3 && plain.back() == L'\\') {
        plain.pop_back();
    }
    bool exact = true;
    return WideToCodePage(plain, exact);
}

class Win32FileSystem final : public FileSystem {
  public:
    std::unique_ptr<ReadStream> openForReading(const std::string& path,
                                               const FileLook* /*seen*/) override {
        return std::make_unique<Win32ReadStream>(path);
    }

    // Results take the folder's inherited access, whatever their source's.
    std::unique_ptr<ReplacementFile> openReplacement(const std::string& path,
                                                     const FileLook* /*seen*/,
                                                     const FileLook* /*source*/) override {
        return std::make_unique<Win32ReplacementFile>(path);
    }

    bool sameFile(const std::string& a, const std::string& b) override {
        const auto first = IdentityOf(a);
        return first && first == IdentityOf(b);
    }

    bool pathExists(const std::string& path) override {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        return ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) != 0;
    }

    std::optional<std::uint32_t> attributes(const std::string& path) override {
        const DWORD attrs = ::GetFileAttributesA(path.c_str());
        if (path.empty() || attrs == INVALID_FILE_ATTRIBUTES) {
            return std::nullopt;
        }
        return attrs;
    }

    std::optional<std::string> desktopFolder() override {
        char buffer[MAX_PATH] = {};
        if (FAILED(::SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT,
                                      buffer)) ||
            buffer[0] == '\0') {
            return std::nullopt;
        }
        return std::string(buffer);
    }

    std::optional<std::uint32_t> strictFileAttributes(const std::string& path) override {
        // The probe opens with no access, sharing everything, only what exists.
        UniqueHandle probe(::CreateFileA(
            path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
            FILE_FLAG_NO_BUFFERING | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!probe.valid() || ::GetFileType(probe.get()) != FILE_TYPE_DISK) {
            return std::nullopt;
        }
        probe.reset();
        return attributes(path);
    }

    void forEachSubFolder(const std::string& folder,
                          const std::function<void(const std::string&)>& onName) override {
        WIN32_FIND_DATAW data{};
        WideFindHandle find(CodePageToWide(WithSeparator(folder) + "*"), data);
        if (!find.found()) {
            ThrowListing(folder);
        }
        do {
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                // A name the code page cannot hold keeps its "?", which the walk refuses.
                bool exact = true;
                onName(WideToCodePage(data.cFileName, exact));
            }
        } while (find.next(data));
        if (::GetLastError() != ERROR_NO_MORE_FILES) {
            ThrowListing(folder);
        }
    }

    std::vector<ListedFile> listFiles(const std::string& folder,
                                      const std::string& pattern) override {
        std::vector<ListedFile> files;
        WIN32_FIND_DATAW data{};
        WideFindHandle find(CodePageToWide(WithSeparator(folder) + pattern), data);
        if (!find.found()) {
            if (::GetLastError() == ERROR_FILE_NOT_FOUND) {
                return files;  // nothing matches
            }
            ThrowListing(folder);
        }
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                bool exact = true;
                auto name = WideToCodePage(data.cFileName, exact);
                const bool link = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
                // Wine shows a POSIX name as it is, even one no Windows name may be.
                const bool invalid = name.find_first_of("?*<>|\"") != std::string::npos;
                files.push_back({std::move(name), false, !exact,
                                 exact ? std::string() : WideToShownCodePage(data.cFileName),
                                 exact && invalid, false, link});
            }
        } while (find.next(data));
        return files;
    }

    bool isRootFolder(const std::string& path) override {
        char volume[MAX_PATH] = {};
        if (!::GetVolumePathNameA(path.c_str(), volume, MAX_PATH)) {
            return false;
        }
        return ::lstrcmpiA(WithSeparator(path).c_str(), WithSeparator(volume).c_str()) == 0;
    }

    std::optional<FileIdentity> identity(const std::string& path) override {
        return IdentityOf(path);
    }

    bool isLink(const std::string& path) override {
        const DWORD attrs = ::GetFileAttributesA(path.c_str());
        return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    }

    // Opening follows every link and junction; the handle then knows the
    // path it was really opened by.
    std::optional<std::string> resolvedPath(const std::string& path) override {
        const auto handle = OpenForQuery(path);
        if (!handle.valid()) {
            return std::nullopt;
        }
        std::wstring wide(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length = ::GetFinalPathNameByHandleW(
                handle.get(), wide.data(), static_cast<DWORD>(wide.size()),
                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
            if (length == 0) {
                return std::nullopt;
            }
            if (length < wide.size()) {
                wide.resize(length);
                break;
            }
            wide.resize(length + 1);
        }
        return WithoutLongPrefix(wide);
    }

    // Identity and kind from one open of the path.
    FileLook look(const std::string& path) override {
        FileLook seen;
        if (const auto info = InformationOf(path)) {
            seen.id = IdentityIn(*info);
            seen.folder = (info->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        }
        return seen;
    }

  private:
    // Refused or vanished folders come out as the portable codes the walk knows.
    [[noreturn]] static void ThrowListing(const std::string& folder) {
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
    static Win32FileSystem fs;
    return fs;
}

// Every move that publishes a result is written through already.
void FlushFolder(const std::string&) {}

}  // namespace tessaline::platform
