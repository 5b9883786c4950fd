/*
 * Gives standard input and output the same stream interfaces as files, reading and writing the
 * process's standard handles directly. Output has nothing to replace, so its commit does nothing.
 */
#include "platform/standard_streams.h"

#include <windows.h>

#include "platform/win32/handles.h"

namespace tessaline::platform {

namespace {

// The handles themselves, never the C runtime's text mode: bytes pass unchanged.
class StandardInput final : public ReadStream {
  public:
    std::size_t read(std::span<char> buffer) override {
        DWORD got = 0;
        // A successful read of zero bytes returns 0 too, just as the broken pipe below does.
        if (!::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), buffer.data(),
                        static_cast<DWORD>(buffer.size()), &got, nullptr)) {
            if (::GetLastError() == ERROR_BROKEN_PIPE) {
                return 0;  // the writing end is closed: the end of the input
            }
            ThrowLastError("standard input");
        }
        return got;
    }
};

class StandardOutput final : public ReplacementFile {
  public:
    void write(std::string_view bytes) override {
        // Loops because WriteFile may take fewer bytes than asked; the rest is sent again.
        while (!bytes.empty()) {
            DWORD put = 0;
            if (!::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(),
                             static_cast<DWORD>(bytes.size()), &put, nullptr)) {
                ThrowLastError("standard output");
            }
            bytes.remove_prefix(put);
        }
    }
    void commit() override {}
};

}  // namespace

std::unique_ptr<ReadStream> OpenStandardInput() {
    return std::make_unique<StandardInput>();
}

std::unique_ptr<ReplacementFile> OpenStandardOutput() {
    return std::make_unique<StandardOutput>();
}

}  // namespace tessaline::platform
