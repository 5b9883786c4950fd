#pragma once

namespace tessaline {

// The steps of converting one file, by the labels its error reports show.
// Reading whether another line comes and looking ahead for a document's
// charset are both reads before a line, and share their label.
namespace writer_step {
enum : int {
    kOpenResult = 102,  // the same-file rule, and the result's temporary
    kOpenInput = 104,
    kTableHead = 108,
    kParagraphHead = 110,
    kReadAhead = 112,
    kReadAtLineStart = 112,
    kShowCaption = 118,
    kRepaint = 120,
    kYield = 122,
    kReadLine = 124,  // the rest of a line, and a quoted field still open at the end
    kRowStart = 128,
    kRowCells = 130,
    kCellHeads = 134,
    kCell = 140,
    kRowEnd = 144,
    kWriteText = 156,
    kTableTail = 160,
    kParagraphTail = 162,
    kCloseInput = 164,
    kPublishResult = 166,
};
}  // namespace writer_step

}  // namespace tessaline
