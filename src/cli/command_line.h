#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert/conversion_options.h"

namespace tessaline::cli {

inline constexpr std::string_view kUsage =
    "Usage: tessaline-convert [-m table|text] [-s TEXT] [--font-face NAME]\n"
    "                         [--font-size TEXT] [--font-color N] [--ext EXT]\n"
    "                         (-o DIR | --beside-input) FILE...\n"
    "\n"
    "Converts each text FILE into an HTML table (one row per line, one cell per\n"
    "field split at the separator) or an HTML paragraph, named after FILE with\n"
    "the extension .htm. A FOLDER given instead of a file stands for every file\n"
    "of its whole tree whose name ends in .EXT, as the desktop program adds a\n"
    "dropped folder.\n"
    "\n"
    "  -m, --mode table|text   rendering (default: table)\n"
    "  -s, --separator TEXT    field separator for tables (default: \",\"); \\t stands\n"
    "                          for a tab and \\\\ for a backslash, any other\n"
    "                          backslash for itself\n"
    "      --font-face NAME    font face (default: Arial)\n"
    "      --font-size TEXT    HTML font size, e.g. 3 or +2 (default: 3)\n"
    "      --font-color N      packed colour 0-16777215, red in the low byte\n"
    "                          (default: 0)\n"
    "  -o, --output-dir DIR    write every result into DIR\n"
    "      --beside-input      write each result beside its input\n"
    "      --ext EXT           extension of the files taken from folders, with or\n"
    "                          without its dot (default: *, all)\n"
    "  -h, --help              show this text\n"
    "  -V, --version           show the version\n"
    "\n"
    "Exit status: 0 when every file converted, 1 when any failed, was skipped or lay\n"
    "in a folder that could not be walked, 2 for a usage error.\n";

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    RenderMode mode = DefaultRenderMode();
    std::string separator{setting::kSeparator.fallback};
    FontStyle font;
    SaveLocation saveLocation = SaveLocation::OutputFolder;
    std::string outputFolder;
    std::string extension = "*";
    std::vector<std::string> files;
};

// Throws UsageError with a one-line reason for anything it cannot take.
CommandLine ParseCommandLine(std::span<const std::string> args);

// A separator as typed: "\t" a tab, "\\" one backslash, every other
// backslash itself.
std::string UnescapeSeparator(std::string_view typed);

}  // namespace tessaline::cli
