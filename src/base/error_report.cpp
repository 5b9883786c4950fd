/*
 * Builds the message-box text for a report: the description, prefixed with the subject when there
 * is one, then the location, step number and a screenshot request.
 */
#include "base/error_report.h"

namespace tessaline {

std::string FormatErrorMessage(const ErrorReport& report) {
    std::string text =
        report.subject.empty() ? report.description : report.subject + ": " + report.description;
    text += "\r\n";
    // The location ends with its own blank, so "at line" follows it directly.
    text += report.location;
    text += "at line ";
    text += std::to_string(report.step);
    text += "\r\r";
    text += "Please email screenshot of this message to ";
    text += kSupportAddress;
    return text;
}

}  // namespace tessaline
