/*
 * Tests the batch run started by startConverting. Each row is converted to an .htm file, either in
 * the output folder or beside its input, while the progress bar, caption and hourglass change per
 * row and one yield per row lets the window run. The run ends with "Done." and an idle bar. Empty
 * lists and bad folders are refused before anything is written, and rows whose output would
 * replace an input are skipped with a message. The tests also cover option and row changes made
 * inside a yield, failing rows, and counts beyond 16 bits. The fixture loads the form, creates out
 * and points the output folder at it with a trailing separator.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "form/settings_catalogue.h"
#include "support/faulty_file_system.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

using test::ReadBytes;

// The first line of a table-mode output; the empty c.txt produces only this line and the closing
// tag.
const std::string kTableHead = "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n";

class BatchRunTest : public test::FormFixture {
  protected:
    void SetUp() override {
        form.load();
        std::filesystem::create_directory(folder.file("out"));
        form.optionHandlers().changeOutputFolder(outDir);
    }
    std::string add(const std::string& name, const std::string& content) {
        // Writes the input and appends its full path as a row, returning the path for later
        // checks.
        const auto path = folder.write(name, content);
        form.rows().append(path);
        return path;
    }
    std::vector<std::string> outputs() const { return folder.entries("out"); }
    // The progress bar as each row's yield sees it.
    void recordProgressAtEachYield(std::size_t rows) {
        // One handler per expected yield. Each one writes into the fixture's vectors, so the
        // vectors have to outlive the run.
        for (std::size_t i = 0; i < rows; ++i) {
            ui.onYield.push_back([&] {
                values.push_back(form.state().progressValue);
                captions.push_back(form.state().progressCaption);
                pointers.push_back(form.state().pointer);
            });
        }
    }

    std::string outDir = folder.file("out") + test::Native("/");
    std::vector<int> values;
    std::vector<std::string> captions;
    std::vector<PointerShape> pointers;
};

TEST_F(BatchRunTest, ConvertsEveryRowAndEndsIdle) {
    add("a.txt", "1,2\n");
    add("b.txt", "x\n");
    add("c.txt", "");
    recordProgressAtEachYield(3);
    form.startConverting();
    // The value at each row's yield is that row's place over the row count, rounded: 1/3 gives 33,
    // 2/3 gives 67 and 3/3 gives 100. The caption names only the file, not its folder.
    EXPECT_EQ(values, (std::vector<int>{33, 67, 100}));
    EXPECT_EQ(captions, (std::vector<std::string>{"Processing: a.txt", "Processing: b.txt",
                                                  "Processing: c.txt"}));
    EXPECT_EQ(pointers, (std::vector<PointerShape>(3, PointerShape::Hourglass)));
    EXPECT_EQ(outputs(), (std::vector<std::string>{"a.htm", "b.htm", "c.htm"}));
    EXPECT_EQ(ReadBytes(folder.file("out/c.htm")), kTableHead + "</table>\r\n");
    // After the run, the bar goes back to 0 with its idle caption and the pointer returns to
    // default.
    EXPECT_EQ(form.state().progressValue, 0);
    EXPECT_EQ(form.state().progressCaption, "Progress Bar");
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Done.");
    EXPECT_EQ(ui.messages[0].title, "Tessaline");
    EXPECT_FALSE(form.converting());
}

// Looking at thousands of inputs before the first file takes seconds on a
// slow disk: the hourglass shows before the first look, and the window's
// event loop runs while they go on.
TEST_F(BatchRunTest, TheHourglassShowsAndTheWindowYieldsWhileTheInputsAreLookedAt) {
    test::FaultyFileSystem slow;
    test::ScriptedUi slowUi;
    // A separate form and ui over the slow file system keep these yields and messages apart from
    // the fixture's.
    MainForm slowForm(settings, slowUi, observer, slow);
    slowForm.load();
    slowForm.optionHandlers().changeOutputFolder(outDir);
    std::vector<PointerShape> atLooks;
    // Each look at an input records the pointer and takes 30 ms, so four looks take at least 120
    // ms.
    slow.onLook = [&](const std::string&) {
        atLooks.push_back(slowForm.state().pointer);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    };
    for (const auto* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        slowForm.rows().append(folder.write(name, "x\n"));
    }
    std::vector<std::size_t> looksAtYields;
    // Eight handlers cover the yields made while the inputs are looked at plus the one made for
    // each row.
    for (int i = 0; i < 8; ++i) {
        slowUi.onYield.push_back([&] { looksAtYields.push_back(atLooks.size()); });
    }
    slowForm.startConverting();
    ASSERT_FALSE(atLooks.empty());
    EXPECT_EQ(atLooks.front(), PointerShape::Hourglass) << "before the first input is looked at";
    ASSERT_FALSE(looksAtYields.empty());
    // A first yield that saw fewer than four looks came before all the inputs had been looked at.
    EXPECT_LT(looksAtYields.front(), 4u) << "a yield came while the inputs were looked at";
    EXPECT_EQ(outputs().size(), 4u);
}

TEST_F(BatchRunTest, RefusalsTouchNothing) {
    // The empty list is refused first, before any check of the output folder.
    form.startConverting();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No files added.");
    add("a.txt", "x\n");
    // A folder that does not exist, an empty string and the path of an existing file are all
    // refused with the same message.
    for (const auto& bad : {folder.file("nope"), std::string(), folder.file("a.txt")}) {
        ui.messages.clear();
        form.optionHandlers().changeOutputFolder(bad);
        form.startConverting();
        ASSERT_EQ(ui.messages.size(), 1u) << bad;
        EXPECT_EQ(ui.messages[0].text, "Folder does not exist. Please select another folder.");
    }
    // No refused Start moved the progress bar, changed the pointer or wrote a file.
    EXPECT_EQ(observer.progress, 0);
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.txt", "out"}));
    EXPECT_FALSE(form.converting());

    ui.messages.clear();
    // Saving beside the input ignores the output folder, which is still the bad file path, so the
    // run goes ahead and writes a.htm next to a.txt.
    form.optionHandlers().clickSaveLocation(false);
    form.startConverting();
    EXPECT_EQ(ui.messages.back().text, "Done.");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.htm", "a.txt", "out"}));
}

TEST_F(BatchRunTest, FolderWithOrWithoutSeparatorAndSameNamesGiveOneFile) {
    add("report.txt", "first\n");
    add("report.log", "second\n");
    // A folder without its trailing separator works the same. report.txt and report.log both map
    // to report.htm, and the later row's output is the one left.
    form.optionHandlers().changeOutputFolder(folder.file("out"));
    form.startConverting();
    EXPECT_EQ(outputs(), std::vector<std::string>{"report.htm"});
    EXPECT_NE(ReadBytes(folder.file("out/report.htm")).find("second"), std::string::npos);
}

TEST_F(BatchRunTest, SecondStartDuringARunDoesNothing) {
    add("a.txt", "x\n");
    add("b.txt", "y\n");
    // Start pressed inside a yield is ignored: the two rows give two yields and a single Done.
    // Once that run has finished, Start runs both rows again.
    ui.onYield.push_back([&] { form.startConverting(); });
    form.startConverting();
    EXPECT_EQ(ui.yields, 2);
    EXPECT_EQ(ui.messages.size(), 1u) << "one Done.";
    form.startConverting();
    EXPECT_EQ(ui.yields, 4) << "a finished run can be started again";
}

TEST_F(BatchRunTest, OptionsChangedDuringTheRunApplyFromTheNextRow) {
    form.optionHandlers().changeSeparator(";");
    add("a.txt", "1;2\n");
    add("b.txt", "3;4\n");
    add("c.txt", "5;6\n");
    // The three yields switch the separator to ",", switch to text mode and switch to saving
    // beside the input. a.htm still splits on ";", b.htm holds a paragraph, and c.htm is written
    // beside c.txt with its line whole and not in out.
    ui.onYield = {[&] { form.optionHandlers().changeSeparator(","); },
                  [&] { form.optionHandlers().clickMode(true); },
                  [&] { form.optionHandlers().clickSaveLocation(false); }};
    form.startConverting();
    EXPECT_NE(ReadBytes(folder.file("out/a.htm")).find(">2</font>"), std::string::npos)
        << "the separator stays as the run started";
    EXPECT_NE(ReadBytes(folder.file("out/b.htm")).find("<p>"), std::string::npos);
    EXPECT_NE(ReadBytes(folder.file("c.htm")).find("5;6</font></p>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("out/c.htm")));
}

TEST_F(BatchRunTest, RowsRemovedOrAddedDuringTheRunAreNotConverted) {
    for (const auto* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        add(name, "x\n");
    }
    const auto progress = [&] { values.push_back(form.state().progressValue); };
    // Rows at the start are a, b, c and d. The first yield (25, that is 1/4) removes b and appends
    // late. The second (75) is c's turn: c is the third starting row over the current count of
    // four (a, c, d, late), and removing c in that yield skips it. The third is d at 4/3, capped
    // at 100. b made no yield and late was never part of the run.
    ui.onYield = {[&] {
                      progress();
                      form.rows().removeAt(1);  // b, not reached yet
                      form.rows().append(folder.write("late.txt", "x\n"));
                  },
                  [&] {
                      progress();
                      form.rows().removeAt(1);  // c, during its own turn
                  },
                  progress};
    form.startConverting();
    EXPECT_EQ(outputs(), (std::vector<std::string>{"a.htm", "d.htm"}));
    // Position over the current row count; rows gone make it pass 100, which the bar caps.
    EXPECT_EQ(values, (std::vector<int>{25, 75, 100}));
}

TEST_F(BatchRunTest, RowThatWouldReplaceItsInputIsSkippedWithAMessage) {
    // page.htm converted beside itself would replace itself, so it is left unchanged with a
    // message, other.htm is still written, and the second message is Done.
    const auto self = add("page.htm", "keep me\n");
    add("other.txt", "x\n");
    form.optionHandlers().clickSaveLocation(false);
    form.startConverting();
    EXPECT_EQ(ReadBytes(self), "keep me\n");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text,
              self + "\r\rwas skipped because its HTML file would replace the file itself.");
    EXPECT_TRUE(std::filesystem::exists(folder.file("other.htm")));
}

TEST_F(BatchRunTest, RowThatWouldReplaceAnotherRowsInputIsSkippedInEitherOrder) {
    // Both orders must give the same result, because the check has to see a row that comes later
    // on the list as well as one that came earlier.
    for (const bool pageFirst : {true, false}) {
        ui.messages.clear();
        form.clearList();
        // The files are written again on each pass, so the content check starts from fresh input.
        const auto page = folder.write("site/index.htm", "hand-written\n");
        const auto text = folder.write("site/index.txt", "a\n");
        form.rows().append(pageFirst ? page : text);
        form.rows().append(pageFirst ? text : page);
        form.optionHandlers().clickSaveLocation(false);
        form.startConverting();
        EXPECT_EQ(ReadBytes(page), "hand-written\n");
        // Three messages: index.htm would replace itself, index.txt would replace index.htm, and
        // Done. They appear in row order, so the index.txt message is second when the page comes
        // first.
        ASSERT_EQ(ui.messages.size(), 3u);
        const auto& told = ui.messages[pageFirst ? 1 : 0].text;
        EXPECT_EQ(told, text + "\r\rwas skipped because its HTML file would replace\r\r" + page +
                            "\r\rwhich is on the list too.");
    }
}

TEST_F(BatchRunTest, FailingRowIsReportedAndTheRunGoesOn) {
    // A missing path is not checked when added here, so it fails during conversion. That gives one
    // error report naming where it failed, and b is still converted with Done last.
    form.rows().append(folder.file("missing.txt"));
    add("b.txt", "x\n");
    form.startConverting();
    const auto reports = errorReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].text.find("Main.ConvertFilesFSOHTM at line 104"), std::string::npos);
    EXPECT_EQ(outputs(), std::vector<std::string>{"b.htm"});
    EXPECT_EQ(ui.messages.back().text, "Done.");
}

TEST_F(BatchRunTest, NeitherModeOrNeitherPlaceWalksTheListWithoutConverting) {
    // More rows than a 16-bit counter holds.
    const auto a = folder.write("a.txt", "x\n");
    // 33000 rows, more than a signed 16-bit counter's 32767, go into the fixture's form, which is
    // used again at the end.
    for (int i = 0; i < 33000; ++i) {
        form.rows().append(a);
    }
    // Both modes are written off before the second form is built, so its load reads neither mode.
    settings.write(setting::kTextMode.key, "False");
    settings.write(setting::kTableMode.key, "False");
    test::ScriptedUi quietUi;
    MainForm neither(settings, quietUi, observer);
    neither.load();
    neither.optionHandlers().changeOutputFolder(outDir);
    for (int i = 0; i < 33000; ++i) {
        neither.rows().append(a);
    }
    neither.startConverting();
    // One a row; looking at the inputs first may add some, paced by time.
    EXPECT_GE(quietUi.yields, 33000);
    EXPECT_EQ(quietUi.messages.back().text, "Done.");
    EXPECT_TRUE(outputs().empty());

    // The fixture's form, loaded before the modes were written, turns off saving to the folder.
    // Its run writes nothing, either in out or beside the inputs.
    form.optionHandlers().assignSaveToFolder(false);
    form.startConverting();
    EXPECT_TRUE(outputs().empty());
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.txt", "out"}));
}

}  // namespace
}  // namespace tessaline
