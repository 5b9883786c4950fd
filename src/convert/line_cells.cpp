/*
 * Turns one line, given whole or in successive parts, into one record's cells: each field closes
 * at a separator, and a field cut by a part's end stays open for the next call.
 */
#include "convert/line_cells.h"

#include <algorithm>

namespace tessaline {

std::size_t WriteLineCells(LinePiece piece, bool first, const FieldSplitter& splitter,
                           CellWriter& cells) {
    if (first) {
        cells.beginRecord();
    }
    const auto text = piece.text;
    if (first && piece.endsLine) {
        splitter.forEach(text, [&](std::string_view field) { cells.wholeCell(field); });
        cells.endRecord();
        return 0;
    }
    std::size_t pos = 0;
    for (auto hit = splitter.find(text, pos); hit != std::string_view::npos;
         hit = splitter.find(text, pos)) {
        cells.cellText(text.substr(pos, hit - pos));
        cells.endCell();
        pos = hit + splitter.separatorSize();
    }
    if (piece.endsLine) {
        cells.cellText(text.substr(pos));
        cells.endCell();
        cells.endRecord();
        return 0;
    }
    const std::size_t separator = splitter.separatorSize();
    // With a two-byte separator "::" and the piece "x::y:", the cell "x" is closed, "y" is written
    // open and 1 is returned, so ":" begins the next piece.
    const std::size_t keep = std::min(text.size() - pos, separator > 0 ? separator - 1 : 0);
    cells.cellText(text.substr(pos, text.size() - pos - keep));
    return keep;
}

}  // namespace tessaline
