/*
 * Builds and shows the "Preview…" dialog for one listed file. show() takes the selected row's
 * file, or row 0's when none is selected, and reads a sample as a table with the window's
 * separator and extras. PreviewOf turns that sample into a title, a heading naming the encoding
 * and separator, the rows and a note on what was cut off. Any failure along the way becomes a
 * warning naming the file.
 */
#include "form/table_preview.h"

#include <algorithm>

#include "base/failure.h"
#include "base/path_helpers.h"
#include "form/batch_run.h"

namespace tessaline {

namespace {

// An empty separator shows as "(none)" and a tab as "tab", so neither is invisible in the heading;
// "," shows as itself.
std::string SeparatorShown(const std::string& separator) {
    if (separator.empty()) {
        return "(none)";
    }
    return separator == "\t" ? "tab" : separator;
}

std::string Detected(bool detected) {
    return detected ? " (detected)" : "";
}

// Joins with single spaces one sentence for each limit the sample reached, in the order records,
// columns, cells; the result is empty when nothing was cut.
std::string CutNote(const TableSample& sample, const TableSampleLimits& limits) {
    std::string note;
    const auto add = [&](bool cut, const std::string& text) {
        if (cut) {
            note += (note.empty() ? "" : " ") + text;
        }
    };
    add(sample.moreRecords, "Only the first " + std::to_string(limits.records) +
                                " records of the first 64 KiB are shown.");
    add(sample.moreColumns,
        "Columns after the " + std::to_string(limits.columns) + "th are left out.");
    add(sample.longerCells,
        "Cells are cut after " + std::to_string(limits.cellCharacters) + " characters.");
    return note;
}

}  // namespace

PreviewView PreviewOf(const std::string& file, const TableSample& sample, bool headerRow) {
    PreviewView view;
    view.title = "Preview: " + FileNameOfPath(file);
    view.heading = std::string(EncodingName(sample.encoding)) + Detected(sample.encodingDetected) +
                   " \u00B7 separator " + SeparatorShown(sample.separator) +
                   Detected(sample.separatorDetected);
    view.rows = sample.rows;
    // columns is the widest row's length, so ragged rows of 2 and 5 cells give 5 columns.
    for (const auto& row : view.rows) {
        view.columns = std::max(view.columns, row.size());
    }
    // A header row is marked only when there is a row to be it.
    view.headerRow = headerRow && !view.rows.empty();
    view.note = CutNote(sample, TableSampleLimits{});
    // Cells count as UTF-8 for every encoding except AsIs.
    view.cellsUtf8 = sample.encoding != InputEncoding::AsIs;
    return view;
}

void TablePreview::show() {
    auto& rows = form_.rows;
    // With no rows there is no file to preview, so the user is told and nothing is opened.
    if (rows.count() == 0) {
        form_.tell(std::string(kNoFilesMessage));
        return;
    }
    const auto file = rows.text(rows.selected().value_or(0));
    const auto& options = form_.options;
    try {
        const auto input = form_.services.fs.openForReading(file, nullptr);
        // The sample is read in Table mode whatever mode the window has chosen.
        const auto sample = ReadTableSample(
            *input, Rendering{RenderMode::Table, options.separator, options.extras});
        form_.services.ui.showPreview(PreviewOf(file, sample, options.extras.headerRow));
    } catch (const std::exception&) {
        form_.services.ui.showMessage(
            file + "\r\rcannot be read: " + DescribeFailure(std::current_exception()),
            form_.state.applicationTitle, MessageIcon::Exclamation);
    }
}

}  // namespace tessaline
