#include <iostream>
#include <string>
#include <vector>

#include "cli/convert_command.h"
#include "platform/terminal.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

#include "cli/command_line.h"
#include "cli/diagnostics.h"
#include "platform/native_text.h"

namespace {

// The arguments as Windows was given them, in UTF-16, put into the code page
// without fitting any character into a look-alike: an argument it cannot
// hold is reported (in UTF-8) and left out, never turned into another
// file's name. Sets refused when any was.
std::vector<std::string> CodePageArguments(bool& refused) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        bool exact = true;
        auto arg = tessaline::platform::WideToCodePage(wide[i], exact);
        if (!exact) {
            std::cerr << "tessaline-convert: "
                      << tessaline::cli::Printable(tessaline::platform::WideToUtf8(wide[i]))
                      << ": the system's code page cannot hold this name\n";
            refused = true;
            // A file is left out; an option's value leaves the command unusable.
            const bool value = !args.empty() && tessaline::cli::TakesSeparateValue(args.back());
            if (!value) {
                continue;
            }
        }
        args.push_back(std::move(arg));
    }
    ::LocalFree(wide);
    return args;
}

}  // namespace
#endif

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const tessaline::cli::CommandStreams streams{std::cout, std::cerr,
                                                 tessaline::platform::StandardErrorIsTerminal()};
#ifdef _WIN32
    (void)argc;
    (void)argv;
    bool refused = false;
    const auto args = CodePageArguments(refused);
    const int status = tessaline::cli::RunConvertCommand(args, streams);
    return refused && status == tessaline::cli::kExitAllConverted ? tessaline::cli::kExitSomeFailed
                                                                  : status;
#else
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tessaline::cli::RunConvertCommand(args, streams);
#endif
}
