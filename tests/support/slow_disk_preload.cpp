// Loaded into the converter by tests (LD_PRELOAD) to make a disk that a test
// cannot otherwise have: one without unnamed temporary files, or a slow one.
// Each behaviour is asked for by an environment variable:
//   TESSALINE_TEST_NO_TMPFILE=1        open(O_TMPFILE) fails with EOPNOTSUPP
//   TESSALINE_TEST_TMPFILE_ERRNO=N     open(O_TMPFILE) fails with errno N
//   TESSALINE_TEST_SLOW_SYNC_MS=N      syncfs waits N ms first
//   TESSALINE_TEST_SLOW_RENAME_US=N    rename waits N microseconds first
// The real functions' fortified wrappers would clash with these definitions.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtol(value, nullptr, 10) : 0;
}

void Wait(long microseconds) {
    if (microseconds > 0) {
        timespec pause{microseconds / 1000000, (microseconds % 1000000) * 1000};
        while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
        }
    }
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int OpenWith(const char* name, const char* path, int flags, mode_t mode) {
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        if (const long error = Setting("TESSALINE_TEST_TMPFILE_ERRNO"); error != 0) {
            errno = static_cast<int>(error);
            return -1;
        }
        if (Setting("TESSALINE_TEST_NO_TMPFILE") != 0) {
            errno = EOPNOTSUPP;
            return -1;
        }
    }
    static const auto open = Next<int (*)(const char*, int, ...)>(name);
    return open(path, flags, mode);
}

mode_t ModeOf(int flags, va_list args) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE
               ? static_cast<mode_t>(va_arg(args, int))
               : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenWith("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenWith("open64", path, flags, mode);
}

int syncfs(int fd) {
    Wait(Setting("TESSALINE_TEST_SLOW_SYNC_MS") * 1000);
    static const auto next = Next<int (*)(int)>("syncfs");
    return next(fd);
}

int rename(const char* from, const char* to) {
    Wait(Setting("TESSALINE_TEST_SLOW_RENAME_US"));
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

}  // extern "C"
