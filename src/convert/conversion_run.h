#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "convert/publish_group.h"
#include "platform/file_system.h"
#include "platform/name_key.h"

namespace tessaline {

enum class ConversionOutcome {
    Converted,
    SkippedOwnInput,    // the result would replace the input itself
    SkippedOtherInput,  // the result would replace another input of the run
    Failed,             // reported through the writer's reporter
};

struct ConversionResult {
    ConversionOutcome outcome = ConversionOutcome::Failed;
    std::string output;
    // SkippedOtherInput: the input the result would have replaced.
    std::string replacedInput;
    // What the writer said of it, when it got to write.
    ConversionReport report{};
    // Converted: the other input whose result of this run this one replaced.
    std::string earlierInput;
};

// Where one input's result goes, and how it is rendered.
struct ConversionTarget {
    SaveLocation where = SaveLocation::OutputFolder;
    const std::string& outputFolder;
    RenderMode mode = RenderMode::Table;
    const std::string& separator;
    ConversionExtras extras{};
};

// True when writing output would replace input itself: the same file under
// another name or through a link (both exist with one identity).
bool WouldReplaceInput(const std::string& input, const std::string& output,
                       platform::FileSystem& fs);

// One batch of conversions. It knows every input of the batch (by file
// identity) before its first write, so that no result ever replaces a file
// the batch reads, whatever the order; a result from an earlier batch is
// replaced. Results that land on one file within the batch are told apart:
// the later one remains, and its result says whose it replaced.
//
// Finished results are published in groups (see PublishGroup), so that each
// is durable before its name points at it without a flush per file; a
// result waits at most until the group is full or a second old, until a
// later input or result of the run names it, or until finish().
class ConversionRun final : private ResultPublisher {
  public:
    // lookedAtOne, when given, is called after each input is looked at: a
    // window lets its event loop run while thousands are.
    ConversionRun(const std::vector<std::string>& inputs, platform::FileSystem& fs,
                  const std::function<void()>& lookedAtOne = {});
    // The same with inputs' identities as the caller has just seen them; an
    // input without one is looked at here.
    ConversionRun(const std::vector<std::string>& inputs,
                  const std::vector<platform::FileLook>& seen, platform::FileSystem& fs,
                  const std::function<void()>& lookedAtOne = {});
    // Publishes what is finished; failures go where the last one's went.
    ~ConversionRun() override;
    ConversionRun(const ConversionRun&) = delete;
    ConversionRun& operator=(const ConversionRun&) = delete;

    // Converts input into the HTML file named after it.
    ConversionResult convert(const std::string& input, const ConversionTarget& target,
                             const WriterServices& services);
    // Publishes every finished result now: at the end of a run, and before
    // the process ends in the middle of one.
    void finish();

  private:
    struct Written {
        std::string input;
        std::optional<platform::FileIdentity> inputId;
        // The result's change stamp once published: another file given the
        // same identity later (another program's) is not this run's result.
        std::optional<std::int64_t> stamp{};
    };

    void take(std::unique_ptr<platform::ReplacementFile> file, const std::string& output) override;
    void published(const std::string& output);
    void publishGroup();

    platform::FileSystem& fs_;
    platform::NameKeys names_;
    // Every input by the name it was given, for results whose name is an
    // input's whatever stands there now.
    std::map<std::string, std::string> inputNames_;
    PublishGroup group_;
    ErrorReporter* reporter_ = nullptr;
    // The results waiting in the group, with their inputs.
    std::map<std::string, Written> waiting_;
    std::map<platform::FileIdentity, std::string> inputs_;
    // Each input as the run first saw it, by the name given.
    std::map<std::string, platform::FileLook> inputLooks_;
    std::map<platform::FileIdentity, Written> results_;
};

}  // namespace tessaline
