/*
 * Presents the process's standard input and output as the ReadStream and ReplacementFile that the
 * writer uses. Both work straight on the raw descriptors. A call cut short by a signal is retried,
 * and a short write continues until every byte has gone out. Reading returns whatever one read()
 * yields, and zero means the end of input. Commit has nothing to publish, because each write has
 * already reached the descriptor.
 */
#include "platform/standard_streams.h"

#include <unistd.h>

#include <cerrno>

#include "platform/posix/unique_fd.h"
#include "platform/temporary_files.h"

namespace tessaline::platform {

namespace {

constexpr const char* kInputName = "standard input";
constexpr const char* kOutputName = "standard output";

class StandardInput final : public ReadStream {
  public:
    std::size_t read(std::span<char> buffer) override {
        for (;;) {
            const auto n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
            if (n >= 0) {
                return static_cast<std::size_t>(n);
            }
            // Only EINTR is retried; any other failure is thrown under the stream's name.
            if (errno != EINTR) {
                ThrowErrno(kInputName);
            }
        }
    }
};

class StandardOutput final : public ReplacementFile {
  public:
    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                ThrowErrno(kOutputName);
            }
            // A partial write leaves the rest in view for the next pass.
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    void commit() override {}
};

}  // namespace

std::unique_ptr<ReadStream> OpenStandardInput() {
    return std::make_unique<StandardInput>();
}

std::unique_ptr<ReplacementFile> OpenStandardOutput() {
    // A file-size limit then fails the write with a message, as it does for
    // a result file, instead of killing the process without one.
    PrepareForReplacements();
    return std::make_unique<StandardOutput>();
}

}  // namespace tessaline::platform
