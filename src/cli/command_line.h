/*
 * Declares what tessaline-convert accepts on its command line: the help text, the exception for an
 * argument it cannot take, and the CommandLine record of settings that ParseCommandLine fills from
 * the arguments after the program name. RunConvertCommand parses first. A UsageError becomes exit
 * status 2. With help or version set, nothing is converted. Otherwise the paths in the record are
 * completed and a conversion run is made from it. TakesSeparateValue lets a caller know, before
 * parsing, that an argument's value follows it.
 */
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert/conversion_extras.h"
#include "convert/conversion_options.h"

namespace tessaline::cli {

// Written unchanged to standard output for --help; its exit statuses match kExitAllConverted,
// kExitSomeFailed and kExitUsage (0, 1, 2), so the text and those constants change together.
inline constexpr std::string_view kUsage =
    "Usage: tessaline-convert [-m table|text] [-s TEXT] [--font-face NAME]\n"
    "                         [--font-size TEXT] [--font-color N] [--ext EXT]\n"
    "                         (-o DIR | --beside-input) FILE...\n"
    "\n"
    "Converts each text FILE into an HTML table (one row per line, one cell per\n"
    "field split at the separator) or an HTML paragraph, named after FILE with\n"
    "the extension .htm. A FOLDER given instead of a file stands for every file\n"
    "of its whole tree whose name ends in .EXT, as the desktop program adds a\n"
    "dropped folder. FILE - reads standard input and writes its result to\n"
    "standard output (no output folder is needed for it alone); a file named -\n"
    "is given as ./-.\n"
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
    "      --csv               fields may be in double quotes, holding separators and\n"
    "                          line breaks (RFC 4180); a first line sep=X sets the\n"
    "                          separator (tables only)\n"
    "      --header            the first row's cells as table headings\n"
    "      --detect-separator  each table's separator is the first of , ; tab |\n"
    "                          that splits its first 20 records alike\n"
    "      --escape            write & < > \" ' as HTML character references\n"
    "      --encoding NAME     read the input as as-is (default: bytes unchanged),\n"
    "                          utf-8, windows-1252, iso-8859-1, utf-16 (byte order\n"
    "                          from its mark), utf-16le, utf-16be or auto (told\n"
    "                          from each file's first bytes), and write UTF-8;\n"
    "                          names in any case, with the usual labels (utf8,\n"
    "                          cp1252, latin1, ...)\n"
    "      --document          a whole HTML document with charset and title\n"
    "  -h, --help              show this text\n"
    "  -V, --version           show the version\n"
    "\n"
    "Exit status: 0 when every file converted, 1 when any failed, was skipped or lay\n"
    "in a folder that could not be walked, 2 for a usage error.\n";

// RunConvertCommand catches this, prints what() through Printable after the program name with a
// pointer to --help, and returns kExitUsage.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The member defaults are what a run uses for any option not typed; CompletePaths later rewrites
// outputFolder and every file except "-" in place into full paths.
struct CommandLine {
    // When help or version is set, RunConvertCommand writes one text and converts nothing; help is
    // chosen when both are set.
    bool help = false;
    bool version = false;
    RenderMode mode = kDefaultRenderMode;
    // ConvertAll passes this on only in table mode and an empty separator for text mode.
    std::string separator{kDefaultSeparator};
    FontStyle font;
    // Only with OutputFolder is outputFolder checked; it must name an existing folder unless the
    // sole file is "-", else the run fails with exit status 1 before converting anything.
    SaveLocation saveLocation = SaveLocation::OutputFolder;
    std::string outputFolder;
    // AddFolderFiles matches walked files against "*." followed by this value, so the default
    // gives "*.*" and "txt" gives "*.txt".
    std::string extension = "*";
    ConversionExtras extras;
    // Kept in the order typed; a folder here is replaced by its tree's files at its place, and "-"
    // converts standard input to standard output.
    std::vector<std::string> files;
};

// The input name that stands for standard input and output.
inline constexpr std::string_view kStandardStreams = "-";

// Throws UsageError with a one-line reason for anything it cannot take.
CommandLine ParseCommandLine(std::span<const std::string> args);

// Whether the argument after arg is arg's value ("-o DIR", "--ext txt").
bool TakesSeparateValue(std::string_view arg);

// A separator as typed: "\t" a tab, "\\" one backslash, every other
// backslash itself.
std::string UnescapeSeparator(std::string_view typed);

}  // namespace tessaline::cli
