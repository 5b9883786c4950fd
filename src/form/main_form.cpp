/*
 * Assembles the main window's handlers around one FormContext and routes every control action,
 * menu action, drop and hover to the handler that owns it. Members are built in declaration order,
 * so the settings watcher and the message-box reporter exist before the context takes references
 * to them. Every handler shares that context, and through it the rows, options, state and
 * services. A window gets each control's appearance from controlViews and feeds changes back
 * through perform, which ignores text equal to what the form already holds.
 */
#include "form/main_form.h"

#include "form/application_title.h"
#include "platform/temporary_files.h"

namespace tessaline {

// The reporter from setup is used when one is given; otherwise errors are shown in message boxes.
MainForm::MainForm(SettingsStore& settings, UserInteraction& ui, FormObserver& observer,
                   platform::FileSystem& fs, MainFormSetup setup)
    : messageBoxes_(ui),
      // The title start-up gives the message boxes, known before the first read.
      settings_(settings, ui, ApplicationTitleFor(kProductName)),
      context_(FormServices{settings_, ui, setup.reporter ? *setup.reporter : messageBoxes_,
                            observer, fs},
               setup.yieldEvery),
      options_(context_),
      extras_(context_),
      samples_(context_, setup.programFolder),
      startUp_(context_, options_, extras_, samples_, setup.programFolder),
      list_(context_),
      addByDialog_(context_),
      addFolder_(context_),
      batch_(context_) {}

// Hover::Hand selects the custom hand picture; every other changing rule selects the default
// pointer.
void MainForm::hover(Hover rule) {
    // The hourglass stays over everything while the window is busy.
    if (context_.state.busy() || rule == Hover::Unchanged) {
        return;
    }
    context_.setPointer(rule == Hover::Hand ? PointerShape::Custom : PointerShape::Default);
}

std::vector<ControlView> MainForm::controlViews() const {
    std::vector<ControlView> views;
    // Builds one view per placement, in the layout's order.
    views.reserve(kWindowLayout.size());
    for (const auto& placement : kWindowLayout) {
        views.push_back(ViewOf(placement.id, context_.state, context_.options));
    }
    return views;
}

// For example, a separator box redrawn with ";" while options.separator is ";" is dropped here.
void MainForm::perform(ControlAction action, std::string text) {
    // A window drawing the form's own text hands it back: nothing changes.
    if (CurrentTextOf(action, context_.options) == text) {
        return;
    }
    switch (action) {
        case ControlAction::None:
            return;
        case ControlAction::AddTextFiles:
            return addTextFiles();
        case ControlAction::AddFolder:
            return addFolder();
        case ControlAction::LoadSamples:
            return loadSamples();
        case ControlAction::StartConverting:
            return startConverting();
        case ControlAction::ClearList:
            return clearList();
        case ControlAction::ChangeColor:
            return changeColor();
        case ControlAction::BrowseOutputFolder:
            return browseOutputFolder();
        case ControlAction::ChooseTextMode:
        case ControlAction::ChooseTableMode:
            // The flag is true for the text mode and false for the table mode; the same pattern
            // follows for the save location.
            return options_.clickMode(action == ControlAction::ChooseTextMode);
        case ControlAction::ChooseSaveToFolder:
        case ControlAction::ChooseSaveBesideInput:
            return options_.clickSaveLocation(action == ControlAction::ChooseSaveToFolder);
        case ControlAction::ChangeSeparator:
            return options_.changeSeparator(std::move(text));
        case ControlAction::ChangeOutputFolder:
            return options_.changeOutputFolder(std::move(text));
        case ControlAction::ChangeFontFace:
            return options_.changeFontFace(std::move(text));
        case ControlAction::ChangeFontSize:
            return options_.changeFontSize(std::move(text));
    }
}

// When nothing is running the close goes ahead normally, and false means the caller need not end
// the process.
bool MainForm::closeRequested() {
    if (!converting() && !walking()) {
        return false;
    }
    // Results finished so far are kept; only the one being written goes.
    batch_.publishFinished();
    // Removes the registered temporary files, including the partly written result.
    platform::RemoveRegisteredTemporaries();
    return true;
}

}  // namespace tessaline
