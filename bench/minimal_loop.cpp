// The floor for converting many small files: each input read whole with one
// call, its bytes written to an unnamed file in the output folder, which is
// then linked under the input's name. Eight system calls a file; one flush
// of the file system at the end, as a durable run needs at least.
//   minimal_loop OUTPUT_FOLDER FILE...
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: minimal_loop OUTPUT_FOLDER FILE...\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<char> buffer;
    int last = -1;
    for (int i = 2; i < argc; ++i) {
        const int in = ::open(argv[i], O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (in < 0 || ::fstat(in, &st) != 0) {
            return 1;
        }
        buffer.resize(static_cast<std::size_t>(st.st_size) + 1);
        const auto n = ::read(in, buffer.data(), buffer.size());
        ::close(in);
        const int out = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (n < 0 || out < 0 || ::write(out, buffer.data(), static_cast<std::size_t>(n)) != n) {
            return 1;
        }
        std::string name = argv[i];
        name = folder + "/" + name.substr(name.rfind('/') + 1);
        const std::string proc = "/proc/self/fd/" + std::to_string(out);
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            return 1;
        }
        if (last >= 0) {
            ::close(last);
        }
        last = out;
    }
    if (last >= 0) {
        ::syncfs(last);
        ::close(last);
    }
    return 0;
}
