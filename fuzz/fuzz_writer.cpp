// The whole writer on any bytes and separator, in memory, with read blocks
// and output buffers as small as a few bytes, so that short inputs reach
// refills, growth and hand-overs: its result must be what the rules give.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "support/memory_files.h"
#include "writer_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    using namespace tessaline;
    const auto flags = data[0];
    const bool table = (flags & 0x80) == 0;
    WriterSizes sizes;
    // 0 keeps the size a real run has.
    if (data[1] != 0) {
        sizes.readChunk = data[1];
    }
    if (data[2] != 0) {
        sizes.outputBuffer = data[2];
    }
    data += 3;
    size -= 3;
    const std::size_t length = std::min<std::size_t>(flags % 4, size);
    const std::string separator(reinterpret_cast<const char*>(data), table ? length : 0);
    const std::string bytes(reinterpret_cast<const char*>(data + length), size - length);

    test::MemoryFileSystem fs;
    fs.files["in.txt"] = bytes;
    const LiveFont options;
    fuzz::NoProgress progress;
    fuzz::NoReports reporter;
    WriterServices services{options, progress, reporter, fs};
    services.sizes = sizes;
    const bool written =
        ConvertFilesFSOHTM("in.txt", "out.htm", table ? RenderMode::Table : RenderMode::Text,
                           separator, services)
            .written;
    if (!written || fs.files["out.htm"] != fuzz::ModelHtml(bytes, table, separator)) {
        std::abort();
    }
    return 0;
}
