/*
 * Parses command-line arguments into a CommandLine in the manner of getopt_long. Short options map
 * to long names, long names may be shortened to a unique prefix, and a value comes after '=',
 * attached to a short option, or from the next argument. ParseCommandLine walks the arguments once
 * through one ArgumentCursor. It sends options to ApplyOption and gathers every other argument as
 * a file, then checks the whole combination.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/value_readers.h"

namespace tessaline::cli {

namespace {

class ArgumentCursor {
  public:
    // The main loop and the option handlers share one position, so a value taken from the next
    // argument is consumed and never seen as a file.
    explicit ArgumentCursor(std::span<const std::string> args) : args_(args) {}

    bool done() const { return index_ >= args_.size(); }
    // Callers check done() first; take() itself does not.
    const std::string& take() { return args_[index_++]; }

    // The value of an option given as "--name VALUE" or "--name=VALUE".
    std::string valueOf(const std::string& name, const std::optional<std::string>& inline_) {
        // An inline value is used even when it is empty, so "--mode=" passes "" to ParseMode,
        // which refuses it.
        if (inline_) {
            return *inline_;
        }
        if (done()) {
            throw UsageError(name + " needs a value");
        }
        // The next argument is taken whatever it looks like, so "-o --csv" makes "--csv" the
        // folder.
        return take();
    }

  private:
    std::span<const std::string> args_;
    std::size_t index_ = 0;
};

RenderMode ParseMode(const std::string& text) {
    if (text == "table") {
        return RenderMode::Table;
    }
    if (text == "text") {
        return RenderMode::Text;
    }
    throw UsageError("--mode takes table or text, not \"" + text + "\"");
}

// A packed colour: red, green and blue bytes, so 0 to 16777215.
std::int32_t ParseColor(const std::string& text) {
    constexpr std::int32_t kWhite = 0xFFFFFF;
    // Starting from -1 means any ReadInteger failure, mismatch or overflow alike, ends in the
    // range check and one usage message.
    std::int32_t color = -1;
    try {
        color = ReadInteger(text);
    } catch (const std::exception&) {
    }
    // For example, "16777216" is above kWhite and refused, while " 255 " is accepted because
    // ReadInteger trims blanks.
    if (color < 0 || color > kWhite) {
        throw UsageError("--font-color takes a whole number from 0 to 16777215, not \"" + text +
                         "\"");
    }
    return color;
}

// The long name of a short option, "-o" for "--output-dir"; empty for none.
std::string LongNameOf(char letter) {
    switch (letter) {
        case 'h':
            return "--help";
        case 'V':
            return "--version";
        case 'o':
            return "--output-dir";
        case 's':
            return "--separator";
        case 'm':
            return "--mode";
        default:
            return {};
    }
}

// Every long option, as getopt_long knows them: a unique prefix of one
// stands for it.
constexpr std::array<std::string_view, 16> kLongOptions{
    "--help",      "--version",    "--mode",       "--separator",        "--font-face",
    "--font-size", "--font-color", "--output-dir", "--beside-input",     "--ext",
    "--csv",       "--header",     "--escape",     "--detect-separator", "--encoding",
    "--document",
};

// The long option a typed name stands for: itself, or the one option it is
// a prefix of; an unknown name stays as it is, for the caller to refuse.
std::string FullLongName(const std::string& typed) {
    std::vector<std::string_view> candidates;
    for (const auto option : kLongOptions) {
        if (option == typed) {
            return typed;
        }
        // The size test needs at least one character after "--". For example, "--f" matches the
        // three font options and is ambiguous, while "--font-c" gives --font-color.
        if (typed.size() > 2 && option.starts_with(typed)) {
            candidates.push_back(option);
        }
    }
    if (candidates.size() > 1) {
        std::string message = "option '" + typed + "' is ambiguous; possibilities:";
        for (const auto candidate : candidates) {
            message += " '" + std::string(candidate) + "'";
        }
        throw UsageError(message);
    }
    // A single candidate gives the full name; no candidate leaves typed for ApplyOption to refuse.
    return candidates.empty() ? typed : std::string(candidates.front());
}

bool TakesValue(const std::string& name) {
    for (const auto* flag : {"--help", "--version", "--beside-input", "--csv", "--header",
                             "--escape", "--document", "--detect-separator"}) {
        if (name == flag) {
            return false;
        }
    }
    // Every name not listed, unknown ones included, counts as taking a value.
    return true;
}

InputEncoding ParseEncoding(const std::string& text) {
    if (const auto encoding = EncodingNamed(text)) {
        return *encoding;
    }
    throw UsageError(
        "--encoding takes as-is, utf-8, windows-1252, iso-8859-1, utf-16, utf-16le, utf-16be or "
        "auto, not \"" +
        text + "\"");
}

// name is the long name; typed what the user wrote, for the messages.
void ApplyOption(CommandLine& line, bool& placed, const std::string& name, const std::string& typed,
                 const std::optional<std::string>& inline_, ArgumentCursor& cursor) {
    // Because value is a lambda, only the options that read a value consume the next argument.
    const auto value = [&] { return cursor.valueOf(typed, inline_); };
    // Any second location is refused, including the same one twice, such as two --beside-input.
    const auto place = [&](SaveLocation where) {
        if (placed) {
            throw UsageError("give only one of --output-dir and --beside-input");
        }
        placed = true;
        line.saveLocation = where;
    };
    if (inline_ && !TakesValue(name)) {
        throw UsageError(typed + " takes no value");
    }
    if (name == "--help") {
        line.help = true;
    } else if (name == "--version") {
        line.version = true;
    } else if (name == "--mode") {
        line.mode = ParseMode(value());
    } else if (name == "--separator") {
        line.separator = UnescapeSeparator(value());
    } else if (name == "--font-face") {
        line.font.face = value();
    } else if (name == "--font-size") {
        line.font.size = value();
    } else if (name == "--font-color") {
        line.font.color = ParseColor(value());
    } else if (name == "--output-dir") {
        // place runs before value(), so a second location is reported before a missing folder.
        place(SaveLocation::OutputFolder);
        line.outputFolder = value();
    } else if (name == "--ext") {
        line.extension = value();
        // The size test keeps a lone "." as the extension, while ".csv" becomes "csv".
        if (line.extension.size() > 1 && line.extension.front() == '.') {
            line.extension.erase(0, 1);  // ".csv" as people write it
        }
        if (line.extension.empty()) {
            throw UsageError("--ext needs an extension, or * for every file");
        }
    } else if (name == "--beside-input") {
        place(SaveLocation::BesideInput);
    } else if (name == "--csv") {
        line.extras.quotedFields = true;
    } else if (name == "--header") {
        line.extras.headerRow = true;
    } else if (name == "--escape") {
        line.extras.escapeHtml = true;
    } else if (name == "--document") {
        line.extras.wholeDocument = true;
    } else if (name == "--detect-separator") {
        line.extras.detectSeparator = true;
    } else if (name == "--encoding") {
        line.extras.encoding = ParseEncoding(value());
    } else {
        throw UsageError("unrecognized option '" + typed + "'");
    }
}

// "-o DIR", "-oDIR", "-h": the short options, applied by their long names.
void ApplyShortOption(CommandLine& line, bool& placed, const std::string& arg,
                      ArgumentCursor& cursor) {
    // arg[1] exists because ParseCommandLine sends only arguments of two or more characters here.
    const auto name = LongNameOf(arg[1]);
    if (name.empty()) {
        throw UsageError("invalid option -- '" + arg.substr(1, 1) + "'");
    }
    const auto typed = arg.substr(0, 2);
    std::optional<std::string> attached;
    // Only options that take values accept attached text, so "-hV" is refused instead of meaning
    // both.
    if (arg.size() > 2) {
        if (!TakesValue(name)) {
            throw UsageError("invalid option -- '" + arg.substr(1) + "'");
        }
        attached = arg.substr(2);
    }
    ApplyOption(line, placed, name, typed, attached, cursor);
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
    CommandLine line;
    bool placed = false;
    bool optionsEnded = false;
    ArgumentCursor cursor(args);
    while (!cursor.done()) {
        const std::string& arg = cursor.take();
        // Empty and one-character arguments, such as "-", and everything after "--" are files.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            line.files.push_back(arg);
            continue;
        }
        if (arg[1] != '-') {
            ApplyShortOption(line, placed, arg, cursor);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // The name stops at the first '=', so "--sep==" expands to --separator with the value "=".
        const auto eq = arg.find('=');
        const auto name = arg.substr(0, eq);
        const auto inline_ =
            eq == std::string::npos ? std::nullopt : std::optional<std::string>(arg.substr(eq + 1));
        ApplyOption(line, placed, FullLongName(name), name, inline_, cursor);
    }
    // Help and version skip every later check, so "--help" alone needs neither files nor a
    // location.
    if (line.help || line.version) {
        return line;
    }
    // Options that mean something only to a table.
    if (line.mode == RenderMode::Text) {
        for (const auto& [on, option] :
             {std::pair{line.extras.quotedFields, "--csv"},
              std::pair{line.extras.headerRow, "--header"},
              std::pair{line.extras.detectSeparator, "--detect-separator"}}) {
            if (on) {
                throw UsageError(std::string(option) + " applies to tables, not to --mode text");
            }
        }
    }
    // Only entries equal to kStandardStreams are counted.
    const auto streams = std::count(line.files.begin(), line.files.end(), kStandardStreams);
    if (streams > 1) {
        throw UsageError("- (standard input) can be given only once");
    }
    // Standard input alone writes to standard output and needs no folder.
    if (!placed && !(streams == 1 && line.files.size() == 1)) {
        throw UsageError("say where results go: --output-dir DIR or --beside-input");
    }
    // This check comes after the location check, so running with no arguments reports the missing
    // location first.
    if (line.files.empty()) {
        throw UsageError("no input files given");
    }
    return line;
}

// Only "\t" and "\\" are escapes: "\n" stays as two characters, and a trailing backslash is kept.
std::string UnescapeSeparator(std::string_view typed) {
    std::string separator;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char next = i + 1 < typed.size() ? typed[i + 1] : '\0';
        if (typed[i] == '\\' && (next == 't' || next == '\\')) {
            separator += next == 't' ? '\t' : '\\';
            ++i;
        } else {
            separator += typed[i];
        }
    }
    return separator;
}

// Tells whether arg would consume the next argument as its value, by the same rules as the parse:
// "--out" is true through its prefix, "--ext=x" and "-oDIR" are false, and "-o" is true.
bool TakesSeparateValue(std::string_view arg) {
    if (arg.starts_with("--")) {
        if (arg.find('=') != std::string_view::npos || arg.size() <= 2) {
            return false;
        }
        try {
            return TakesValue(FullLongName(std::string(arg)));
        } catch (const UsageError&) {
            return false;  // ambiguous: the parse says so
        }
    }
    if (arg.size() == 2 && arg.front() == '-') {
        const auto name = LongNameOf(arg[1]);
        return !name.empty() && TakesValue(name);
    }
    return false;
}

}  // namespace tessaline::cli
