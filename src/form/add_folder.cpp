#include "form/add_folder.h"

#include "base/guarded_routine.h"
#include "base/settings_catalogue.h"
#include "filelist/folder_walk.h"
#include "form/progress_pacing.h"
#include "form/prompts.h"

namespace tessaline {

namespace {

// A walked file's row, and a yield when a slice of time has gone by.
void AppendWalkedRow(FormContext& form, WalkSlicing& slicing, std::string row) {
    form.rows.append(std::move(row));
    if (slicing.due(WalkSlicing::Clock::now())) {
        form.services.ui.yieldToEventLoop();
    }
}

// Drops report nothing: a folder that cannot be listed adds no rows.
class SilentReporter final : public ErrorReporter {
  public:
    void report(const ErrorReport&) override {}
};

}  // namespace

void AddFolder::run() {
    GuardedRoutine routine(form_.services.reporter, location::kAddAllFilesInFolder);
    auto& settings = form_.services.settings;
    std::string extension;
    routine.step(100, [&] {
        extension = form_.services.ui
                        .askText(std::string(kExtensionPrompt), form_.state.applicationTitle,
                                 ReadSetting(settings, setting::kWalkExtension))
                        .value_or("");
    });
    if (extension.empty()) {
        return;
    }
    routine.step(102, [&] { WriteSetting(settings, setting::kWalkExtension, extension); });
    std::string folder;
    routine.step(104, [&] {
        folder = form_.services.ui.browseForFolder(
            std::string(kFolderPrompt), ReadSetting(settings, setting::kLastWalkedFolder));
    });
    if (folder.empty()) {
        return;
    }
    routine.step(108, [&] { WriteSetting(settings, setting::kLastWalkedFolder, folder); });
    ++walks_;
    const BusyWork busy(form_);
    routine.step(110, [&] { form_.setPointer(PointerShape::Hourglass); });
    FolderWalk walk(WalkServices{form_.services.fs, form_.services.reporter,
                                 [this] { form_.services.ui.yieldToEventLoop(); }});
    WalkSlicing slicing;
    routine.step(114, [&] {
        walk.walkFiles(
            folder, "*." + extension,
            [this, &slicing](std::string row) { AppendWalkedRow(form_, slicing, std::move(row)); },
            routine, 118);
    });
    --walks_;
    // A walk that ends inside a run or another walk leaves the hourglass to it.
    if (form_.lastBusyWork()) {
        routine.step(142, [&] { form_.setPointer(PointerShape::Default); });
    }
}

void DropOnList(FormContext& form, const std::vector<std::string>& paths) {
    SilentReporter silent;
    GuardedRoutine routine(silent, "");
    for (const auto& path : paths) {
        const auto attrs = form.services.fs.attributes(path);
        if (!attrs || (*attrs & platform::attribute::kDirectory) == 0) {
            form.rows.append(path);
            continue;
        }
        FolderWalk walk(WalkServices{form.services.fs, silent,
                                     [&form] { form.services.ui.yieldToEventLoop(); }});
        WalkSlicing slicing;
        walk.walkFiles(
            path, "*.*",
            [&form, &slicing](std::string row) { AppendWalkedRow(form, slicing, std::move(row)); },
            routine, 0);
    }
}

}  // namespace tessaline
