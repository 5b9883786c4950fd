#pragma once

#include "app/error_report.h"
#include "app/user_interaction.h"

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
