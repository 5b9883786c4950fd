#include "convert/conversion_run.h"

#include "convert/output_path.h"

namespace tessaline {

bool WouldReplaceInput(const std::string& input, const std::string& output,
                       platform::FileSystem& fs) {
    return fs.sameFile(input, output);
}

ConversionRun::ConversionRun(const std::vector<std::string>& inputs, platform::FileSystem& fs)
    : fs_(fs) {
    for (const auto& input : inputs) {
        if (const auto id = fs_.identity(input)) {
            inputs_.emplace(*id, input);
        }
    }
}

ConversionResult ConversionRun::convert(const std::string& input, const ConversionTarget& target,
                                        const WriterServices& services) {
    ConversionResult result;
    result.output = OutputPathFor(input, target.where, target.outputFolder);
    // One look at each file answers the same-file rule and the run's rules.
    const auto inputId = fs_.identity(input);
    const auto before = fs_.identity(result.output);
    if (inputId && before && *inputId == *before) {
        result.outcome = ConversionOutcome::SkippedOwnInput;
        return result;
    }
    if (before) {
        if (const auto other = inputs_.find(*before); other != inputs_.end()) {
            result.outcome = ConversionOutcome::SkippedOtherInput;
            result.replacedInput = other->second;
            return result;
        }
    }
    WriterNotes notes;
    const bool written = ConvertFilesFSOHTM(input, result.output,
                                            Rendering{target.mode, target.separator, target.extras},
                                            services, &notes);
    result.replacedCharacters = notes.replacedCharacters;
    if (!written) {
        return result;
    }
    result.outcome = ConversionOutcome::Converted;
    if (before) {
        if (const auto earlier = results_.find(*before); earlier != results_.end()) {
            if (!(inputId && earlier->second.inputId == inputId)) {
                result.earlierInput = earlier->second.input;
            }
            results_.erase(earlier);
        }
    }
    if (const auto after = fs_.identity(result.output)) {
        results_.insert_or_assign(*after, Written{input, inputId});
    }
    return result;
}

}  // namespace tessaline
