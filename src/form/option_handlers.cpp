/*
 * Handles the option controls: clicks and edits update the form's options, write them to the
 * settings store at once and tell the observer, while the start-up assignments change only the
 * options. The mode buttons and the save-location buttons come in pairs, and a click sets and
 * stores both buttons of its pair together. Choosing a colour and browsing for the output folder
 * run as labelled steps of a guarded routine, whose error reports name the step by its label.
 */
#include "form/option_handlers.h"

#include "base/guarded_routine.h"
#include "base/path_helpers.h"
#include "base/value_readers.h"
#include "form/settings_catalogue.h"

namespace tessaline {

// Both buttons are set before either is stored, so the stored pair always has exactly one
// selected.
void OptionHandlers::clickMode(bool text) {
    form_.options.textMode = text;
    form_.options.tableMode = !text;
    storeModes();
}

void OptionHandlers::clickSaveLocation(bool toFolder) {
    form_.options.saveToFolder = toFolder;
    form_.options.saveBesideInput = !toFolder;
    storeSaveLocations();
}

void OptionHandlers::storeModes() {
    auto& settings = form_.services.settings;
    WriteSetting(settings, setting::kTextMode, form_.options.textMode);
    WriteSetting(settings, setting::kTableMode, form_.options.tableMode);
    form_.services.observer.optionsChanged();
}

void OptionHandlers::storeSaveLocations() {
    auto& settings = form_.services.settings;
    WriteSetting(settings, setting::kSaveToFolder, form_.options.saveToFolder);
    WriteSetting(settings, setting::kSaveBesideInput, form_.options.saveBesideInput);
    // The output folder box is enabled only while results go to that folder.
    form_.state.outputFolderEnabled = form_.options.saveToFolder;
    form_.services.observer.optionsChanged();
}

void OptionHandlers::assign(bool& button, bool& partner, bool value) {
    // Selecting a button clears its partner; clearing it leaves the partner be.
    button = value;
    // With value true the partner becomes false; with false it keeps what it had, so reading a
    // stored pair one button at a time never leaves both selected.
    partner = partner && !value;
    form_.services.observer.optionsChanged();
}

void OptionHandlers::assignTextMode(bool value) {
    assign(form_.options.textMode, form_.options.tableMode, value);
}

void OptionHandlers::assignTableMode(bool value) {
    assign(form_.options.tableMode, form_.options.textMode, value);
}

void OptionHandlers::assignSaveToFolder(bool value) {
    assign(form_.options.saveToFolder, form_.options.saveBesideInput, value);
}

void OptionHandlers::assignSaveBesideInput(bool value) {
    assign(form_.options.saveBesideInput, form_.options.saveToFolder, value);
}

void OptionHandlers::changeFontFace(std::string face) {
    // The text is written first because it is moved into the options on the next line.
    WriteSetting(form_.services.settings, setting::kFontFace, face);
    form_.options.setFontFace(std::move(face));
    form_.services.observer.optionsChanged();
}

void OptionHandlers::changeFontSize(std::string size) {
    WriteSetting(form_.services.settings, setting::kFontSize, size);
    form_.options.setFontSize(std::move(size));
    form_.services.observer.optionsChanged();
}

void OptionHandlers::changeSeparator(std::string separator) {
    WriteSetting(form_.services.settings, setting::kSeparator, separator);
    form_.options.separator = std::move(separator);
    form_.services.observer.optionsChanged();
}

void OptionHandlers::changeOutputFolder(std::string folder) {
    WriteSetting(form_.services.settings, setting::kOutputFolder, folder);
    form_.options.outputFolder = std::move(folder);
    form_.services.observer.optionsChanged();
}

void OptionHandlers::setSwatch(std::int32_t color) {
    form_.options.setFontColor(color);
    form_.services.observer.optionsChanged();
}

// The steps of choosing a colour, and of browsing for the output folder, by
// the labels their error reports show.
enum ChangeColorStep : int {
    kReadColor = 100,
    kChooseColor = 102,
    kStoreColor = 104,
    kShowSwatch = 106,
};
enum BrowseOutputFolderStep : int {
    kBrowse = 100,
    kStoreFolder = 104,
    kShowFolder = 106,
};

void OptionHandlers::changeColor() {
    GuardedRoutine routine(form_.services.reporter, location::kChangeColor);
    std::int32_t color = 0;
    // The current colour is read first so that a cancelled dialog has a value to keep.
    routine.step(kReadColor, [&] { color = form_.options.font().color; });
    // A cancelled dialog keeps its colour, which is then stored again.
    routine.step(kChooseColor,
                 [&] { color = form_.services.ui.chooseColor(color).value_or(color); });
    routine.step(kStoreColor,
                 [&] { WriteSetting(form_.services.settings, setting::kFontColor, color); });
    routine.step(kShowSwatch, [&] { setSwatch(color); });
}

void OptionHandlers::browseOutputFolder() {
    GuardedRoutine routine(form_.services.reporter, location::kBrowseOutputFolder);
    std::string chosen;
    routine.step(kBrowse, [&] {
        const auto start = ReadSetting(form_.services.settings, setting::kLastOutputFolder);
        chosen = form_.services.ui.browseForFolder(std::string(kFolderPrompt), start);
    });
    // An empty result, whether the browser returned none or the browse step failed before setting
    // it, leaves both stored folders unchanged.
    if (chosen.empty()) {
        return;
    }
    routine.step(kStoreFolder, [&] {
        // The browse start is remembered as chosen, without the separator added below.
        WriteSetting(form_.services.settings, setting::kLastOutputFolder, chosen);
    });
    routine.step(kShowFolder, [&] {
        const char separator = PathSeparator(NativePathStyle());
        changeOutputFolder(chosen.back() == separator ? chosen : chosen + separator);
    });
}

}  // namespace tessaline
