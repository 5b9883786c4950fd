/*
 * Wraps the native file system so that a test can make chosen calls fail with a chosen errno,
 * thrown as a std::system_error. Each opening call checks its own fault first. It then wraps the
 * real stream or replacement in a decorator that passes bytes through until a byte budget runs
 * out, and only then fails. Attribute queries can be overridden per path, and file listings mark
 * an overridden file as no longer plain. Most other queries go straight to the native system.
 */
#include "support/faulty_file_system.h"

#include <system_error>

namespace tessaline::test {

namespace {

platform::FileSystem& Real() {
    return platform::NativeFileSystem();
}

// The generic category makes the value read as a POSIX errno, whatever the platform's own error
// codes are.
[[noreturn]] void Fail(int error) {
    throw std::system_error(error, std::generic_category());
}

class FaultyReadStream final : public platform::ReadStream {
  public:
    FaultyReadStream(std::unique_ptr<platform::ReadStream> real, std::optional<int> error,
                     std::size_t budget)
        : real_(std::move(real)), error_(error), budget_(budget) {}

    std::size_t read(std::span<char> buffer) override {
        if (!error_) {
            return real_->read(buffer);
        }
        // Once the budget is used up, every further read throws. For example, a budget of 10 with
        // 4-byte buffers gives reads of 4, 4 and 2 bytes, then the error.
        if (budget_ == 0) {
            Fail(*error_);
        }
        // Shrinking the buffer keeps the real stream from reading past the budget. If the file
        // ends before the budget does, the reader sees a normal end and no fault.
        const auto n = real_->read(buffer.first(std::min(buffer.size(), budget_)));
        budget_ -= n;
        return n;
    }

  private:
    std::unique_ptr<platform::ReadStream> real_;
    std::optional<int> error_;
    std::size_t budget_;
};

class FaultyReplacement final : public platform::ReplacementFile {
  public:
    FaultyReplacement(std::unique_ptr<platform::ReplacementFile> real,
                      std::optional<int> writeError, std::size_t budget,
                      std::optional<int> commitError)
        : real_(std::move(real)),
          writeError_(writeError),
          budget_(budget),
          commitError_(commitError) {}

    void write(std::string_view bytes) override {
        if (writeError_) {
            // A write that would go past the budget passes on only the bytes the budget allows,
            // then throws, so the bytes written in total equal writeBytesBeforeFailure. For
            // example, a budget of 5 and an 8-byte write store 5 bytes and fail. A write of
            // exactly the budget succeeds, and the next non-empty write fails.
            if (bytes.size() > budget_) {
                real_->write(bytes.substr(0, budget_));
                budget_ = 0;
                Fail(*writeError_);
            }
            budget_ -= bytes.size();
        }
        real_->write(bytes);
    }

    void commit() override {
        // On a commit fault the real commit is never called.
        if (commitError_) {
            Fail(*commitError_);
        }
        real_->commit();
    }

  private:
    std::unique_ptr<platform::ReplacementFile> real_;
    std::optional<int> writeError_;
    std::size_t budget_;
    std::optional<int> commitError_;
};

}  // namespace

std::unique_ptr<platform::ReadStream> FaultyFileSystem::openForReading(
    const std::string& path, const platform::FileLook* seen) {
    if (failOpenForReading) {
        Fail(*failOpenForReading);
    }
    // The read fault travels with the stream, so the open itself succeeds unless
    // failOpenForReading is set.
    return std::make_unique<FaultyReadStream>(Real().openForReading(path, seen), failReadErrno,
                                              readBytesBeforeFailure);
}

std::unique_ptr<platform::ReplacementFile> FaultyFileSystem::openReplacement(
    const std::string& path, const platform::FileLook* seen, const platform::FileLook* source) {
    if (failOpenReplacement) {
        Fail(*failOpenReplacement);
    }
    return std::make_unique<FaultyReplacement>(Real().openReplacement(path, seen, source),
                                               failWriteErrno, writeBytesBeforeFailure, failCommit);
}

bool FaultyFileSystem::sameFile(const std::string& a, const std::string& b) {
    return Real().sameFile(a, b);
}

bool FaultyFileSystem::pathExists(const std::string& path) {
    return Real().pathExists(path);
}

std::optional<std::uint32_t> FaultyFileSystem::attributes(const std::string& path) {
    if (const auto it = attributeOverrides.find(path); it != attributeOverrides.end()) {
        return it->second;
    }
    return Real().attributes(path);
}

std::optional<std::uint32_t> FaultyFileSystem::strictFileAttributes(const std::string& path) {
    const auto real = Real().strictFileAttributes(path);
    const auto it = attributeOverrides.find(path);
    // An override applies only where the real strict query finds a file, so a missing path stays
    // missing instead of gaining attributes.
    return real && it != attributeOverrides.end() ? it->second : real;
}

void FaultyFileSystem::forEachSubFolder(const std::string& folder,
                                        const std::function<void(const std::string&)>& onName) {
    if (const auto it = failSubFolderListing.find(folder); it != failSubFolderListing.end()) {
        Fail(it->second);
    }
    Real().forEachSubFolder(folder, onName);
}

std::vector<platform::ListedFile> FaultyFileSystem::listFiles(const std::string& folder,
                                                              const std::string& pattern) {
    auto files = Real().listFiles(folder, pattern);
    // A file given attributes here is no longer what the listing showed.
    for (auto& file : files) {
        // The key is folder and name joined with no separator added, so an override matches only
        // when its path is spelled that way.
        if (attributeOverrides.contains(folder + file.name)) {
            file.plain = false;
        }
    }
    return files;
}

bool FaultyFileSystem::isRootFolder(const std::string& path) {
    return Real().isRootFolder(path);
}

platform::FileLook FaultyFileSystem::look(const std::string& path) {
    // onLook runs before the look starts, so a test can change the file between the call and what
    // the look sees.
    if (onLook) {
        onLook(path);
    }
    return platform::FileSystem::look(path);
}

std::optional<platform::FileIdentity> FaultyFileSystem::identity(const std::string& path) {
    return Real().identity(path);
}

bool FaultyFileSystem::isLink(const std::string& path) {
    return Real().isLink(path);
}

std::optional<std::string> FaultyFileSystem::resolvedPath(const std::string& path) {
    return Real().resolvedPath(path);
}

std::optional<std::string> FaultyFileSystem::desktopFolder() {
    return Real().desktopFolder();
}

}  // namespace tessaline::test
