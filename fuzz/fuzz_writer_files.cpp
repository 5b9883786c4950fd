// The whole writer on any bytes and separator, through real files: the
// platform's reading and replacing. Slow by nature (files are written), so it
// runs for less time than the others; fuzz_writer covers the writer itself.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "writer_model.h"

namespace {

using tessaline::fuzz::ModelHtml;
using tessaline::fuzz::NoProgress;
using tessaline::fuzz::NoReports;

// The folder is made once, on the first call, since a function-local static is set up only then;
// every later input reuses it. mkdtemp fills in the XXXXXX in place, and a failure aborts.
const std::string& WorkFolder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/tessaline-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return pattern;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The high bit picks Text over Table, and the low two bits pick a separator length of 0 to 3,
    // capped by the bytes left; e.g. 0x83 with size 2 gives Text and a length of min(3, 1) = 1.
    const bool table = (data[0] & 0x80) == 0;
    const std::size_t length = std::min<std::size_t>(data[0] % 4, size - 1);
    const std::string separator(reinterpret_cast<const char*>(data + 1), length);
    const std::string bytes(reinterpret_cast<const char*>(data + 1 + length), size - 1 - length);
    const auto input = WorkFolder() + "/in.txt";
    const auto output = WorkFolder() + "/out.htm";
    // The same in.txt is written again for every input; trunc stops a shorter input from keeping
    // the old tail.
    std::ofstream(input, std::ios::binary | std::ios::trunc) << bytes;

    tessaline::LiveFont options;
    NoProgress progress;
    NoReports reporter;
    // Text mode gets an empty separator here and in the model, so the bytes taken for it are only
    // dropped.
    const bool written =
        tessaline::ConvertFilesFSOHTM(
            input, output, table ? tessaline::RenderMode::Table : tessaline::RenderMode::Text,
            table ? separator : std::string(),
            tessaline::WriterServices{options, progress, reporter})
            .written;
    // If out.htm cannot be opened, html stays empty; written being false also aborts.
    std::ifstream in(output, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!written || html != ModelHtml(bytes, table, table ? separator : std::string())) {
        std::abort();
    }
    return 0;
}
