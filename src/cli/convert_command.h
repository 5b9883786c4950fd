#pragma once

#include <ostream>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace tessaline::cli {

inline constexpr int kExitAllConverted = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

struct CommandStreams {
    std::ostream& out;
    std::ostream& err;
    // Whether err is a terminal that can show a progress line.
    bool progressLine = false;
};

// Runs tessaline-convert with the arguments after the program name.
int RunConvertCommand(std::span<const std::string> args, const CommandStreams& streams,
                      platform::FileSystem& fs = platform::NativeFileSystem());

}  // namespace tessaline::cli
