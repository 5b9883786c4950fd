#pragma once

#include "form/add_files_by_dialog.h"
#include "form/add_folder.h"
#include "form/batch_run.h"
#include "form/control_view.h"
#include "form/extra_options.h"
#include "form/form_context.h"
#include "form/list_editing.h"
#include "form/message_box_reporter.h"
#include "form/option_handlers.h"
#include "form/progress_pacing.h"
#include "form/sample_files.h"
#include "form/start_up.h"
#include "form/watched_settings.h"
#include "form/window_layout.h"

namespace tessaline {

// How often a window lets work that yields run its event loop, at most.
inline constexpr std::chrono::milliseconds kWindowYieldEvery{1};

// Where the program's own files are (samples, pictures, skin), and where
// reports go: without a reporter they show as message boxes.
struct MainFormSetup {
    std::string programFolder;
    ErrorReporter* reporter = nullptr;
    // How often work that yields lets the window's event loop run at most:
    // a window asks for about once a millisecond, as no one clicks faster
    // and each turn of its loop costs more than a row of work; a test, for
    // every yield.
    std::chrono::milliseconds yieldEvery{0};
};

// The main window without its widgets: its state and the handler of every
// control. The desktop binds widgets to it; tests drive it directly.
class MainForm {
  public:
    MainForm(SettingsStore& settings, UserInteraction& ui, FormObserver& observer,
             platform::FileSystem& fs = platform::NativeFileSystem(), MainFormSetup setup = {});

    void load() { startUp_.run(); }

    const FormState& state() const { return context_.state; }
    const FileList& rows() const { return context_.rows; }
    FileList& rows() { return context_.rows; }
    const WindowOptions& options() const { return context_.options; }
    // What each control of the layout shows, in the layout's order.
    std::vector<ControlView> controlViews() const;

    OptionHandlers& optionHandlers() { return options_; }
    ListEditing& list() { return list_; }

    // What a control of the layout does: a click, or its new text.
    void perform(ControlAction action, std::string text = {});
    // What an item of the "Options" menu does, and whether it shows its mark.
    void perform(MenuAction action) { extras_.perform(action); }
    bool menuChecked(MenuAction action) const { return extras_.checked(action); }
    bool menuEnabled(MenuAction action) const { return extras_.enabled(action); }

    void addTextFiles() { addByDialog_.run(); }                   // "Add Text File(s)"
    void startConverting() { batch_.start(); }                    // "Start Converting To HTML"
    void clearList() { list_.clearList(); }                       // "Clear List"
    void changeColor() { options_.changeColor(); }                // "Change Color"
    void browseOutputFolder() { options_.browseOutputFolder(); }  // "..."
    void addFolder() { addFolder_.run(); }                        // "Add All File(s) In Folder"
    void loadSamples() { samples_.load(); }                       // "Load Sample/Example Files"
    // Files and folders dropped on the list.
    void drop(const std::vector<std::string>& paths) { DropOnList(context_, paths); }
    // The mouse moved over a control or the window's background, whose hover
    // rule says what becomes of the window's pointer.
    void hover(Hover rule);

    bool converting() const { return batch_.running(); }
    bool walking() const { return context_.walks > 0; }

    // The window is being closed. Closing ends the program at once, a run or
    // walk included; the results a run has finished are published first, and
    // the one being written, still a temporary file, is removed. True when the process must end
    // now, without returning to the event loop that the run is still inside.
    bool closeRequested();

    ProgressPacing& progressPacing() { return progressPacing_; }

  private:
    MessageBoxReporter messageBoxes_;
    WatchedSettings settings_;
    FormContext context_;
    OptionHandlers options_;
    ExtraOptions extras_;
    SampleFiles samples_;
    StartUp startUp_;
    ListEditing list_;
    AddFilesByDialog addByDialog_;
    AddFolder addFolder_;
    BatchRun batch_;
    ProgressPacing progressPacing_;
};

}  // namespace tessaline
