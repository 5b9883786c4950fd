#include <iostream>
#include <string>
#include <vector>

#include "cli/convert_command.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tessaline::cli::CommandStreams streams{std::cout, std::cerr,
                                                 tessaline::platform::StandardErrorIsTerminal()};
    return tessaline::cli::RunConvertCommand(args, streams);
}
