#pragma once

#include <cstdint>
#include <string>

#include "base/error_report.h"
#include "convert/conversion_extras.h"
#include "convert/conversion_options.h"
#include "convert/conversion_report.h"
#include "convert/line_reader.h"
#include "convert/piece_buffer.h"
#include "convert/progress_feedback.h"
#include "platform/file_system.h"

namespace tessaline {

class ResultPublisher;

// What one conversion reads its font from and reports to. With a publisher,
// a finished result is handed to it to be published with others; without,
// the writer commits it itself.
// How much the writer reads and gathers at a time. Only tests and fuzzing
// choose less, so that small inputs reach refills, growth and hand-overs.
struct WriterSizes {
    std::size_t readChunk = LineReader::kDefaultChunk;
    std::size_t outputBuffer = PieceBuffer::kDefaultCapacity;
};

struct WriterServices {
    const FontSource& font;
    ProgressFeedback& progress;
    ErrorReporter& reporter;
    platform::FileSystem& fs = platform::NativeFileSystem();
    ResultPublisher* publisher = nullptr;
    WriterSizes sizes{};
};

struct CheckedFiles {
    const platform::FileLook& input;
    const platform::FileLook& output;
};

// How one input is rendered: the described options, and the extras beyond
// them (all off: the described output).
struct Rendering {
    RenderMode mode = RenderMode::Table;
    const std::string& separator;
    ConversionExtras extras{};
};

// Turns one text file into an HTML table (one row per line, one cell per
// field) or one HTML paragraph. The output is replaced only once it is
// complete: any failure is reported under its step and leaves an earlier
// output as it was; the report says whether the output was written. checked
// holds looks at both files by a caller that has applied the same-file rule
// itself, so that neither file is looked at again.
ConversionReport ConvertFilesFSOHTM(const std::string& inputPath, const std::string& outputPath,
                                    RenderMode mode, const std::string& separator,
                                    const WriterServices& services);
ConversionReport ConvertFilesFSOHTM(const std::string& inputPath, const std::string& outputPath,
                                    const Rendering& rendering, const WriterServices& services,
                                    const CheckedFiles* checked = nullptr);

// The same from one open stream into another (standard input to standard
// output); name stands for the input in the title and in reports.
ConversionReport ConvertStream(platform::ReadStream& input, platform::ReplacementFile& output,
                               const std::string& name, const Rendering& rendering,
                               const WriterServices& services);

}  // namespace tessaline
