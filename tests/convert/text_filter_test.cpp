// Plain text mode filters blocks of bytes: whatever the block size, its
// result and its progress are those of reading line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "support/fakes.h"
#include "support/memory_files.h"

namespace tessaline {
namespace {

// What the lines give, read one by one: split at LF, a CR before it dropped,
// the lines run together.
std::string RunTogether(const std::string& bytes) {
    // Each line is appended without its LF and without at most one CR just before it, and a last
    // piece with no LF is appended whole. For example, "ab\r\nc\n\n" gives "abc", while "x\r"
    // stays "x\r" and "\r\r\n" keeps its first CR.
    std::string text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto lf = bytes.find('\n', start);
        if (lf == std::string::npos) {
            text.append(bytes, start);
            break;
        }
        auto length = lf - start;
        // The length guard stops an empty line from looking at the byte before start, which is the
        // previous LF or, at start 0, before the string.
        if (length > 0 && bytes[lf - 1] == '\r') {
            --length;
        }
        text.append(bytes, start, length);
        start = lf + 1;
    }
    return text;
}

// Counts each LF, plus one for a last line without one: "a\nb" gives 2, "a\n" gives 1 and "" gives
// 0.
std::int64_t LineCount(const std::string& bytes) {
    const auto feeds = std::count(bytes.begin(), bytes.end(), '\n');
    return feeds + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Inputs() {
    std::vector<std::string> inputs;
    // Files are read in binary, so their CR bytes reach the filter unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(TESSALINE_CONFORMANCE_INPUTS)) {
        inputs.push_back(ReadFile(entry.path()));
    }
    EXPECT_GE(inputs.size(), 6u) << "the conformance inputs";
    // Short lines past several progress points, and line ends at every place
    // in a block.
    std::string shortLines;
    // 3500 lines cycling through CRLF, LF and empty lines, so the test expects three progress
    // captions.
    for (int i = 0; i < 3500; ++i) {
        shortLines += i % 3 == 0 ? "ab\r\n" : i % 3 == 1 ? "c\n" : "\n";
    }
    inputs.push_back(shortLines);
    // The CRLF falls at each offset 0 to 39, so every block size meets a line end at every place.
    // The second input mixes a kept CR, a dropped one, an empty line and a trailing lone CR.
    for (std::size_t at = 0; at < 40; ++at) {
        inputs.push_back(std::string(at, 'x') + "\r\n" + std::string(40 - at, 'y') + "\r");
        inputs.push_back(std::string(at, 'x') + "\r\r\n\n\r" + std::string(at % 7, 'z'));
    }
    // Noise made mostly of line ends.
    std::mt19937 random(20261213);
    for (int n = 0; n < 40; ++n) {
        std::string noise(random() % 3000, 'a');
        for (auto& c : noise) {
            // Four of the seven choices are CR or LF; the rest are a letter, a NUL and a high
            // byte. The fixed seed makes each run draw the same noise.
            c = "\r\n\r\na\0\xff"[random() % 7];
        }
        inputs.push_back(noise);
    }
    return inputs;
}

TEST(TextFilterTest, EveryBlockSizeGivesTheLinesRunTogetherAndTheSameProgress) {
    const LiveFont font;
    const std::string head = "<p><font size='3' face='Arial' color='000000'>\r\n";
    const std::string tail = "</font></p>\r\n";
    const std::string separator;
    const auto inputs = Inputs();
    // Block sizes sit just around powers of two, and the list ends with the reader's own default.
    for (const std::size_t chunk : {1, 2, 3, 15, 16, 17, 31, 33, 64, 65, 127, 128, 129, 1000, 4096,
                                    static_cast<int>(LineReader::kDefaultChunk)}) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            SCOPED_TRACE("input " + std::to_string(i) + ", blocks of " + std::to_string(chunk));
            test::MemoryReadStream input(inputs[i]);
            std::string html;
            test::MemoryReplacement output(html);
            test::RecordingProgress progress;
            test::RecordingReporter reporter;
            WriterServices services{font, progress, reporter};
            services.sizes = WriterSizes{chunk, chunk % 2 == 0 ? std::size_t{64} : std::size_t{7}};
            ASSERT_TRUE(ConvertStream(input, output, "in.txt",
                                      Rendering{RenderMode::Text, separator}, services));
            EXPECT_EQ(html, head + RunTogether(inputs[i]) + tail);
            // Captions are expected once per whole thousand lines, so 999 lines give none and 3500
            // give three, and each caption must come with exactly one yield.
            EXPECT_EQ(static_cast<std::int64_t>(progress.captions.size()),
                      LineCount(inputs[i]) / 1000);
            EXPECT_EQ(progress.yields, static_cast<int>(progress.captions.size()));
            EXPECT_TRUE(reporter.reports.empty());
        }
    }
}

}  // namespace
}  // namespace tessaline
