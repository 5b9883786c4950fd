/*
 * Runs "Add Text File(s)": the open-file dialog's selection is appended row by row, each inside a
 * labelled step of one GuardedRoutine. A path whose attributes cannot be read is reported instead
 * of added. A selection the dialog rejects as too large ends the command with one message.
 */
#include "form/add_files_by_dialog.h"

#include <vector>

#include "base/guarded_routine.h"
#include "platform/file_queries.h"

namespace tessaline {

bool AttributesUnreadable(const std::string& path, platform::FileSystem& fs) {
    return !fs.attributes(path).has_value();
}

std::string BadCharactersMessage(const std::string& path) {
    return path + "\r\rwas not added because it has bad characters in the filename.";
}

std::string TooManyFilesMessage() {
    return "You've selected too many files to add.\r\rPlease try adding via the \"Add All\" "
           "button.";
}

// The steps of "Add Text File(s)", by the labels its error reports show.
enum AddFilesStep : int {
    kChooseFiles = 100,
    kTellTooMany = 102,
    kOfferOne = 108,
    kYield = 112,
    kOfferEach = 114,
};

void AddFilesByDialog::run() {
    GuardedRoutine routine(form_.services.reporter, location::kAddTextFiles);
    const OpenFileRequest request{std::string(kOpenFilesTitle), std::string(kTextFilesFilter),
                                  "*.txt", true, kOpenFilesMaxResult};
    std::vector<std::string> chosen;
    bool tooMany = false;
    routine.step(kChooseFiles, [&] {
        try {
            chosen = form_.services.ui.showOpenFiles(request);
        } catch (const SelectionTooLarge&) {
            tooMany = true;
        }
    });
    if (tooMany) {
        routine.step(kTellTooMany, [&] { form_.tell(TooManyFilesMessage()); });
        return;
    }
    // An empty selection, such as a cancelled dialog, adds nothing.
    if (chosen.empty()) {
        return;
    }
    // A single file is offered without yielding first.
    if (chosen.size() == 1) {
        routine.step(kOfferOne, [&] { offer(chosen.front()); });
        return;
    }
    for (const auto& path : chosen) {
        // With several files the window gets a yield before each offer, under its own step label.
        routine.step(kYield, [&] { form_.yield(); });
        routine.step(kOfferEach, [&] { offer(path); });
    }
}

void AddFilesByDialog::offer(const std::string& path) {
    if (AttributesUnreadable(path, form_.services.fs)) {
        form_.tell(BadCharactersMessage(path));
    } else {
        form_.rows.append(path);
    }
}

}  // namespace tessaline
