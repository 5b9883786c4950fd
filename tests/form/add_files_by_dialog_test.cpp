/*
 * Tests the Add File(s) path, where addTextFiles asks the scripted ui for an open-file dialog,
 * appends each chosen path that can be looked at as a row, and shows one message for each path
 * that is refused. The form yields to the window once per chosen file, unless the form was built
 * with a yield pacing that drops yields coming too soon. The fixture supplies the shared form, ui,
 * folder, settings and observer. The last two tests check the free helpers that split a dialog's
 * result buffer into full paths and count a selection's length in that buffer's form.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <string>
#include <vector>

#include "base/path_style.h"
#include "form/open_file_buffer.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

class AddFilesByDialogTest : public test::FormFixture {
  protected:
    // Snapshots the row texts, so each assertion compares the whole list and its order at once.
    std::vector<std::string> texts() const { return form.rows().texts(); }
};

TEST_F(AddFilesByDialogTest, DialogIsAskedForTextFilesWithSeveralAllowed) {
    // No openFilesAnswer is set, so the scripted dialog returns nothing; this counts as a cancel
    // and leaves no rows and no message.
    form.addTextFiles();
    ASSERT_EQ(ui.openRequests.size(), 1u);
    const auto& request = ui.openRequests[0];
    EXPECT_EQ(request.title, "Add File(s) - Hold Ctrl to select multiple files");
    EXPECT_EQ(request.filterDescription, "All Text Files (*.txt)");
    EXPECT_EQ(request.filterPattern, "*.txt");
    EXPECT_TRUE(request.multiSelect);
    EXPECT_EQ(request.maxResultLength, 30000u);
    EXPECT_TRUE(texts().empty()) << "cancelled";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AddFilesByDialogTest, OneChosenFileIsAddedUnchangedEveryTime) {
    // The same file added twice gives two rows, because the list keeps duplicates.
    const auto a = folder.write("a.txt", "x");
    ui.openFilesAnswer = {a};
    form.addTextFiles();
    form.addTextFiles();
    EXPECT_EQ(texts(), (std::vector<std::string>{a, a}));
}

TEST_F(AddFilesByDialogTest, SeveralFilesFromAnyFoldersAreAddedAsChosen) {
    const auto a = folder.write("one/a.txt", "x");
    const auto c = folder.write("two/c.txt", "x");
    // The missing file in the middle is refused, and the other two keep their chosen order. Its
    // yield is still counted, so three paths give three yields.
    ui.openFilesAnswer = {a, folder.file("missing.txt"), c};
    form.addTextFiles();
    EXPECT_EQ(texts(), (std::vector<std::string>{a, c}));
    ASSERT_EQ(ui.messages.size(), 1u);
    // A refusal message is the path, two carriage returns, then the reason, titled with the
    // application name and shown with no icon.
    EXPECT_EQ(ui.messages[0].text,
              folder.file("missing.txt") +
                  "\r\rwas not added because it has bad characters in the filename.");
    EXPECT_EQ(ui.messages[0].title, "Tessaline");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(ui.yields, 3) << "one yield per chosen file";
}

// A window asks the form to let its loop run at most so often: yields that
// come sooner are not passed on.
TEST_F(AddFilesByDialogTest, AWindowsYieldPacingPassesOnTheFirstYieldAndNotTheNextSoonAfter) {
    // The hour-long pacing passes on the first yield and drops the next two, which come within the
    // hour. All three rows are still appended.
    MainForm paced(settings, ui, observer, platform::NativeFileSystem(),
                   MainFormSetup{"", nullptr, std::chrono::hours(1)});
    ui.openFilesAnswer = {folder.write("a.txt", "x"), folder.write("b.txt", "x"),
                          folder.write("c.txt", "x")};
    paced.addTextFiles();
    EXPECT_EQ(paced.rows().count(), 3u);
    EXPECT_EQ(ui.yields, 1) << "the later two came within the hour";
}

TEST_F(AddFilesByDialogTest, SingleUnqueryablePathIsRefusedWithAMessage) {
    // A lone path that does not exist, such as a typed name, is refused. Only the message's start,
    // the path and "\r\r", is checked.
    ui.openFilesAnswer = {folder.file("typed-name.txt")};
    form.addTextFiles();
    EXPECT_TRUE(texts().empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.find(folder.file("typed-name.txt") + "\r\r"), 0u);
}

TEST_F(AddFilesByDialogTest, OverfullSelectionAddsNothing) {
    // openFilesTooMany makes the dialog report an overflowing selection. Nothing is added, and the
    // one message points the user to the Add All button.
    ui.openFilesTooMany = true;
    form.addTextFiles();
    EXPECT_TRUE(texts().empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "You've selected too many files to add.\r\rPlease try adding via the \"Add All\" "
              "button.");
    EXPECT_EQ(ui.messages[0].title, "Tessaline");
}

TEST_F(AddFilesByDialogTest, ClearingTheListMidwayKeepsAddingTheRest) {
    const auto a = folder.write("a.txt", "x");
    const auto b = folder.write("b.txt", "x");
    ui.openFilesAnswer = {a, b};
    // Handlers run one per yield, in order. The second yield comes after a is appended and before
    // b, so the clear removes a and b is still appended afterwards.
    ui.onYield = {[] {}, [&] { form.clearList(); }};
    form.addTextFiles();
    EXPECT_EQ(texts(), std::vector<std::string>{b});
}

TEST(OpenFileBufferTest, OnePathOrAFolderAndNamesBecomeFullPaths) {
    // The dialog gives a full path, with its drive on Windows.
    const std::string folder =
        NativePathStyle() == PathStyle::Windows ? std::string("C:\\data") : std::string("/data");
    // An empty buffer yields no paths.
    EXPECT_TRUE(PathsFromOpenFileBuffer("").empty());
    // A single full path comes back unchanged.
    EXPECT_EQ(PathsFromOpenFileBuffer(folder + test::Native("/a.txt")),
              std::vector<std::string>{folder + test::Native("/a.txt")});
    // In the multi-select form, the folder is followed by NUL-separated names, and each name is
    // joined to the folder with the native separator.
    const auto joined = folder + std::string(1, '\0') + "a.txt" + std::string(1, '\0') + "b.txt";
    const std::vector<std::string> both = {folder + test::Native("/a.txt"),
                                           folder + test::Native("/b.txt")};
    EXPECT_EQ(PathsFromOpenFileBuffer(joined), both);
    // A folder that already ends in a separator, as a drive root does, is joined without adding a
    // second one.
    const auto slashed = folder + test::Native("/") + std::string(1, '\0') + "a.txt" +
                         std::string(1, '\0') + "b.txt";
    EXPECT_EQ(PathsFromOpenFileBuffer(slashed), both) << "no doubled separator";
}

TEST(OpenFileBufferTest, LengthCountsCharactersOfTheBufferForm) {
    // One path counts its own characters: "/d/a.txt" is 8.
    EXPECT_EQ(OpenFileBufferLength({U"/d/a.txt"}), 8u);
    // Several paths count the folder "/d" plus its NUL (3), then each name plus its terminator:
    // "a.txt" gives 6 and "bb.txt" gives 7, 16 in all.
    EXPECT_EQ(OpenFileBufferLength({U"/d/a.txt", U"/d/bb.txt"}), 3u + 6u + 7u);
    // Counting is done in UTF-32 code points: "/é" plus NUL is 3, "é.txt" plus terminator is 6,
    // and "b.txt" plus terminator is 6.
    EXPECT_EQ(OpenFileBufferLength({U"/\u00e9/\u00e9.txt", U"/x/b.txt"}), 3u + 6u + 6u)
        << "a letter is one character however many bytes it takes";
}

}  // namespace
}  // namespace tessaline
