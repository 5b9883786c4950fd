/*
 * Runs a batch of conversions while guarding every input. The constructor looks at each input once
 * and keeps it by identity, by the name's key and by the look. convert() skips any result that
 * would land on an input, hands the rest to the writer with this run as publisher, and tracks
 * which input wrote each output. Finished files collect in the PublishGroup until it is due, until
 * a later conversion touches them, or until finish(). published() then records each file's
 * identity and stamp, so a later result on the same file can name the input it replaced.
 */
#include "convert/conversion_run.h"

#include "convert/output_path.h"
#include "platform/open_files.h"
#include "platform/path_parts.h"

namespace tessaline {

bool WouldReplaceInput(const std::string& input, const std::string& output,
                       platform::FileSystem& fs) {
    // True only when the file system reports both names as one file.
    return fs.sameFile(input, output);
}

ConversionRun::ConversionRun(const std::vector<std::string>& inputs, platform::FileSystem& fs,
                             const std::function<void()>& lookedAtOne)
    : ConversionRun(inputs, {}, fs, lookedAtOne) {}

ConversionRun::ConversionRun(const std::vector<std::string>& inputs,
                             const std::vector<platform::FileLook>& seen, platform::FileSystem& fs,
                             const std::function<void()>& lookedAtOne)
    : fs_(fs), group_(platform::SpareFileHandles()) {
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto& input = inputs[i];
        // A caller's look is used only when it carries an identity; otherwise the input is looked
        // at here.
        const auto look = i < seen.size() && seen[i].id ? seen[i] : fs_.look(input);
        if (look.id) {
            // Only inputs that exist have an identity; with two names for one file, emplace keeps
            // the first name.
            inputs_.emplace(*look.id, input);
        }
        inputLooks_.insert_or_assign(input, look);
        inputNames_.emplace(names_.keyOf(input), input);
        if (lookedAtOne) {
            lookedAtOne();
        }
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
    // Without a reporter no convert() has run yet, so there is nowhere for failures to go.
    if (group_.empty() || reporter_ == nullptr) {
        return;
    }
    group_.publish(
        *reporter_, [this](const std::string& output) { published(output); },
        [this](const std::string& output) {
            // Looked at again right before the name is put in place.
            const auto now = fs_.look(output).id;
            return now && inputs_.contains(*now);
        });
    // Every waiting result has now gone through the group, and published() has recorded those that
    // landed.
    waiting_.clear();
}

void ConversionRun::finish() {
    publishGroup();
    if (reporter_ != nullptr) {
        // settle() needs the reporter, so a run that never converted does nothing here.
        group_.settle(*reporter_);
    }
}

void ConversionRun::take(std::unique_ptr<platform::ReplacementFile> file,
                         const std::string& output) {
    group_.add(PublishGroup::Entry{std::move(file), output, platform::ContainingFolder(output)});
}

void ConversionRun::published(const std::string& output) {
    // Only this run's waiting results are recorded; other published names are ignored.
    const auto it = waiting_.find(output);
    if (it == waiting_.end()) {
        return;
    }
    // The stamp is taken after publishing, so a later convert() can tell whether the file is still
    // this result.
    if (const auto after = fs_.look(output); after.id) {
        auto written = it->second;
        written.stamp = after.stamp;
        results_.insert_or_assign(*after.id, written);
    }
}

ConversionResult ConversionRun::convert(const std::string& input, const ConversionTarget& target,
                                        const WriterServices& services) {
    ConversionResult result;
    result.output = OutputPathFor(input, target.where, target.outputFolder);
    // The reporter is kept so that later group publishing, including in the destructor, reports
    // failures to the same place.
    reporter_ = &services.reporter;
    // What this conversion reads or replaces is looked at as published.
    if (group_.holds(input) || group_.holds(result.output) || group_.due()) {
        publishGroup();
    }
    // One look at each file answers the same-file rule and the run's rules:
    // the input as the run first saw it, the output now.
    const auto known = inputLooks_.find(input);
    const auto inputLook =
        known != inputLooks_.end() && known->second.id ? known->second : fs_.look(input);
    const auto inputId = inputLook.id;
    const auto outputLook = fs_.look(result.output);
    const auto before = outputLook.id;
    const auto stampBefore = outputLook.stamp;
    // Same identity on both sides, for example a link named like the output, means the result
    // would overwrite its own input.
    if (inputId && before && *inputId == *before) {
        result.outcome = ConversionOutcome::SkippedOwnInput;
        return result;
    }
    if (before) {
        // The output exists and is another input of this run, so writing it would destroy data the
        // batch still reads.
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
        // Name keys catch an input given under this name even if it is gone or was replaced during
        // the run.
        const bool own = names_.keyOf(input) == named->first;
        result.outcome =
            own ? ConversionOutcome::SkippedOwnInput : ConversionOutcome::SkippedOtherInput;
        result.replacedInput = own ? std::string() : named->second;
        return result;
    }
    const CheckedFiles checked{inputLook, outputLook};
    WriterServices grouped = services;
    grouped.publisher = this;
    // The writer gets this run as publisher, so its finished file can join the group through
    // take().
    result.report = ConvertFilesFSOHTM(input, result.output,
                                       Rendering{target.mode, target.separator, target.extras},
                                       grouped, &checked);
    // A writer that wrote nothing leaves the outcome as Failed.
    if (!result.report) {
        return result;
    }
    result.outcome = ConversionOutcome::Converted;
    if (before) {
        if (const auto earlier = results_.find(*before); earlier != results_.end()) {
            // An unchanged stamp shows the file is still this run's earlier result; a result from
            // the same input is not reported as replaced.
            const bool stillOurs = earlier->second.stamp == stampBefore;
            if (stillOurs && !(inputId && earlier->second.inputId == inputId)) {
                result.earlierInput = earlier->second.input;
            }
            // The earlier record is dropped either way; the new result takes its place once
            // published.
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
