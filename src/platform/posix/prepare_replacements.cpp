#include <csignal>
#include <mutex>

#include "platform/temporary_files.h"

namespace tessaline::platform {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gEarlier[NSIG];

void RemoveThenEnd(int signal) {
    RemoveRegisteredTemporaries();
    // What was there before (by default: ending the process) takes over.
    ::sigaction(signal, &gEarlier[signal], nullptr);
    ::raise(signal);
}

}  // namespace

void PrepareForReplacements() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Past a file-size limit a write then fails with EFBIG and is
        // reported like a full disk; the run goes on.
        ::signal(SIGXFSZ, SIG_IGN);
        for (const int signal : kEndingSignals) {
            struct sigaction earlier {};
            ::sigaction(signal, nullptr, &earlier);
            if (earlier.sa_handler == SIG_IGN) {
                continue;  // a process started to ignore it (nohup) goes on ignoring it
            }
            gEarlier[signal] = earlier;
            struct sigaction action {};
            action.sa_handler = RemoveThenEnd;
            sigemptyset(&action.sa_mask);
            ::sigaction(signal, &action, nullptr);
        }
    });
}

}  // namespace tessaline::platform
