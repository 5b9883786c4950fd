/*
 * Converts one input without a batch. The output path comes from the target, and the writer runs
 * only when the output is not the input itself.
 */
#include "convert/convert_one_file.h"

#include "convert/output_path.h"

namespace tessaline {

bool WouldReplaceInput(const std::string& input, const std::string& output,
                       platform::FileSystem& fs) {
    return fs.sameFile(input, output);
}

ConversionResult ConvertOneFile(const std::string& input, const ConversionTarget& target,
                                const WriterServices& services) {
    ConversionResult result;
    result.output = OutputPathFor(input, target.where, target.outputFolder);
    // The check asks the file system, so a link or another name for the input is skipped too.
    if (WouldReplaceInput(input, result.output, services.fs)) {
        result.outcome = ConversionOutcome::SkippedOwnInput;
        return result;
    }
    const bool written =
        ConvertFilesFSOHTM(input, result.output, target.mode, target.separator, services);
    // The writer's boolean alone decides between Converted and Failed.
    result.outcome = written ? ConversionOutcome::Converted : ConversionOutcome::Failed;
    return result;
}

}  // namespace tessaline
