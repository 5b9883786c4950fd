#include "form/batch_run.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/guarded_routine.h"
#include "base/path_helpers.h"
#include "convert/conversion_run.h"
#include "form/progress_pacing.h"
#include "form/prompts.h"
#include "platform/file_queries.h"

namespace tessaline {

namespace {

// The steps of "Start Converting To HTML", by the labels its error reports show.
enum : int {
    kReadSeparator = 104,
    kCheckOutputFolder = 108,
    kTakeRows = 112,
    kHourglass = 114,
    kShowShare = 116,
    kShowCaption = 120,
    kYield = 122,
    kConvertTable = 134,
    kConvertText = 138,
    kPointerBack = 142,
    kProgressBack = 144,
    kCaptionBack = 146,
    kTellDone = 148,
    kTellMissingFolder = 150,
    kTellNoFiles = 152,
    kTellWarnings = 154,
};

// The writer's caption and yield go to the progress bar and the event loop.
class FormProgress final : public ProgressFeedback {
  public:
    explicit FormProgress(FormContext& form) : form_(form) {}
    void setCaption(const std::string& caption) override { form_.setProgressCaption(caption); }
    void repaint() override {
        if (pacing_.due(RepaintPacing::Clock::now())) {
            form_.services.observer.repaint();
        }
    }
    void yieldToEventLoop() override { form_.yield(); }

  private:
    FormContext& form_;
    RepaintPacing pacing_;
};

// Why a row was skipped; empty when it was not.
std::string SkippedMessage(const std::string& input, const ConversionResult& result) {
    switch (result.outcome) {
        case ConversionOutcome::SkippedOwnInput:
            return input + "\r\rwas skipped because its HTML file would replace the file itself.";
        case ConversionOutcome::SkippedOtherInput:
            return input + "\r\rwas skipped because its HTML file would replace\r\r" +
                   result.replacedInput + "\r\rwhich is on the list too.";
        default:
            return {};
    }
}

}  // namespace

void BatchRun::start() {
    // A run takes the whole list: not while a walk is still adding to it.
    if (busy_ || form_.walks > 0) {
        return;
    }
    busy_ = true;
    // Cleared on every way out, a failure included.
    struct ClearBusy {
        bool& flag;
        ~ClearBusy() { flag = false; }
    } clearBusy{busy_};
    convertRows();
}

void BatchRun::convertRows() {
    const BusyWork busy(form_);
    GuardedRoutine routine(form_.services.reporter, location::kStartConverting);
    std::string separator;
    routine.step(kReadSeparator, [&] { separator = form_.options.separator; });
    if (form_.rows.count() == 0) {
        routine.step(kTellNoFiles, [&] { form_.tell(std::string(kNoFilesMessage)); });
        return;
    }
    routine.mark(kCheckOutputFolder);
    if (!form_.options.saveBesideInput &&
        !IsFolder(form_.options.outputFolder, form_.services.fs)) {
        routine.step(kTellMissingFolder, [&] { form_.tell(std::string(kMissingFolderMessage)); });
        return;
    }
    // Rows appended from here on wait for the next run.
    std::vector<FileList::RowId> rows;
    routine.step(kTakeRows, [&] {
        rows.reserve(form_.rows.count());
        for (std::size_t i = 0; i < form_.rows.count(); ++i) {
            rows.push_back(form_.rows.rowId(i));
        }
    });
    warned_.clear();
    // The hourglass shows at once, and the window stays live while every
    // input of the run is looked at, before the first result is written.
    routine.step(kHourglass, [&] { form_.setPointer(PointerShape::Hourglass); });
    WalkSlicing slicing;
    ConversionRun run(form_.rows.texts(), form_.services.fs, [&] {
        if (slicing.due(WalkSlicing::Clock::now())) {
            routine.step(kYield, [&] { form_.yield(); });
        }
    });
    current_ = &run;
    struct Forget {
        ConversionRun*& run;
        ~Forget() { run = nullptr; }
    } forget{current_};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        convertRow(routine, run, i + 1, rows[i], separator);
    }
    // Every result is in place, durable, before the run says it is done.
    run.finish();
    // A walk still going on around the run keeps the hourglass.
    if (form_.lastBusyWork()) {
        routine.step(kPointerBack, [&] { form_.setPointer(PointerShape::Default); });
    }
    routine.step(kProgressBack, [&] { form_.setProgressValue(0); });
    routine.step(kCaptionBack,
                 [&] { form_.setProgressCaption(std::string(kIdleProgressCaption)); });
    routine.step(kTellDone, [&] { form_.tell(std::string(kDoneMessage)); });
    if (!warned_.empty()) {
        routine.step(kTellWarnings, [&] {
            form_.services.ui.showMessage(DataWarningsMessage(warned_),
                                          form_.state.applicationTitle, MessageIcon::Exclamation);
        });
    }
}

void BatchRun::convertRow(GuardedRoutine& routine, ConversionRun& run, std::size_t position,
                          FileList::RowId row, const std::string& separator) {
    routine.step(kHourglass, [&] { form_.setPointer(PointerShape::Hourglass); });
    // A row removed while an earlier row was converted is not converted.
    if (!form_.rows.indexOf(row)) {
        return;
    }
    routine.step(kShowShare, [&] {
        const double share =
            static_cast<double>(position) / static_cast<double>(form_.rows.count());
        form_.setProgressValue(static_cast<int>(std::lround(std::min(share, 1.0) * 100.0)));
    });
    std::string input = form_.rows.text(*form_.rows.indexOf(row));
    routine.step(kShowCaption,
                 [&] { form_.setProgressCaption("Processing: " + FileNameOfPath(input)); });
    routine.step(kYield, [&] { form_.yield(); });
    // Whatever ran inside the yield may have removed the row or moved texts.
    const auto index = form_.rows.indexOf(row);
    if (!index) {
        return;
    }
    input = form_.rows.text(*index);
    const auto where = saveLocation();
    if (!where) {
        return;
    }
    const bool table = form_.options.tableMode;
    if (!table && !form_.options.textMode) {
        return;
    }
    routine.mark(table ? kConvertTable : kConvertText);
    FormProgress progress(form_);
    const WriterServices writer{form_.options, progress, form_.services.reporter,
                                form_.services.fs};
    const ConversionTarget target{*where, form_.options.outputFolder,
                                  table ? RenderMode::Table : RenderMode::Text, separator,
                                  form_.options.extras};
    const auto result = run.convert(input, target, writer);
    if (const auto skipped = SkippedMessage(input, result); !skipped.empty()) {
        form_.tell(skipped);
    }
    // Data the result was written despite is told once the run is done.
    if (auto warnings = DataWarnings(result.report);
        result.outcome == ConversionOutcome::Converted && !warnings.empty()) {
        warned_.push_back({input, std::move(warnings)});
    }
}

std::optional<SaveLocation> BatchRun::saveLocation() const {
    if (form_.options.saveToFolder) {
        return SaveLocation::OutputFolder;
    }
    if (form_.options.saveBesideInput) {
        return SaveLocation::BesideInput;
    }
    return std::nullopt;
}

}  // namespace tessaline
