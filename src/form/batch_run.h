#pragma once

#include <optional>

#include "base/guarded_routine.h"
#include "convert/conversion_run.h"
#include "form/form_context.h"
#include "form/prompts.h"

namespace tessaline {

inline constexpr std::string_view kNoFilesMessage = "No files added.";
inline constexpr std::string_view kDoneMessage = "Done.";

// "Start Converting To HTML": converts every listed file, one HTML file per row.
class BatchRun {
  public:
    explicit BatchRun(FormContext& form) : form_(form) {}

    void start();
    bool running() const { return busy_; }
    // Publishes the results finished so far; for a window closed mid-run.
    void publishFinished() {
        if (current_ != nullptr) {
            current_->finish();
        }
    }

  private:
    void convertRows();
    void convertRow(GuardedRoutine& routine, ConversionRun& run, std::size_t position,
                    FileList::RowId row, const std::string& separator);
    // Where results go under the current save options; nothing when neither
    // option is selected.
    std::optional<SaveLocation> saveLocation() const;

    FormContext& form_;
    bool busy_ = false;
    ConversionRun* current_ = nullptr;
    // The run's files converted with warnings, in the order converted.
    std::vector<FileWarnings> warned_;
};

}  // namespace tessaline
