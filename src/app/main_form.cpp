/*
 * Builds the window's handler objects around one shared context; without a reporter, reports go to
 * the message-box reporter built from ui.
 */
#include "app/main_form.h"

namespace tessaline {

// messageBoxes_ is declared before context_, so it is already constructed when context_ takes a
// reference to it as the fallback reporter.
MainForm::MainForm(SettingsStore& settings, UserInteraction& ui, FormObserver& observer,
                   platform::FileSystem& fs, ErrorReporter* reporter)
    : messageBoxes_(ui),
      context_(FormServices{settings, ui, reporter ? *reporter : messageBoxes_, observer, fs}),
      options_(context_),
      startUp_(context_, options_),
      list_(context_),
      addByDialog_(context_),
      batch_(context_) {}

}  // namespace tessaline
