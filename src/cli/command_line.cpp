#include "cli/command_line.h"

#include "base/value_readers.h"

namespace tessaline::cli {

namespace {

class ArgumentCursor {
  public:
    explicit ArgumentCursor(std::span<const std::string> args) : args_(args) {}

    bool done() const { return index_ >= args_.size(); }
    const std::string& take() { return args_[index_++]; }

    // The value of an option given as "--name VALUE" or "--name=VALUE".
    std::string valueOf(const std::string& name, const std::optional<std::string>& inline_) {
        if (inline_) {
            return *inline_;
        }
        if (done()) {
            throw UsageError(name + " needs a value");
        }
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
    std::int32_t color = -1;
    try {
        color = ReadInteger(text);
    } catch (const std::exception&) {
    }
    if (color < 0 || color > kWhite) {
        throw UsageError("--font-color takes a whole number from 0 to 16777215, not \"" + text +
                         "\"");
    }
    return color;
}

void ApplyOption(CommandLine& line, bool& placed, const std::string& name,
                 const std::optional<std::string>& inline_, ArgumentCursor& cursor) {
    const auto value = [&] { return cursor.valueOf(name, inline_); };
    const auto place = [&](SaveLocation where) {
        if (placed) {
            throw UsageError("give only one of --output-dir and --beside-input");
        }
        placed = true;
        line.saveLocation = where;
    };
    if (inline_ && (name == "--help" || name == "--beside-input")) {
        throw UsageError(name + " takes no value");
    }
    if (name == "--help") {
        line.help = true;
    } else if (name == "--mode") {
        line.mode = ParseMode(value());
    } else if (name == "--separator") {
        line.separator = value();
    } else if (name == "--font-face") {
        line.font.face = value();
    } else if (name == "--font-size") {
        line.font.size = value();
    } else if (name == "--font-color") {
        line.font.color = ParseColor(value());
    } else if (name == "--output-dir") {
        place(SaveLocation::OutputFolder);
        line.outputFolder = value();
    } else if (name == "--ext") {
        line.extension = value();
        if (line.extension.empty()) {
            throw UsageError("--ext needs an extension, or * for every file");
        }
    } else if (name == "--beside-input") {
        place(SaveLocation::BesideInput);
    } else {
        throw UsageError("unknown option " + name);
    }
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
    CommandLine line;
    bool placed = false;
    bool optionsEnded = false;
    ArgumentCursor cursor(args);
    while (!cursor.done()) {
        const std::string& arg = cursor.take();
        if (optionsEnded || arg.size() < 2 || arg.rfind("--", 0) != 0) {
            if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
                throw UsageError("unknown option " + arg);
            }
            line.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const auto eq = arg.find('=');
        const auto name = arg.substr(0, eq);
        const auto inline_ =
            eq == std::string::npos ? std::nullopt : std::optional<std::string>(arg.substr(eq + 1));
        ApplyOption(line, placed, name, inline_, cursor);
    }
    if (line.help) {
        return line;
    }
    if (!placed) {
        throw UsageError("say where results go: --output-dir DIR or --beside-input");
    }
    if (line.files.empty()) {
        throw UsageError("no input files given");
    }
    return line;
}

}  // namespace tessaline::cli
