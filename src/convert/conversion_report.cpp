/*
 * Turns a ConversionReport into the warning lines shown for a result that was written despite
 * problems in its data.
 */
#include "convert/conversion_report.h"

namespace tessaline {

std::optional<std::string> ReplacedBytesWarning(const ConversionReport& report) {
    const auto replaced = report.replacedCharacters;
    if (replaced == 0) {
        return std::nullopt;
    }
    // One replacement reads "1 byte sequence …", three read "3 byte sequences …".
    return std::to_string(replaced) + (replaced == 1 ? " byte sequence" : " byte sequences") +
           " not valid in the input encoding written as U+FFFD";
}

std::optional<std::string> UnclosedQuoteWarning(const ConversionReport& report) {
    if (!report.unclosedQuoteLine) {
        return std::nullopt;
    }
    return "line " + std::to_string(*report.unclosedQuoteLine) + ": quoted field never closed";
}

std::vector<std::string> DataWarnings(const ConversionReport& report) {
    std::vector<std::string> warnings;
    // The unclosed quote comes first, so DataWarnings lists it before the replaced bytes when both
    // apply.
    for (auto warning : {UnclosedQuoteWarning(report), ReplacedBytesWarning(report)}) {
        if (warning) {
            warnings.push_back(std::move(*warning));
        }
    }
    return warnings;
}

}  // namespace tessaline
