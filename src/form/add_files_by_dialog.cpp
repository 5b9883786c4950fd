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

void AddFilesByDialog::run() {
    GuardedRoutine routine(form_.services.reporter, location::kAddTextFiles);
    const OpenFileRequest request{std::string(kOpenFilesTitle), std::string(kTextFilesFilter),
                                  "*.txt", true, kOpenFilesMaxResult};
    std::vector<std::string> chosen;
    bool tooMany = false;
    routine.step(100, [&] {
        try {
            chosen = form_.services.ui.showOpenFiles(request);
        } catch (const SelectionTooLarge&) {
            tooMany = true;
        }
    });
    if (tooMany) {
        routine.step(102, [&] { form_.tell(TooManyFilesMessage()); });
        return;
    }
    if (chosen.empty()) {
        return;
    }
    if (chosen.size() == 1) {
        routine.step(108, [&] { offer(chosen.front()); });
        return;
    }
    for (const auto& path : chosen) {
        routine.step(112, [&] { form_.services.ui.yieldToEventLoop(); });
        routine.step(114, [&] { offer(path); });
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
