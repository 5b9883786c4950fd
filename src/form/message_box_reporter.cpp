/*
 * Shows each error report as an exclamation message box titled kErrorReportTitle.
 */
#include "form/message_box_reporter.h"

namespace tessaline {

void MessageBoxReporter::report(const ErrorReport& report) {
    ui_.showMessage(FormatErrorMessage(report), std::string(kErrorReportTitle),
                    MessageIcon::Exclamation);
}

}  // namespace tessaline
