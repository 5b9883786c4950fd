#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/conversion_extras.h"
#include "convert/html_writer.h"
#include "platform/file_system.h"

namespace tessaline {

// How much of an input a look before converting reads and keeps.
struct TableSampleLimits {
    std::size_t bytes = std::size_t{64} << 10;
    std::size_t records = 50;
    std::size_t columns = 256;
    std::size_t cellCharacters = 1000;
};

// The first records of an input as a run would split them into cells, with
// what the run would find out about it on the way.
struct TableSample {
    std::vector<std::vector<std::string>> rows;
    InputEncoding encoding = InputEncoding::AsIs;
    bool encodingDetected = false;
    std::string separator;
    bool separatorDetected = false;
    // What the limits cut: records after the last one kept (or bytes after
    // the ones read), columns, and characters of cells.
    bool moreRecords = false;
    bool moreColumns = false;
    bool longerCells = false;
};

// Reads the first records of input through the same steps as a conversion
// (decoding, preamble, detection, the record reader), cells as text: a
// quoted cell's line breaks stay as read. Throws when the input cannot be read.
TableSample ReadTableSample(platform::ReadStream& input, const Rendering& rendering,
                            const TableSampleLimits& limits = {});

}  // namespace tessaline
