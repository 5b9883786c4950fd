// Prints what Explorer's Details tab shows of a program: each string of its
// version resource as "Name=value", one a line, so a test can read them
// through the real Windows API.
//   version_info PROGRAM.exe
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: version_info PROGRAM.exe\n");
        return 2;
    }
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(argv[1], &handle);
    std::vector<char> data(size);
    if (size == 0 || !::GetFileVersionInfoA(argv[1], 0, size, data.data())) {
        std::fprintf(stderr, "version_info: %s has no version resource\n", argv[1]);
        return 1;
    }
    for (const char* name :
         {"CompanyName", "FileDescription", "FileVersion", "ProductName", "ProductVersion"}) {
        const std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
        char* value = nullptr;
        UINT length = 0;
        if (::VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value),
                             &length) &&
            length > 0) {
            std::printf("%s=%s\n", name, value);
        }
    }
    return 0;
}
