#pragma once

#include <cstddef>

#include "convert/cell_writer.h"
#include "convert/field_splitter.h"
#include "convert/line_reader.h"

namespace tessaline {

// One line of a table as a row, split at the separator: a whole line at
// once, or a line too long to hold part by part (first for its first part),
// each field written as it comes and one cut by a part's end left open for
// the next. The answer is how many of the part's last bytes may begin a
// separator and must begin the next part; none for a line's last.
std::size_t WriteLineCells(LinePiece piece, bool first, const FieldSplitter& splitter,
                           CellWriter& cells);

}  // namespace tessaline
