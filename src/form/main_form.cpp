#include "form/main_form.h"

namespace tessaline {

MainForm::MainForm(SettingsStore& settings, UserInteraction& ui, FormObserver& observer,
                   platform::FileSystem& fs, MainFormSetup setup)
    : messageBoxes_(ui),
      context_(FormServices{settings, ui, setup.reporter ? *setup.reporter : messageBoxes_,
                            observer, fs}),
      options_(context_),
      samples_(context_, setup.programFolder),
      startUp_(context_, options_, samples_, setup.programFolder),
      list_(context_),
      addByDialog_(context_),
      addFolder_(context_),
      batch_(context_) {}

void MainForm::hoverPushButton() {
    if (!context_.state.busy()) {
        context_.setPointer(pointer::kCustom);
    }
}

void MainForm::hoverPlainArea() {
    if (!context_.state.busy()) {
        context_.setPointer(pointer::kDefault);
    }
}

}  // namespace tessaline
