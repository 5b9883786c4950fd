#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/file_system.h"
#include "platform/path_parts.h"
#include "platform/posix/unique_fd.h"

namespace tessaline::platform {

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Held while the settings are read and written again, so that two running
// copies never write over each other's change. The folder is locked, not
// the file, which each write replaces.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

    // Waits up to five seconds; false with errno set when the lock cannot be had.
    bool take() {
        if (fd_.get() < 0) {
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return false;
            }
            if (std::chrono::steady_clock::now() > end) {
                errno = EWOULDBLOCK;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

  private:
    UniqueFd fd_;
};

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
    // Looked at before it is read: reading a pipe would block for ever.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            usable_ = false;
            fail(S_ISDIR(st.st_mode) ? Reason(EISDIR) : std::string("Not a regular file"));
            return;
        }
        if (static_cast<std::uint64_t>(st.st_size) > kLargestFile) {
            usable_ = false;
            fail("it is larger than 1 MiB, so it was left as it is and the defaults are used");
            return;
        }
    }
    if (const auto text = currentText()) {
        values_ = ParseSettingsText(*text);
    }
}

void SettingsFile::fail(std::string reason) {
    failure_ = SettingsFailure{path_, std::move(reason)};
}

std::optional<std::string> SettingsFile::currentText() {
    const UniqueFd fd(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::string();  // nothing there yet: a write says whether it can be
        }
        fail(Reason(errno));
        return std::nullopt;
    }
    std::string text;
    char chunk[16384];
    for (;;) {
        const auto n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            fail(Reason(errno));
            return std::nullopt;
        }
        if (n == 0) {
            return text;
        }
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > kLargestFile) {
            return std::nullopt;  // grown meanwhile: left as it is
        }
    }
}

std::string SettingsFile::read(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

void SettingsFile::write(std::string_view key, std::string_view text) {
    if (!usable_) {
        return;
    }
    if (const auto it = values_.find(key); it != values_.end() && it->second == text) {
        return;  // nothing changes, so the file is not touched
    }
    values_.insert_or_assign(std::string(key), std::string(text));
    const auto folder = ContainingFolder(path_);
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // Another running copy may have written since: its lines are kept too.
    FolderLock lock(folder);
    if (!lock.take()) {
        fail(Reason(errno));
        return;
    }
    const auto current = currentText();
    if (!current) {
        return;
    }
    const auto updated = UpdateSettingsText(*current, key, text);
    try {
        const auto replacement = NativeFileSystem().openReplacement(path_);
        replacement->write(updated);
        replacement->commit();
    } catch (const std::system_error& e) {
        fail(e.code().message());
        return;
    }
    values_ = ParseSettingsText(updated);
}

}  // namespace tessaline::platform
