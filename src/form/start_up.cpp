/*
 * Loads the main window: each setup action runs as a labelled step of one guarded routine, so an
 * error report names the step. Program files such as the skin and cursors are looked up beside the
 * program, the sample list is recorded when none was stored, and the stored options are restored
 * through the option handlers, whose change handlers write the values back and notify the
 * observer. The output folder box's enabled state is set last from the restored save location, and
 * one more notification follows all of it.
 */
#include "form/start_up.h"

#include "base/path_helpers.h"
#include "base/value_readers.h"
#include "filelist/walk_rules.h"
#include "form/application_title.h"
#include "form/home_page.h"
#include "form/settings_catalogue.h"
#include "platform/file_queries.h"

namespace tessaline {

std::string StartUp::stored(const Setting<std::string_view>& which) const {
    return ReadSetting(form_.services.settings, which);
}

std::string StartUp::programFile(std::string_view relative) const {
    const char separator = PathSeparator(NativePathStyle());
    std::string path = programFolder_ + separator;
    for (const char c : relative) {
        // Relative names use '/', turned into the native separator: with a backslash separator,
        // a/b.ico becomes the program folder, a backslash, a, a backslash, b.ico.
        path += c == '/' ? separator : c;
    }
    return path;
}

// The steps of the window's loading, by the labels its error reports show.
enum StartUpStep : int {
    kApplySkin = 100,
    kSetCaption = 102,
    kLookForHand = 104,
    kLoadHand = 106,
    kHomePage = 108,
    kRecordSamples = 110,
    kColumnCaption = 132,
    kColumnWidth = 134,
    kRestoreTextMode = 136,
    kRestoreTableMode = 138,
    kListFonts = 140,
    kFirstFontSize = 142,  // one step a size, two apart
    kRestoreFontFace = 180,
    kRestoreFontSize = 182,
    kRestoreColor = 184,
    kRestoreSeparator = 186,
    kRestoreOutputFolder = 188,
    kRestoreSaveToFolder = 190,
    kRestoreSaveBesideInput = 192,
    kEnableOutputFolder = 194,
    kOutputFolderOn = 196,
    kOutputFolderOff = 198,
};

void StartUp::run() {
    GuardedRoutine routine(form_.services.reporter, location::kFormLoad);
    auto& fs = form_.services.fs;
    routine.step(kApplySkin, [&] {
        // Only a regular file is opened: a pipe or device there must not block
        // the start, and a folder counts as no skin.
        if (const auto skin = programFile("x/o.cjs"); FileExistsStrict(skin, fs)) {
            form_.services.ui.applySkin(skin);
        }
    });
    routine.step(kSetCaption, [&] {
        form_.state.caption = std::string(kProductName);
        form_.state.applicationTitle = ApplicationTitleFor(kProductName);
    });
    const auto hand = programFile("HAND-M.CUR");
    bool hasHand = false;
    routine.step(kLookForHand, [&] { hasHand = FileExistsStrict(hand, fs); });
    // The cursor is loaded, and its path kept, only when the step above found a regular file
    // there.
    if (hasHand) {
        routine.step(kLoadHand, [&] {
            form_.services.ui.loadPointerPicture(hand);
            form_.state.handCursorFile = hand;
        });
    }
    // The drag icon's path is kept whether or not that file exists.
    form_.state.dragCursorFile = programFile("drag.ico");
    routine.step(kHomePage, [&] { OpenHomePageAtRandom(form_.services.ui); });
    routine.step(kRecordSamples, [&] {
        // An absent key reads as empty at start-up, so a first start records the samples present
        // now.
        if (ReadSettingAtStartUp(form_.services.settings, setting::kSampleSnapshot).empty()) {
            samples_.record();
        }
    });
    routine.step(kColumnCaption,
                 [&] { form_.state.listColumnCaption = std::string(kListColumnCaption); });
    routine.step(kColumnWidth, [&] { form_.state.listColumnWidthTwips = kListColumnWidthTwips; });
    restoreOptions(routine);
    extras_.restore(routine);
    // One notification after everything is restored, besides those each change handler sent.
    form_.services.observer.optionsChanged();
}

void StartUp::restoreOptions(GuardedRoutine& routine) {
    // Text mode is assigned before table mode: a stored pair true, true ends with table selected
    // and text cleared, and false, false selects neither.
    routine.step(kRestoreTextMode, [&] {
        options_.assignTextMode(ReadSetting(form_.services.settings, setting::kTextMode));
    });
    routine.step(kRestoreTableMode, [&] {
        options_.assignTableMode(ReadSetting(form_.services.settings, setting::kTableMode));
    });
    routine.step(kListFonts, [&] {
        auto fonts = form_.services.ui.screenFonts();
        auto& faces = form_.state.fontFaces;
        faces.insert(faces.end(), fonts.begin(), fonts.end());
    });
    // Each size gets its own label, two apart: the first size is 142, the third 146.
    int label = kFirstFontSize;
    for (const auto size : kFontSizes) {
        routine.step(label, [&] { form_.state.fontSizes.emplace_back(size); });
        label += 2;
    }
    // Restoring through the change handlers writes each value just read back to the store.
    routine.step(kRestoreFontFace, [&] { options_.changeFontFace(stored(setting::kFontFace)); });
    routine.step(kRestoreFontSize, [&] { options_.changeFontSize(stored(setting::kFontSize)); });
    routine.step(kRestoreColor, [&] {
        options_.setSwatch(ReadSetting(form_.services.settings, setting::kFontColor));
    });
    routine.step(kRestoreSeparator, [&] { options_.changeSeparator(stored(setting::kSeparator)); });
    routine.step(kRestoreOutputFolder, [&] {
        // The default comes first: without a Desktop the box stays empty.
        const auto desktop = GetDesktopFolder(form_.services.fs);
        options_.changeOutputFolder(
            ReadSetting(form_.services.settings, setting::kOutputFolder, desktop));
    });
    routine.step(kRestoreSaveToFolder, [&] {
        options_.assignSaveToFolder(ReadSetting(form_.services.settings, setting::kSaveToFolder));
    });
    routine.step(kRestoreSaveBesideInput, [&] {
        options_.assignSaveBesideInput(
            ReadSetting(form_.services.settings, setting::kSaveBesideInput));
    });
    routine.mark(kEnableOutputFolder);
    // Assigning the save buttons leaves the output folder box as it was, so its enabled state is
    // set here; the step's label shows which way it went.
    const bool enabled = form_.options.saveToFolder;
    routine.step(enabled ? kOutputFolderOn : kOutputFolderOff,
                 [&] { form_.state.outputFolderEnabled = enabled; });
}

}  // namespace tessaline
