#include "form/main_form.h"

#include "form/application_title.h"

namespace tessaline {

MainForm::MainForm(SettingsStore& settings, UserInteraction& ui, FormObserver& observer,
                   platform::FileSystem& fs, MainFormSetup setup)
    : messageBoxes_(ui),
      // The title start-up gives the message boxes, known before the first read.
      settings_(settings, ui, ApplicationTitleFor(kProductName)),
      context_(FormServices{settings_, ui, setup.reporter ? *setup.reporter : messageBoxes_,
                            observer, fs}),
      options_(context_),
      samples_(context_, setup.programFolder),
      startUp_(context_, options_, samples_, setup.programFolder),
      list_(context_),
      addByDialog_(context_),
      addFolder_(context_),
      batch_(context_) {}

void MainForm::hover(Hover rule) {
    // The hourglass stays over everything while the window is busy.
    if (context_.state.busy() || rule == Hover::Unchanged) {
        return;
    }
    context_.setPointer(rule == Hover::Hand ? PointerShape::Custom : PointerShape::Default);
}

}  // namespace tessaline
