/*
 * Runs the main window's load sequence as numbered guarded steps: skin, captions, cursors, home
 * page, snapshot, list column, then every option read back from the settings store into the option
 * handlers. A failing step is reported under its label and the following steps still run. Options
 * are restored only after the window state is set, and observers hear optionsChanged once, at the
 * end.
 */
#include "app/start_up.h"

#include "app/application_title.h"
#include "app/home_page.h"
#include "app/path_helpers.h"
#include "app/settings_catalogue.h"
#include "app/value_readers.h"

namespace tessaline {

std::string StartUp::setting(std::string_view key, std::string_view fallback) const {
    return form_.services.settings.read(key, fallback);
}

// Joins the program folder and a relative path written with '/', swapping each '/' for the native
// separator, e.g. "a/b" becomes folder + "\a\b" on Windows.
std::string StartUp::programFile(std::string_view relative) const {
    const char separator = PathSeparator(platform::NativePathStyle());
    std::string path = programFolder_ + separator;
    for (const char c : relative) {
        path += c == '/' ? separator : c;
    }
    return path;
}

void StartUp::run() {
    GuardedRoutine routine(form_.services.reporter, location::kFormLoad);
    auto& fs = form_.services.fs;
    routine.step(100, [&] {
        if (const auto skin = programFile("x/o.cjs"); fs.pathExists(skin)) {
            form_.services.ui.applySkin(skin);
        }
    });
    routine.step(102, [&] {
        form_.state.caption = std::string(kProductName);
        form_.state.applicationTitle = ApplicationTitleFor(kProductName);
    });
    const auto hand = programFile("HAND-M.CUR");
    bool hasHand = false;
    // hasHand stays false if the existence check throws, so a failed check skips step 106 instead
    // of setting a cursor file.
    routine.step(104, [&] { hasHand = PathExists(hand, fs); });
    if (hasHand) {
        routine.step(106, [&] { form_.state.handCursorFile = hand; });
    }
    // Runs outside any step, so a throw here leaves run() unreported and skips everything after
    // it.
    form_.state.dragCursorFile = programFile("drag.ico");
    routine.step(108, [&] { OpenHomePageAtRandom(form_.services.ui); });
    routine.step(110, [&] {
        // Records only when the stored snapshot is empty or was never written.
        if (setting(key::kSnapshot, "").empty()) {
            samples_.record();
        }
    });
    routine.step(132, [&] { form_.state.listColumnCaption = std::string(kListColumnCaption); });
    routine.step(134, [&] { form_.state.listColumnWidthTwips = kListColumnWidthTwips; });
    restoreOptions(routine);
    // Sent even when some steps failed, so observers see whatever state was restored.
    form_.services.observer.optionsChanged();
}

void StartUp::restoreOptions(GuardedRoutine& routine) {
    // Text mode is assigned before table mode; stored text that does not read as a boolean fails
    // only that one step.
    routine.step(136, [&] { options_.assignTextMode(ReadBoolean(setting(key::kOption1, "0"))); });
    routine.step(138, [&] { options_.assignTableMode(ReadBoolean(setting(key::kOption2, "1"))); });
    routine.step(140, [&] {
        // Screen fonts are appended after any faces already listed.
        auto fonts = form_.services.ui.screenFonts();
        auto& faces = form_.state.fontFaces;
        faces.insert(faces.end(), fonts.begin(), fonts.end());
    });
    // Labels advance by two per size: 19 sizes run from 142 to 142 + 18 * 2 = 178, just below the
    // next step's 180.
    int label = 142;
    for (const auto size : kFontSizes) {
        routine.step(label, [&] { form_.state.fontSizes.emplace_back(size); });
        label += 2;
    }
    routine.step(180, [&] { options_.changeFontFace(setting(key::kFontStyle, "Arial")); });
    routine.step(182, [&] { options_.changeFontSize(setting(key::kFontSize, "3")); });
    routine.step(184, [&] { options_.setSwatch(ReadInteger(setting(key::kFontColor, "0"))); });
    routine.step(186, [&] { options_.changeSeparator(setting(key::kSeparator, ",")); });
    routine.step(188, [&] {
        // The default comes first: without a Desktop the box stays empty.
        const auto fallback = SettingDefault(key::kOutputFolder, form_.services.fs);
        options_.changeOutputFolder(setting(key::kOutputFolder, fallback));
    });
    routine.step(190,
                 [&] { options_.assignSaveToFolder(ReadBoolean(setting(key::kOption3, "1"))); });
    routine.step(192,
                 [&] { options_.assignSaveBesideInput(ReadBoolean(setting(key::kOption4, "0"))); });
    routine.mark(194);
    const bool enabled = form_.options.saveToFolder;
    // The label records which branch ran, 196 when saving to the chosen folder and 198 otherwise;
    // the folder box is enabled only in the first case.
    routine.step(enabled ? 196 : 198, [&] { form_.state.outputFolderEnabled = enabled; });
}

}  // namespace tessaline
