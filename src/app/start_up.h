#pragma once

#include <array>
#include <string_view>

#include "app/form_context.h"
#include "app/guarded_routine.h"
#include "convert/option_handlers.h"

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
    StartUp(FormContext& form, OptionHandlers& options) : form_(form), options_(options) {}
    void run();

  private:
    std::string setting(std::string_view key, std::string_view fallback) const;
    void restoreOptions(GuardedRoutine& routine);

    FormContext& form_;
    OptionHandlers& options_;
};

}  // namespace tessaline
