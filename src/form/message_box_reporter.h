#pragma once

#include "base/error_report.h"
#include "form/user_interaction.h"

namespace tessaline {

// Shows each report as the "Application Error" message box.
class MessageBoxReporter final : public ErrorReporter {
  public:
    explicit MessageBoxReporter(UserInteraction& ui) : ui_(ui) {}
    void report(const ErrorReport& report) override;

  private:
    UserInteraction& ui_;
};

}  // namespace tessaline
