#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline::platform {

// Windows attribute bits; the POSIX side maps its file types onto them.
namespace attribute {
inline constexpr std::uint32_t kReadOnly = 1;
inline constexpr std::uint32_t kHidden = 2;
inline constexpr std::uint32_t kSystem = 4;
inline constexpr std::uint32_t kDirectory = 16;
inline constexpr std::uint32_t kArchive = 32;
inline constexpr std::uint32_t kReparsePoint = 1024;
}  // namespace attribute

// A file or folder as the file system knows it, whatever path leads there.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    bool operator==(const FileIdentity&) const = default;
    auto operator<=>(const FileIdentity&) const = default;
};

// One look at a path: what the name is, and what it leads to. A caller
// that has looked passes the look down, so that a file is looked at once.
struct FileLook {
    // The name itself was looked at, not followed: present, link, owner,
    // group and mode below say what it is. False where only identity was asked.
    bool nameLooked = false;
    bool present = false;
    bool link = false;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint32_t mode = 0;
    // The mode of what the name leads to (the link's target for a link);
    // empty where the system has no such modes or the path leads nowhere.
    std::optional<std::uint32_t> targetMode;
    // What the name leads to; empty for a missing path or a dangling link.
    std::optional<FileIdentity> id;
    std::optional<std::int64_t> stamp;
    bool folder = false;
    // An ordinary file; false where the look could not tell.
    bool regular = false;
};

// A name from a folder listing. regular is true when the listing itself
// showed an ordinary file, so that no further probe is needed.
struct ListedFile {
    std::string name;
    bool regular = false;
    // The name holds characters the system's code page cannot (Windows): it
    // stands here with "?" for them, never turned into another file's name.
    bool unrepresentable = false;
    // For such a name, the name as a message shows it (see WideToShownCodePage).
    std::string shown{};
    // The name holds characters no Windows name may hold ("?", "*" and the
    // like, a POSIX name seen under Wine): it cannot be opened by it.
    bool invalidName = false;
    // The listing showed an ordinary file that is neither hidden nor a link:
    // its attributes can only be Archive, with or without ReadOnly.
    bool plain = false;
    // False where the listing showed that the name is no link.
    bool maybeLink = true;
};

// One folder's listing: its sub-folders' names and the files matching a
// pattern, both in listing order.
struct FolderListing {
    std::vector<std::string> subFolders;
    std::vector<ListedFile> files;
};

// A regular file opened for reading bytes. Failures throw std::system_error.
class ReadStream {
  public:
    virtual ~ReadStream() = default;
    // Fills part of buffer; returns 0 only at the end of the file.
    virtual std::size_t read(std::span<char> buffer) = 0;
    // How many bytes will come at most, where known: buffers sized from it
    // spare a small file the cost of a large one.
    virtual std::optional<std::uint64_t> sizeHint() const { return std::nullopt; }
};

// The replacement of one file: bytes go to a temporary file in the target's
// folder, and the target changes only when commit() succeeds. Destroying an
// uncommitted replacement leaves the target as it was and no temporary file.
class ReplacementFile {
  public:
    virtual ~ReplacementFile() = default;
    virtual void write(std::string_view bytes) = 0;
    // Publishes one result durably: its data flushed, then its name put in
    // place, then the folder flushed, so that after a power cut the target
    // holds the earlier result or the whole new one, never a part.
    virtual void commit() = 0;

    // The same in two steps, for many results at once. flush() makes the
    // data durable; asked to, it may flush the whole file system the file
    // lies on and say so, so that one call serves a whole group there.
    // publish() then puts the name in place, and FlushFolder makes the
    // folder's new names durable, once for the group.
    virtual bool flush(bool wholeFileSystem) {
        (void)wholeFileSystem;
        return false;
    }
    virtual void publish() { commit(); }
    // Puts the name in place only where nothing stands under it: true when
    // done. False asks for publish(), after the caller has looked.
    virtual bool publishIfNew() { return false; }
};

// Makes the names a folder holds durable (a no-op where renames are written
// through, as on Windows). Throws std::system_error.
void FlushFolder(const std::string& folder);

// Everything the engine asks of the file system, so that tests can put faults
// where a real disk would rarely produce them.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // Refuses anything but a regular file, and never blocks on a FIFO or
    // device. seen, when given, is a look at path that this run took.
    virtual std::unique_ptr<ReadStream> openForReading(const std::string& path,
                                                       const FileLook* seen = nullptr) = 0;
    // Refuses a target that is a folder or that the user may not write.
    // seen, when given, is a look at path just taken. source, when given, is
    // a look at the file the result is made from: a new result takes its read
    // and write permissions (less the process's mask), as a copy would.
    virtual std::unique_ptr<ReplacementFile> openReplacement(const std::string& path,
                                                             const FileLook* seen = nullptr,
                                                             const FileLook* source = nullptr) = 0;

    // True when both paths exist and name the same file (links included).
    virtual bool sameFile(const std::string& a, const std::string& b) = 0;
    // True when the last-modification time can be read: the path exists.
    virtual bool pathExists(const std::string& path) = 0;
    // The Windows attribute value of the path itself; empty when it cannot be read.
    virtual std::optional<std::uint32_t> attributes(const std::string& path) = 0;
    // The user's Desktop folder (without a trailing separator); empty when there is none.
    virtual std::optional<std::string> desktopFolder() = 0;

    // The attributes of an existing regular file (a link to one counts) that
    // can be opened; nothing for folders, pipes, sockets, devices and missing
    // paths. Never blocks.
    virtual std::optional<std::uint32_t> strictFileAttributes(const std::string& path) = 0;
    // Calls onName with each direct sub-folder's name, in listing order.
    // Throws std::system_error when the listing fails, possibly midway.
    virtual void forEachSubFolder(const std::string& folder,
                                  const std::function<void(const std::string&)>& onName) = 0;
    // The names of the folder's entries that are not folders and match the
    // pattern ("*" and "?", letters in any case; "*.*" matches every name),
    // hidden ones included, in listing order. Throws std::system_error.
    virtual std::vector<ListedFile> listFiles(const std::string& folder,
                                              const std::string& pattern) = 0;
    // forEachSubFolder and listFiles together, from one listing where the
    // system allows. Throws std::system_error.
    virtual FolderListing listFolder(const std::string& folder, const std::string& pattern);
    // False where no folder carries the System attribute, so that no folder
    // needs a look for the folder test.
    virtual bool foldersMayBeSystem() const { return true; }
    // True for the root of a file system tree (a drive root on Windows).
    virtual bool isRootFolder(const std::string& path) = 0;
    // What stays the same however the folder is reached (links, junctions);
    // empty when it cannot be read.
    virtual std::optional<FileIdentity> identity(const std::string& path) = 0;
    // When the file's entry last changed (written, linked, renamed), to tell
    // a file from a later one that was given its identity again; empty
    // where the system does not say.
    virtual std::optional<std::int64_t> changeStamp(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
    // Identity, change stamp and kind of what path leads to, in one look
    // where the system allows; a missing path gives a look without an id.
    virtual FileLook look(const std::string& path);
    // True when the name itself is a symbolic link (or, on Windows, a
    // junction or another reparse point). path has no trailing separator.
    virtual bool isLink(const std::string& path) {
        (void)path;
        return false;
    }
    // The full path that path leads to, with every link on the way
    // resolved, without a trailing separator; empty when it leads nowhere.
    virtual std::optional<std::string> resolvedPath(const std::string& path) { return path; }
};

// The file system of the machine the program runs on.
FileSystem& NativeFileSystem();

}  // namespace tessaline::platform
