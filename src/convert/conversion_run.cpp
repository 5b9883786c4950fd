#include "convert/conversion_run.h"

#include "convert/output_path.h"
#include "platform/path_parts.h"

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
        inputNames_.emplace(names_.keyOf(input), input);
    }
}

ConversionRun::~ConversionRun() {
    try {
        finish();
    } catch (...) {
        // Whatever could not be published stays as it was: the earlier results.
    }
}

void ConversionRun::publishGroup() {
    if (group_.empty() || reporter_ == nullptr) {
        return;
    }
    group_.publish(
        *reporter_, [this](const std::string& output) { published(output); },
        [this](const std::string& output) {
            // Looked at again right before the name is put in place.
            const auto now = fs_.identity(output);
            return now && inputs_.contains(*now);
        });
    waiting_.clear();
}

void ConversionRun::finish() {
    publishGroup();
    if (reporter_ != nullptr) {
        group_.settle(*reporter_);
    }
}

void ConversionRun::take(std::unique_ptr<platform::ReplacementFile> file,
                         const std::string& output) {
    group_.add(PublishGroup::Entry{std::move(file), output, platform::ContainingFolder(output)});
}

void ConversionRun::published(const std::string& output) {
    const auto it = waiting_.find(output);
    if (it == waiting_.end()) {
        return;
    }
    if (const auto after = fs_.identity(output)) {
        auto written = it->second;
        written.stamp = fs_.changeStamp(output);
        results_.insert_or_assign(*after, written);
    }
}

ConversionResult ConversionRun::convert(const std::string& input, const ConversionTarget& target,
                                        const WriterServices& services) {
    ConversionResult result;
    result.output = OutputPathFor(input, target.where, target.outputFolder);
    reporter_ = &services.reporter;
    // What this conversion reads or replaces is looked at as published.
    if (group_.holds(input) || group_.holds(result.output) || group_.due()) {
        publishGroup();
    }
    // One look at each file answers the same-file rule and the run's rules.
    const auto inputId = fs_.identity(input);
    const auto before = fs_.identity(result.output);
    // Only looked at when a result of this run may stand there.
    const auto stampBefore = before && results_.contains(*before) ? fs_.changeStamp(result.output)
                                                                  : std::optional<std::int64_t>();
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
    // A name an input was given is never a result's, whatever stands there
    // now: a file saved there during the run is the user's.
    if (const auto named = inputNames_.find(names_.keyOf(result.output));
        named != inputNames_.end()) {
        const bool own = names_.keyOf(input) == named->first;
        result.outcome =
            own ? ConversionOutcome::SkippedOwnInput : ConversionOutcome::SkippedOtherInput;
        result.replacedInput = own ? std::string() : named->second;
        return result;
    }
    WriterNotes notes;
    WriterServices grouped = services;
    grouped.publisher = this;
    const bool written = ConvertFilesFSOHTM(input, result.output,
                                            Rendering{target.mode, target.separator, target.extras},
                                            grouped, &notes);
    result.replacedCharacters = notes.replacedCharacters;
    if (!written) {
        return result;
    }
    result.outcome = ConversionOutcome::Converted;
    if (before) {
        if (const auto earlier = results_.find(*before); earlier != results_.end()) {
            const bool stillOurs = earlier->second.stamp == stampBefore;
            if (stillOurs && !(inputId && earlier->second.inputId == inputId)) {
                result.earlierInput = earlier->second.input;
            }
            results_.erase(earlier);
        }
    }
    waiting_.insert_or_assign(result.output, Written{input, inputId});
    if (group_.due()) {
        publishGroup();
    }
    return result;
}

}  // namespace tessaline
