#include "cli/convert_command.h"

#include "base/error_report.h"
#include "base/path_helpers.h"
#include "cli/command_line.h"
#include "convert/convert_one_file.h"
#include "filelist/folder_walk.h"
#include "platform/file_queries.h"

namespace tessaline::cli {

namespace {

constexpr std::string_view kProgram = "tessaline-convert: ";

// A fixed font for the whole run.
class FixedFont final : public FontSource {
  public:
    explicit FixedFont(FontStyle font) : font_(std::move(font)) {}
    std::uint64_t fontRevision() const override { return 0; }
    FontStyle font() const override { return font_; }

  private:
    FontStyle font_;
};

// Rewrites one terminal line with the latest caption; silent elsewhere.
class TerminalProgress final : public ProgressFeedback {
  public:
    TerminalProgress(std::ostream& err, bool enabled) : err_(err), enabled_(enabled) {}
    ~TerminalProgress() override { clear(); }

    void setCaption(const std::string& caption) override {
        if (enabled_) {
            err_ << "\r\x1b[K" << caption << std::flush;
            shown_ = true;
        }
    }
    void repaint() override {}
    void yieldToEventLoop() override {}
    void clear() {
        if (shown_) {
            err_ << "\r\x1b[K" << std::flush;
            shown_ = false;
        }
    }

  private:
    std::ostream& err_;
    bool enabled_;
    bool shown_ = false;
};

// One line per failure: the file and what went wrong.
class LineReporter final : public ErrorReporter {
  public:
    LineReporter(std::ostream& err, TerminalProgress& progress) : err_(err), progress_(progress) {}
    void setFile(const std::string& file) { file_ = file; }
    bool anyReported() const { return reported_ > 0; }
    void report(const ErrorReport& report) override {
        ++reported_;
        progress_.clear();
        err_ << kProgram << file_ << ": " << report.description << " (step " << report.step
             << ")\n";
    }

  private:
    std::ostream& err_;
    TerminalProgress& progress_;
    std::string file_;
    int reported_ = 0;
};

// The files to convert: each file argument, and the files of each folder
// argument's tree as a dropped folder gives them.
std::vector<std::string> InputFiles(const CommandLine& line, LineReporter& reporter,
                                    platform::FileSystem& fs) {
    std::vector<std::string> files;
    for (const auto& arg : line.files) {
        if (!IsFolder(arg, fs)) {
            files.push_back(arg);
            continue;
        }
        reporter.setFile(arg);
        FolderWalk walk(WalkServices{fs, reporter, [] {}});
        GuardedRoutine routine(reporter, location::kFolderWalk);
        walk.walkFiles(
            arg, "*." + line.extension,
            [&files](std::string row) { files.push_back(std::move(row)); }, routine, 118);
    }
    return files;
}

int ConvertAll(const CommandLine& line, const CommandStreams& streams, platform::FileSystem& fs) {
    if (line.saveLocation == SaveLocation::OutputFolder && !IsFolder(line.outputFolder, fs)) {
        streams.err << kProgram << line.outputFolder << ": " << kMissingFolderMessage << "\n";
        return kExitSomeFailed;
    }
    const FixedFont font(line.font);
    TerminalProgress progress(streams.err, streams.progressLine);
    LineReporter reporter(streams.err, progress);
    const WriterServices services{font, progress, reporter, fs};
    const auto separator = line.mode == RenderMode::Table ? line.separator : std::string();
    const ConversionTarget target{line.saveLocation, line.outputFolder, line.mode, separator};
    bool allConverted = true;
    for (const auto& input : InputFiles(line, reporter, fs)) {
        progress.setCaption("Processing: " + FileNameOfPath(input));
        reporter.setFile(input);
        const auto result = ConvertOneFile(input, target, services);
        if (result.outcome == ConversionOutcome::SkippedOwnInput) {
            progress.clear();
            streams.err << kProgram << input
                        << ": skipped, its output would replace the input file itself\n";
        }
        allConverted = allConverted && result.outcome == ConversionOutcome::Converted;
    }
    return allConverted && !reporter.anyReported() ? kExitAllConverted : kExitSomeFailed;
}

}  // namespace

int RunConvertCommand(std::span<const std::string> args, const CommandStreams& streams,
                      platform::FileSystem& fs) {
    CommandLine line;
    try {
        line = ParseCommandLine(args);
    } catch (const UsageError& e) {
        streams.err << kProgram << e.what() << "\n\n" << kUsage;
        return kExitUsage;
    }
    if (line.help) {
        streams.out << kUsage;
        return kExitAllConverted;
    }
    return ConvertAll(line, streams, fs);
}

}  // namespace tessaline::cli
