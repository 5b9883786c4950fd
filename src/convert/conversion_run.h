#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "platform/file_system.h"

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
    // Input bytes not valid in the named encoding, written as U+FFFD.
    std::uint64_t replacedCharacters = 0;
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
class ConversionRun {
  public:
    ConversionRun(const std::vector<std::string>& inputs, platform::FileSystem& fs);

    // Converts input into the HTML file named after it.
    ConversionResult convert(const std::string& input, const ConversionTarget& target,
                             const WriterServices& services);

  private:
    struct Written {
        std::string input;
        std::optional<platform::FileIdentity> inputId;
    };

    platform::FileSystem& fs_;
    std::map<platform::FileIdentity, std::string> inputs_;
    std::map<platform::FileIdentity, Written> results_;
};

}  // namespace tessaline
