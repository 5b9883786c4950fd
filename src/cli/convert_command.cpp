#include "cli/convert_command.h"

#include <cerrno>
#include <map>
#include <system_error>

#include "base/path_helpers.h"
#include "cli/command_line.h"
#include "cli/diagnostics.h"
#include "convert/conversion_run.h"
#include "filelist/folder_walk.h"
#include "platform/file_queries.h"
#include "platform/full_path.h"
#include "platform/standard_streams.h"

namespace tessaline::cli {

namespace {

constexpr std::string_view kProgram = "tessaline-convert: ";
constexpr std::string_view kVersionText =
    "tessaline-convert " TESSALINE_VERSION
    "\n"
    "Copyright (c) The Tessaline authors. MIT License: <https://opensource.org/licenses/MIT>\n";

// A fixed font for the whole run.
class FixedFont final : public FontSource {
  public:
    explicit FixedFont(FontStyle font) : font_(std::move(font)) {}
    std::uint64_t fontRevision() const override { return 0; }
    FontStyle font() const override { return font_; }

  private:
    FontStyle font_;
};

// The files of one folder argument's tree, as a dropped folder gives them;
// every folder left out is a failure, an empty tree a notice.
void AddFolderFiles(const std::string& folder, const CommandLine& line, Diagnostics& diagnostics,
                    platform::FileSystem& fs, std::vector<std::string>& files) {
    diagnostics.setFile(folder);
    const auto before = files.size();
    FolderWalk walk(WalkServices{
        fs, diagnostics, [] {},
        [&diagnostics](const std::string& left, const std::string& why) {
            // A folder left out ends with its separator.
            const bool isFolder = !left.empty() && (left.back() == '/' || left.back() == '\\');
            diagnostics.fail(left, isFolder ? why + ", not walked" : why + ", not converted");
        },
        [&diagnostics](const std::string& link, const std::string& why) {
            diagnostics.note(link, why);
        },
        [&diagnostics](const std::string& link, const std::string& given) {
            diagnostics.note(link, "link leads outside " + given + ", skipped");
        }});
    GuardedRoutine routine(diagnostics, location::kFolderWalk);
    walk.walkFiles(
        folder, "*." + line.extension,
        [&files](std::string row) { files.push_back(std::move(row)); }, routine, kWalkedFolderStep);
    if (files.size() == before) {
        diagnostics.note(folder, "no file named *." + line.extension + " in this folder tree");
    }
}

// The files to convert: each file argument, and the files of each folder
// argument's tree.
// A file argument's look gives the run its identity, so that it is not
// looked at twice; a walked file's is left to the run.
struct InputList {
    std::vector<std::string> files;
    std::vector<platform::FileLook> seen;
};

InputList InputFiles(const CommandLine& line, Diagnostics& diagnostics, platform::FileSystem& fs) {
    InputList inputs;
    for (const auto& arg : line.files) {
        const auto look = arg != kStandardStreams ? fs.look(arg) : platform::FileLook{};
        if (look.folder) {
            AddFolderFiles(arg, line, diagnostics, fs, inputs.files);
            inputs.seen.resize(inputs.files.size());
        } else {
            inputs.files.push_back(arg);
            inputs.seen.push_back(look);
        }
    }
    return inputs;
}

// What the data of a written result held: bytes not valid in the encoding
// are noted, a quoted field never closed fails the input.
void TellDataWarnings(const std::string& input, const ConversionReport& report,
                      Diagnostics& diagnostics) {
    if (const auto unclosed = UnclosedQuoteWarning(report)) {
        diagnostics.fail(input, *unclosed);
    }
    if (const auto replaced = ReplacedBytesWarning(report)) {
        diagnostics.note(input, *replaced);
    }
}

// Standard input to standard output: no file is made.
void ConvertStandardStreams(const ConversionTarget& target, const WriterServices& services,
                            Diagnostics& diagnostics) {
    const auto input = platform::OpenStandardInput();
    const auto output = platform::OpenStandardOutput();
    const std::string name(kStandardStreams);
    if (const auto report =
            ConvertStream(*input, *output, name,
                          Rendering{target.mode, target.separator, target.extras}, services)) {
        TellDataWarnings(name, report, diagnostics);
    }
}

// Says what became of one input besides a plain conversion.
void Tell(const std::string& input, const ConversionResult& result, Diagnostics& diagnostics) {
    switch (result.outcome) {
        case ConversionOutcome::SkippedOwnInput:
            diagnostics.fail(input, "skipped, its output would replace the input file itself");
            break;
        case ConversionOutcome::SkippedOtherInput:
            diagnostics.fail(input, "skipped, its output " + result.output + " would replace " +
                                        result.replacedInput + ", an input of this run");
            break;
        case ConversionOutcome::Converted:
            TellDataWarnings(input, result.report, diagnostics);
            if (!result.earlierInput.empty()) {
                diagnostics.note(input, "its output " + result.output +
                                            " replaces the one made from " + result.earlierInput +
                                            " in this run");
            }
            break;
        case ConversionOutcome::Failed:
            break;  // the writer reported it
    }
}

int ConvertAll(const CommandLine& line, const CommandStreams& streams, platform::FileSystem& fs,
               const std::map<std::string, std::string>& typed) {
    TerminalProgress progress(streams.err, streams.progressLine);
    Diagnostics diagnostics(streams.err, progress);
    diagnostics.nameAsTyped(typed);
    const bool onlyStreams = line.files.size() == 1 && line.files.front() == kStandardStreams;
    if (!onlyStreams && line.saveLocation == SaveLocation::OutputFolder &&
        !IsFolder(line.outputFolder, fs)) {
        diagnostics.fail(line.outputFolder, "output folder does not exist");
        return kExitSomeFailed;
    }
    const FixedFont font(line.font);
    const WriterServices services{font, progress, diagnostics, fs};
    const auto separator = line.mode == RenderMode::Table ? line.separator : std::string();
    const ConversionTarget target{line.saveLocation, line.outputFolder, line.mode, separator,
                                  line.extras};
    const auto [inputs, seen] = InputFiles(line, diagnostics, fs);
    ConversionRun run(inputs, seen, fs);
    for (const auto& input : inputs) {
        progress.setCaption("Processing: " + FileNameOfPath(input));
        diagnostics.setFile(input);
        if (input == kStandardStreams) {
            ConvertStandardStreams(target, services, diagnostics);
        } else {
            Tell(input, run.convert(input, target, services), diagnostics);
        }
    }
    run.finish();
    return diagnostics.anyFailed() ? kExitSomeFailed : kExitAllConverted;
}

// Every path as the platform completes it, before the engine sees it: the
// engine's path rules take full paths only.
// The operands made full paths; the answer holds each as it was typed, by
// its full path.
std::map<std::string, std::string> CompletePaths(CommandLine& line) {
    platform::PathCompleter paths;
    std::map<std::string, std::string> typed;
    const auto complete = [&](std::string& name) {
        auto full = paths.complete(name);
        typed.emplace(full, name);
        name = std::move(full);
    };
    if (!line.outputFolder.empty()) {
        complete(line.outputFolder);
    }
    for (auto& file : line.files) {
        if (file != kStandardStreams) {
            complete(file);
        }
    }
    return typed;
}

}  // namespace

// What was written to standard output reached it: a full disk or a closed
// stream is a write error, as coreutils reports it.
int Written(const CommandStreams& streams, std::string_view text) {
    errno = 0;
    streams.out << text;
    streams.out.flush();
    if (streams.out) {
        return kExitAllConverted;
    }
    const int error = errno;
    streams.err << kProgram << "write error"
                << (error != 0 ? ": " + std::generic_category().message(error) : std::string())
                << "\n";
    return kExitSomeFailed;
}

int RunConvertCommand(std::span<const std::string> args, const CommandStreams& streams,
                      platform::FileSystem& fs) {
    CommandLine line;
    try {
        line = ParseCommandLine(args);
    } catch (const UsageError& e) {
        streams.err << kProgram << Printable(e.what())
                    << "\nTry 'tessaline-convert --help' for more information.\n";
        return kExitUsage;
    }
    if (line.help || line.version) {
        return Written(streams, line.help ? kUsage : kVersionText);
    }
    const auto typed = CompletePaths(line);
    return ConvertAll(line, streams, fs, typed);
}

}  // namespace tessaline::cli
