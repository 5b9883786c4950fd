#pragma once

#include "app/form_context.h"
#include "app/message_box_reporter.h"
#include "app/start_up.h"
#include "convert/batch_run.h"
#include "convert/option_handlers.h"
#include "filelist/add_files_by_dialog.h"
#include "filelist/list_editing.h"

namespace tessaline {

// The main window without its widgets: its state and the handler of every
// control. The desktop binds widgets to it; tests drive it directly.
class MainForm {
  public:
    // Reports go to reporter; without one they show as message boxes.
    MainForm(SettingsStore& settings, UserInteraction& ui, FormObserver& observer,
             platform::FileSystem& fs = platform::NativeFileSystem(),
             ErrorReporter* reporter = nullptr);

    void load() { startUp_.run(); }

    const FormState& state() const { return context_.state; }
    const FileList& rows() const { return context_.rows; }
    FileList& rows() { return context_.rows; }
    const ConversionOptions& options() const { return context_.options; }

    OptionHandlers& optionHandlers() { return options_; }
    ListEditing& list() { return list_; }

    void addTextFiles() { addByDialog_.run(); }                   // "Add Text File(s)"
    void startConverting() { batch_.start(); }                    // "Start Converting To HTML"
    void clearList() { list_.clearList(); }                       // "Clear List"
    void changeColor() { options_.changeColor(); }                // "Change Color"
    void browseOutputFolder() { options_.browseOutputFolder(); }  // "..."

    bool converting() const { return batch_.running(); }

  private:
    MessageBoxReporter messageBoxes_;
    FormContext context_;
    OptionHandlers options_;
    StartUp startUp_;
    ListEditing list_;
    AddFilesByDialog addByDialog_;
    BatchRun batch_;
};

}  // namespace tessaline
