#pragma once

#include <string>
#include <utility>

#include "base/error_report.h"
#include "base/settings_store.h"
#include "filelist/file_list.h"
#include "form/form_observer.h"
#include "form/form_state.h"
#include "form/progress_pacing.h"
#include "form/user_interaction.h"
#include "form/window_options.h"
#include "platform/file_system.h"

namespace tessaline {

// The services the window's handlers use.
struct FormServices {
    SettingsStore& settings;
    UserInteraction& ui;
    ErrorReporter& reporter;
    FormObserver& observer;
    platform::FileSystem& fs;
};

// Everything the main window shows, and what its handlers reach it through.
struct FormContext {
    FormContext(const FormServices& s, std::chrono::milliseconds yieldEvery)
        : services(s), rows(s.observer), yieldPacing(yieldEvery, true) {}

    FormServices services;
    FormState state;
    FileList rows;
    WindowOptions options;

    // Runs and "Add All File(s) In Folder" walks under way, one possibly
    // inside another's yield: the hourglass stands for all of them and goes
    // only when the last one ends.
    int busyWork = 0;
    // Folder walks under way ("Add All File(s) In Folder", a dropped
    // folder): a run is not started while the list is still growing.
    int walks = 0;
    // How often work that yields lets the window's event loop run.
    IntervalPacing yieldPacing;
    bool lastBusyWork() const { return busyWork <= 1; }

    void setPointer(PointerShape shape) {
        if (state.pointer != shape) {
            state.pointer = shape;
            services.observer.pointerChanged();
        }
    }
    void setProgressValue(int value) {
        state.progressValue = value;
        services.observer.progressChanged();
    }
    void setProgressCaption(std::string caption) {
        state.progressCaption = std::move(caption);
        services.observer.progressChanged();
    }
    // Lets the window's event loop run, at most as often as the window asked:
    // work that yields many thousand times a second would otherwise spend its
    // time in the loop. Other handlers may run inside it.
    void yield() {
        if (yieldPacing.due(IntervalPacing::Clock::now())) {
            services.ui.yieldToEventLoop();
        }
    }
    // A message with an OK button, no icon and the application title.
    void tell(const std::string& text) {
        services.ui.showMessage(text, state.applicationTitle, MessageIcon::None);
    }
};

// Counts one folder walk for as long as it lives.
class WalkUnderWay {
  public:
    explicit WalkUnderWay(FormContext& form) : form_(form) { ++form_.walks; }
    ~WalkUnderWay() { --form_.walks; }
    WalkUnderWay(const WalkUnderWay&) = delete;
    WalkUnderWay& operator=(const WalkUnderWay&) = delete;

  private:
    FormContext& form_;
};

// Counts one run or walk for as long as it lives.
class BusyWork {
  public:
    explicit BusyWork(FormContext& form) : form_(form) { ++form_.busyWork; }
    ~BusyWork() { --form_.busyWork; }
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

  private:
    FormContext& form_;
};

}  // namespace tessaline
