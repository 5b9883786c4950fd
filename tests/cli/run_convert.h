/*
 * Runs the converter command in this process and returns its exit status and both captured
 * streams, with a substring check for reading its messages.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/convert_command.h"

namespace tessaline::cli::test {

struct Run {
    int status;
    std::string out;
    std::string err;
};

// tessaline-convert with these arguments, in this process.
inline Run Convert(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunConvertCommand(args, CommandStreams{out, err, false});
    return {status, out.str(), err.str()};
}

// True for an empty part too, since find of an empty string matches at position zero.
inline bool Mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace tessaline::cli::test
