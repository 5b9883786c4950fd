// The whole writer on any bytes and separator: its file must be what the
// rules give, built here from scratch.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "convert/conversion_options.h"
#include "convert/html_writer.h"

namespace {

class NoReports final : public tessaline::ErrorReporter {
  public:
    void report(const tessaline::ErrorReport&) override { std::abort(); }
};

class NoProgress final : public tessaline::ProgressFeedback {
  public:
    void setCaption(const std::string&) override {}
    void repaint() override {}
    void yieldToEventLoop() override {}
};

const std::string kFont = "<font size='3' face='Arial' color='000000'>";

std::string ModelHtml(const std::string& bytes, bool table, const std::string& separator) {
    std::string html =
        table ? "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n" : "<p>" + kFont + "\r\n";
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto lf = bytes.find('\n', start);
        std::string line = bytes.substr(start, lf == std::string::npos ? lf : lf - start);
        if (lf != std::string::npos && !line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        start = lf == std::string::npos ? bytes.size() : lf + 1;
        if (!table) {
            html += line;
            continue;
        }
        html += "\t<tr>\r\n";
        if (!line.empty()) {
            std::string field;
            const auto cell = [&](const std::string& text) {
                html += "\t\t<td>" + kFont + (text.empty() ? " " : text) + "</font></td>\r\n";
            };
            for (std::size_t i = 0; i < line.size();) {
                if (!separator.empty() && line.compare(i, separator.size(), separator) == 0) {
                    cell(field);
                    field.clear();
                    i += separator.size();
                } else {
                    field += line[i++];
                }
            }
            cell(field);
        }
        html += "\t</tr>\r\n";
    }
    return html + (table ? "</table>\r\n" : "</font></p>\r\n");
}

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
    const bool table = (data[0] & 0x80) == 0;
    const std::size_t length = std::min<std::size_t>(data[0] % 4, size - 1);
    const std::string separator(reinterpret_cast<const char*>(data + 1), length);
    const std::string bytes(reinterpret_cast<const char*>(data + 1 + length), size - 1 - length);
    const auto input = WorkFolder() + "/in.txt";
    const auto output = WorkFolder() + "/out.htm";
    std::ofstream(input, std::ios::binary | std::ios::trunc) << bytes;

    tessaline::ConversionOptions options;
    NoProgress progress;
    NoReports reporter;
    const bool written = tessaline::ConvertFilesFSOHTM(
        input, output, table ? tessaline::RenderMode::Table : tessaline::RenderMode::Text,
        table ? separator : std::string(), tessaline::WriterServices{options, progress, reporter});
    std::ifstream in(output, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!written || html != ModelHtml(bytes, table, table ? separator : std::string())) {
        std::abort();
    }
    return 0;
}
