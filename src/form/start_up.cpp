#include "form/start_up.h"

#include "base/path_helpers.h"
#include "base/settings_catalogue.h"
#include "base/value_readers.h"
#include "filelist/walk_rules.h"
#include "form/application_title.h"
#include "form/home_page.h"
#include "platform/file_queries.h"

namespace tessaline {

std::string StartUp::stored(const Setting& which) const {
    return ReadSetting(form_.services.settings, which);
}

std::string StartUp::programFile(std::string_view relative) const {
    const char separator = PathSeparator(NativePathStyle());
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
        // Only a regular file is opened: a pipe or device there must not block
        // the start, and a folder counts as no skin.
        if (const auto skin = programFile("x/o.cjs"); FileExistsStrict(skin, fs)) {
            form_.services.ui.applySkin(skin);
        }
    });
    routine.step(102, [&] {
        form_.state.caption = std::string(kProductName);
        form_.state.applicationTitle = ApplicationTitleFor(kProductName);
    });
    const auto hand = programFile("HAND-M.CUR");
    bool hasHand = false;
    routine.step(104, [&] { hasHand = FileExistsStrict(hand, fs); });
    if (hasHand) {
        routine.step(106, [&] {
            form_.services.ui.loadPointerPicture(hand);
            form_.state.handCursorFile = hand;
        });
    }
    form_.state.dragCursorFile = programFile("drag.ico");
    routine.step(108, [&] { OpenHomePageAtRandom(form_.services.ui); });
    routine.step(110, [&] {
        if (stored(setting::kSampleSnapshot).empty()) {
            samples_.record();
        }
    });
    routine.step(132, [&] { form_.state.listColumnCaption = std::string(kListColumnCaption); });
    routine.step(134, [&] { form_.state.listColumnWidthTwips = kListColumnWidthTwips; });
    restoreOptions(routine);
    extras_.restore(routine);
    form_.services.observer.optionsChanged();
}

void StartUp::restoreOptions(GuardedRoutine& routine) {
    routine.step(136, [&] {
        options_.assignTextMode(ReadBooleanSetting(form_.services.settings, setting::kTextMode));
    });
    routine.step(138, [&] {
        options_.assignTableMode(ReadBooleanSetting(form_.services.settings, setting::kTableMode));
    });
    routine.step(140, [&] {
        auto fonts = form_.services.ui.screenFonts();
        auto& faces = form_.state.fontFaces;
        faces.insert(faces.end(), fonts.begin(), fonts.end());
    });
    int label = 142;
    for (const auto size : kFontSizes) {
        routine.step(label, [&] { form_.state.fontSizes.emplace_back(size); });
        label += 2;
    }
    routine.step(180, [&] { options_.changeFontFace(stored(setting::kFontFace)); });
    routine.step(182, [&] { options_.changeFontSize(stored(setting::kFontSize)); });
    routine.step(184, [&] {
        options_.setSwatch(ReadIntegerSetting(form_.services.settings, setting::kFontColor));
    });
    routine.step(186, [&] { options_.changeSeparator(stored(setting::kSeparator)); });
    routine.step(188, [&] {
        // The default comes first: without a Desktop the box stays empty.
        const auto desktop = GetDesktopFolder(form_.services.fs);
        options_.changeOutputFolder(
            ReadSetting(form_.services.settings, setting::kOutputFolder, desktop));
    });
    routine.step(190, [&] {
        options_.assignSaveToFolder(
            ReadBooleanSetting(form_.services.settings, setting::kSaveToFolder));
    });
    routine.step(192, [&] {
        options_.assignSaveBesideInput(
            ReadBooleanSetting(form_.services.settings, setting::kSaveBesideInput));
    });
    routine.mark(194);
    const bool enabled = form_.options.saveToFolder;
    routine.step(enabled ? 196 : 198, [&] { form_.state.outputFolderEnabled = enabled; });
}

}  // namespace tessaline
