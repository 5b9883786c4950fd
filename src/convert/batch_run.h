#pragma once

#include "app/form_context.h"
#include "app/guarded_routine.h"

namespace tessaline {

inline constexpr std::string_view kNoFilesMessage = "No files added.";
inline constexpr std::string_view kMissingFolderMessage =
    "Folder does not exist. Please select another folder.";
inline constexpr std::string_view kDoneMessage = "Done.";

// "Start Converting To HTML": converts every listed file, one HTML file per row.
class BatchRun {
  public:
    explicit BatchRun(FormContext& form) : form_(form) {}

    void start();
    bool running() const { return busy_; }

  private:
    void convertRows();
    void convertRow(GuardedRoutine& routine, std::size_t position, FileList::RowId row,
                    const std::string& separator);
    // The output path for a row under the current save options; empty when
    // neither option is selected.
    std::string outputPathFor(const std::string& input) const;

    FormContext& form_;
    bool busy_ = false;
};

}  // namespace tessaline
