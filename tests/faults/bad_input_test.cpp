// Whatever files and settings come in: a report with its step, the input
// byte for byte as it was, and no partial output.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "faults/fault_fixture.h"
#include "form/settings_catalogue.h"

namespace tessaline {
namespace {

using test::FaultTableTest;
using test::kHead;
using test::ReadBytes;
using test::Row;

// Bytes a text reader might alter must reach the cells unchanged: embedded NULs, bytes from other
// encodings and lone CRs, with each input left as it was.
TEST_F(FaultTableTest, OddBytesPassThroughUnchanged) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"zeros.txt", std::string("a\0b,\0\n", 6),
         Row({std::string("a\0b", 3), std::string(1, '\0')})},
        {"utf8.txt", "\xc3\x28,\xff\xfe\xfd\n", Row({"\xc3\x28", "\xff\xfe\xfd"})},
        // A lone CR does not end a line: an old Mac file is one row.
        {"cr.txt", "a,b\rc,d\r", Row({"a", "b\rc", "d\r"})},
    };
    for (const auto& c : cases) {
        const auto input = folder.write(c.name, c.bytes);
        form.rows().append(input);
    }
    form.startConverting();
    EXPECT_TRUE(errorReports().empty());
    for (const auto& c : cases) {
        // Drops the four characters of ".txt": "zeros.txt" gives out/zeros.htm.
        const auto stem = std::string(c.name).substr(0, std::strlen(c.name) - 4);
        EXPECT_EQ(ReadBytes(folder.file("out/" + stem + ".htm")), kHead + c.body + "</table>\r\n")
            << c.name;
        EXPECT_EQ(ReadBytes(folder.file(c.name)), c.bytes) << "input untouched";
    }
}

TEST_F(FaultTableTest, InputGoneAfterListingIsReportedAndSkipped) {
    const auto gone = folder.write("gone.txt", "x\n");
    const auto fine = folder.write("fine.txt", "y\n");
    folder.write("out/gone.htm", "earlier\n");
    form.rows().append(gone);
    form.rows().append(fine);
    std::filesystem::remove(gone);
    form.startConverting();
    const auto reports = errorReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].text.find("ConvertFilesFSOHTM at line 104"), std::string::npos);
    EXPECT_EQ(ReadBytes(folder.file("out/gone.htm")), "earlier\n");
    EXPECT_EQ(outputs(), (std::vector<std::string>{"fine.htm", "gone.htm"}));
}

// Every stored key is set to the same 5007 bytes, including a NUL: each key is either refused with
// a Type mismatch report or taken as text.
TEST_F(FaultTableTest, GarbageInEveryStoredKeyIsReportedOrTakenAsText) {
    const std::string garbage = std::string("\xff\x01junk\0", 7) + std::string(5000, '#');
    for (const auto key : kSettingKeys) {
        settings.write(key, garbage);
    }
    test::ScriptedUi startUi;
    // A fresh form with its own ScriptedUi, so only messages from this load are counted.
    MainForm started(settings, startUi, observer);
    started.load();
    std::vector<int> steps;
    for (const auto& m : startUi.messages) {
        ASSERT_EQ(m.title, "Application Error");
        EXPECT_EQ(m.text.find("Type mismatch\r\n"), 0u);
        steps.push_back(std::stoi(m.text.substr(m.text.find("at line ") + 8)));
    }
    // Eleven reports in read order; the font face and the separator take the bytes as text and
    // report nothing.
    EXPECT_EQ(steps, (std::vector<int>{136, 138, 184, 190, 192, 200, 202, 204, 206, 208, 210}));
    EXPECT_EQ(started.options().extras, ConversionExtras{}) << "the menu keeps its defaults";
    EXPECT_EQ(started.options().font().face, garbage);
    EXPECT_EQ(started.options().separator, garbage);

    // The run still refuses a folder that is not there, and loading samples adds nothing.
    started.rows().append(folder.write("a.txt", "x\n"));
    started.startConverting();
    // The stored output folder is garbage too, so the run is refused before converting.
    EXPECT_EQ(startUi.messages.back().text, "Folder does not exist. Please select another folder.");
    started.loadSamples();
    // Only the row appended above remains.
    EXPECT_EQ(started.rows().count(), 1u);
}

}  // namespace
}  // namespace tessaline
