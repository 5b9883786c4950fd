// The extras for real-world files on any bytes, with input cut at every
// place: whatever the quotes, encodings and escapes, a conversion ends in a
// complete fragment (or document), an escaped one holds no bare markup, a
// decoded one is valid UTF-8, and lines read in parts of a few bytes give
// the same result as lines read whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/utf8.h"
#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "support/trickle_stream.h"

namespace {

class Reports final : public tessaline::ErrorReporter {
  public:
    // Only an unclosed quote may be reported, at the read step.
    void report(const tessaline::ErrorReport& report) override {
        if (report.step != 124) {
            std::abort();
        }
    }
};

class NoProgress final : public tessaline::ProgressFeedback {
  public:
    void setCaption(const std::string&) override {}
    void repaint() override {}
    void yieldToEventLoop() override {}
};

class Output final : public tessaline::platform::ReplacementFile {
  public:
    void write(std::string_view bytes) override { text.append(bytes); }
    void commit() override { committed = true; }
    std::string text;
    bool committed = false;
};

bool ValidUtf8(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = tessaline::DecodeUtf8(text, pos);
        if (!c) {
            return false;
        }
        pos += c->length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    using namespace tessaline;
    const auto flags = data[0];
    const std::size_t step = 1 + data[1] % 64;
    const std::string separator(1 + data[2] % 2, data[2] % 2 ? ';' : ',');
    ConversionExtras extras;
    extras.quotedFields = (flags & 1) != 0;
    extras.headerRow = (flags & 2) != 0;
    extras.escapeHtml = (flags & 4) != 0;
    extras.wholeDocument = (flags & 8) != 0;
    extras.encoding = static_cast<InputEncoding>((flags >> 4) % 8);
    extras.detectSeparator = (data[2] & 4) != 0;
    const auto mode = (flags & 0x80) != 0 ? RenderMode::Text : RenderMode::Table;

    const std::string bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
    test::TrickleStream input(bytes, step);
    Output output;
    const LiveFont font;
    NoProgress progress;
    Reports reports;
    const Rendering rendering{mode, separator, extras};
    const auto report = ConvertStream(input, output, "fuzz.csv", rendering,
                                      WriterServices{font, progress, reports});
    test::TrickleStream again(bytes, step);
    Output inParts;
    WriterServices small{font, progress, reports};
    small.sizes.readChunk = 1 + data[1] % 9;
    ConvertStream(again, inParts, "fuzz.csv", rendering, small);
    if (inParts.text != output.text) {
        std::abort();
    }
    const bool written = report.written;
    if (!written || !output.committed) {
        std::abort();
    }
    const std::string tail = mode == RenderMode::Table ? "</table>\r\n" : "</font></p>\r\n";
    const std::string end = extras.wholeDocument ? tail + "</body>\r\n</html>\r\n" : tail;
    if (!output.text.ends_with(end)) {
        std::abort();
    }
    if (extras.encoding != InputEncoding::AsIs && !ValidUtf8(output.text)) {
        std::abort();
    }
    if (extras.escapeHtml && output.text.find("<script") != std::string::npos) {
        std::abort();
    }
    return 0;
}
