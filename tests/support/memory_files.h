/*
 * Keeps files as strings in a map so that the writer can run with no disk. Reading copies a file's
 * bytes into a stream. A replacement gathers the written bytes and replaces the map entry only on
 * commit. Folder, desktop and identity queries report nothing, and each stored file reports only
 * the archive attribute.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "platform/file_system.h"

namespace tessaline::test {

// Bytes read from memory, telling their size as a file does.
class MemoryReadStream final : public platform::ReadStream {
  public:
    explicit MemoryReadStream(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t read(std::span<char> buffer) override {
        // pos_ never passes the size, so the subtraction cannot wrap. At the end n is 0, which
        // ends a reading loop.
        const auto n = std::min(buffer.size(), bytes_.size() - pos_);
        std::copy_n(bytes_.data() + pos_, n, buffer.data());
        pos_ += n;
        return n;
    }
    // Reports the bytes left, not the whole size: after 3 of 10 bytes have been read it tells 7.
    std::optional<std::uint64_t> sizeHint() const override { return bytes_.size() - pos_; }

  private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

// A result kept in memory; on commit it lands in target.
class MemoryReplacement final : public platform::ReplacementFile {
  public:
    explicit MemoryReplacement(std::string& target) : target_(target) {}
    void write(std::string_view bytes) override { text_.append(bytes); }
    // Until commit the target is untouched, so a writer that stops midway leaves the earlier
    // content in place.
    void commit() override { target_ = std::move(text_); }

  private:
    std::string& target_;
    std::string text_;
};

// Files in memory, for the writer alone: no disk, so that a fuzzer runs
// thousands of inputs a second. Folders, links and attributes are not kept.
class MemoryFileSystem final : public platform::FileSystem {
  public:
    std::unique_ptr<platform::ReadStream> openForReading(const std::string& path,
                                                         const platform::FileLook*) override {
        const auto it = files.find(path);
        if (it == files.end()) {
            // A missing file throws errc::no_such_file_or_directory, with the path as the message.
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                    path);
        }
        return std::make_unique<MemoryReadStream>(it->second);
    }
    std::unique_ptr<platform::ReplacementFile> openReplacement(const std::string& path,
                                                               const platform::FileLook*,
                                                               const platform::FileLook*) override {
        // operator[] creates an empty entry at once. The path therefore exists, and reads as
        // empty, from the moment a replacement is opened, before any commit.
        return std::make_unique<MemoryReplacement>(files[path]);
    }
    bool sameFile(const std::string& a, const std::string& b) override {
        // Paths are compared as written, so two spellings of one file count as different files
        // here.
        return a == b && files.contains(a);
    }
    bool pathExists(const std::string& path) override { return files.contains(path); }
    std::optional<std::uint32_t> attributes(const std::string& path) override {
        return strictFileAttributes(path);
    }
    std::optional<std::string> desktopFolder() override { return std::nullopt; }
    std::optional<std::uint32_t> strictFileAttributes(const std::string& path) override {
        return files.contains(path) ? std::optional<std::uint32_t>(platform::attribute::kArchive)
                                    : std::nullopt;
    }
    void forEachSubFolder(const std::string&,
                          const std::function<void(const std::string&)>&) override {}
    std::vector<platform::ListedFile> listFiles(const std::string&, const std::string&) override {
        return {};
    }
    bool isRootFolder(const std::string&) override { return false; }
    std::optional<platform::FileIdentity> identity(const std::string&) override {
        return std::nullopt;
    }

    std::map<std::string, std::string> files;
};

}  // namespace tessaline::test
