#include "form/add_folder.h"

#include <optional>

#include "base/guarded_routine.h"
#include "filelist/folder_walk.h"
#include "form/progress_pacing.h"
#include "form/prompts.h"
#include "form/settings_catalogue.h"

namespace tessaline {

namespace {

// The steps of "Add All File(s) In Folder", by the labels its error reports show.
enum : int {
    kAskExtension = 100,
    kStoreExtension = 102,
    kBrowse = 104,
    kStoreFolder = 108,
    kHourglass = 110,
    kWalk = 114,
    kWalkedFolder = kWalkedFolderStep,
    kPointerBack = 142,
};

// A walked file's row, and a yield when a slice of time has gone by.
void AppendWalkedRow(FormContext& form, WalkSlicing& slicing, std::string row) {
    form.rows.append(std::move(row));
    if (slicing.due(WalkSlicing::Clock::now())) {
        form.yield();
    }
}

// A walk started by the user: it yields to the window, and counts the links
// it skipped for leading outside the folder it started from.
WalkServices WindowWalk(FormContext& form, ErrorReporter& reporter, std::size_t& linksSkipped) {
    WalkServices services{form.services.fs, reporter, [&form] { form.yield(); }};
    services.onLinkLeadsOutside = [&linksSkipped](const std::string&, const std::string&) {
        ++linksSkipped;
    };
    return services;
}

// One message for all the links a walk or a drop skipped.
void TellLinksSkipped(FormContext& form, std::size_t linksSkipped) {
    if (linksSkipped > 0) {
        form.services.ui.showMessage(LinksSkippedMessage(linksSkipped), form.state.applicationTitle,
                                     MessageIcon::Exclamation);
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
    routine.step(kAskExtension, [&] {
        extension = form_.services.ui
                        .askText(std::string(kExtensionPrompt), form_.state.applicationTitle,
                                 ReadSetting(settings, setting::kWalkExtension))
                        .value_or("");
    });
    if (extension.empty()) {
        return;
    }
    routine.step(kStoreExtension,
                 [&] { WriteSetting(settings, setting::kWalkExtension, extension); });
    std::string folder;
    routine.step(kBrowse, [&] {
        folder = form_.services.ui.browseForFolder(
            std::string(kFolderPrompt), ReadSetting(settings, setting::kLastWalkedFolder));
    });
    if (folder.empty()) {
        return;
    }
    routine.step(kStoreFolder, [&] { WriteSetting(settings, setting::kLastWalkedFolder, folder); });
    std::optional<WalkUnderWay> walking(std::in_place, form_);
    const BusyWork busy(form_);
    routine.step(kHourglass, [&] { form_.setPointer(PointerShape::Hourglass); });
    std::size_t linksSkipped = 0;
    FolderWalk walk(WindowWalk(form_, form_.services.reporter, linksSkipped));
    WalkSlicing slicing;
    routine.step(kWalk, [&] {
        walk.walkFiles(
            folder, "*." + extension,
            [this, &slicing](std::string row) { AppendWalkedRow(form_, slicing, std::move(row)); },
            routine, kWalkedFolder);
    });
    walking.reset();
    TellLinksSkipped(form_, linksSkipped);
    // A walk that ends inside a run or another walk leaves the hourglass to it.
    if (form_.lastBusyWork()) {
        routine.step(kPointerBack, [&] { form_.setPointer(PointerShape::Default); });
    }
}

void DropOnList(FormContext& form, const std::vector<std::string>& paths) {
    SilentReporter silent;
    GuardedRoutine routine(silent, "");
    std::size_t linksSkipped = 0;
    for (const auto& path : paths) {
        const auto attrs = form.services.fs.attributes(path);
        if (!attrs || (*attrs & platform::attribute::kDirectory) == 0) {
            form.rows.append(path);
            continue;
        }
        const WalkUnderWay walking(form);
        FolderWalk walk(WindowWalk(form, silent, linksSkipped));
        WalkSlicing slicing;
        walk.walkFiles(
            path, "*.*",
            [&form, &slicing](std::string row) { AppendWalkedRow(form, slicing, std::move(row)); },
            routine, 0);
    }
    TellLinksSkipped(form, linksSkipped);
}

}  // namespace tessaline
