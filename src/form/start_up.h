#pragma once

#include <array>
#include <string_view>

#include "base/guarded_routine.h"
#include "form/extra_options.h"
#include "form/form_context.h"
#include "form/option_handlers.h"
#include "form/sample_files.h"
#include "form/settings_catalogue.h"

namespace tessaline {

// The 19 entries of the font-size box, in order.
inline constexpr std::array<std::string_view, 19> kFontSizes = {
    "+1", "+2", "+3", "+4", "+5", "+6", "-1", "-2", "-3", "-4",
    "-5", "-6", "1",  "2",  "3",  "4",  "5",  "6",  "7"};

// The main window's load handler: sets up the window and restores every
// option from the settings store. A failing step is reported and the rest
// still runs.
class StartUp {
  public:
    StartUp(FormContext& form, OptionHandlers& options, ExtraOptions& extras, SampleFiles& samples,
            std::string programFolder)
        : form_(form),
          options_(options),
          extras_(extras),
          samples_(samples),
          programFolder_(std::move(programFolder)) {}
    void run();

  private:
    std::string stored(const Setting<std::string_view>& which) const;
    void restoreOptions(GuardedRoutine& routine);

    // A file of the program's folder, given with a "/"-separated relative path.
    std::string programFile(std::string_view relative) const;

    FormContext& form_;
    OptionHandlers& options_;
    ExtraOptions& extras_;
    SampleFiles& samples_;
    std::string programFolder_;
};

}  // namespace tessaline
