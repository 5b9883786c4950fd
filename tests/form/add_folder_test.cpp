/*
 * Tests Add All File(s) In Folder and dropping. addFolder asks for an extension and then a folder,
 * remembers both in settings, and appends every matching file found in the folder and its
 * subfolders. While a walk runs, the form shows the hourglass, refuses Delete, Clear List and
 * Start, and yields to the window, including while a long folder's rows are appended. A nested
 * walk or a run keeps the hourglass until the last of them ends. Each test starts from a tree
 * holding a.txt, b.doc and sub/c.txt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "form/settings_catalogue.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

class AddFolderTest : public test::FormFixture {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.file("tree/sub"));
        folder.write("tree/a.txt", "x");
        folder.write("tree/b.doc", "x");
        folder.write("tree/sub/c.txt", "x");
    }
    std::string tree() const { return folder.file("tree"); }
    // Snapshots the row texts so whole lists, in order, can be compared.
    std::vector<std::string> texts() const { return form.rows().texts(); }
};

TEST_F(AddFolderTest, AsksForAnExtensionThenAFolderAndRemembersBoth) {
    // The first call has nothing stored, so the prompt proposes "txt" and the browse starts from
    // an empty folder. The "txt" answer appends a.txt and then sub/c.txt, so subfolders are walked
    // after the folder's own files.
    ui.textAnswer = "txt";
    ui.folderAnswer = tree();
    form.addFolder();
    ASSERT_EQ(ui.textPrompts.size(), 1u);
    EXPECT_EQ(ui.textPrompts[0].text,
              "Enter file extension to load:\r\r(* for all files, txt for all txt files, doc for "
              "all doc files, etc.)");
    EXPECT_EQ(ui.textPrompts[0].title, "Tessaline");
    EXPECT_EQ(ui.textProposals[0], "txt");
    EXPECT_EQ(ui.browsePrompts[0], "Please select folder:");
    EXPECT_EQ(ui.browseStarts[0], "");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{folder.file("tree/a.txt"), folder.file("tree/sub/c.txt")}));

    // The second call proposes the remembered "txt" and starts browsing at the remembered tree.
    // Its "*" appends all three files after the earlier two rows, with no deduplication, and
    // replaces the stored extension.
    ui.textAnswer = "*";
    form.addFolder();
    EXPECT_EQ(ui.textProposals[1], "txt");
    EXPECT_EQ(ui.browseStarts[1], tree());
    EXPECT_EQ(settings.read(setting::kWalkExtension.key, ""), "*");
    EXPECT_EQ(texts().size(), 2u + 3u) << "every file, and the earlier rows again";
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
}

TEST_F(AddFolderTest, CancelsStopWithoutTouchingTheList) {
    // A reset answer means the prompt was cancelled, and an empty answer is treated the same way.
    // Neither stores an extension or opens the browse.
    ui.textAnswer.reset();
    form.addFolder();
    ui.textAnswer = "";
    form.addFolder();
    EXPECT_FALSE(settings.values().contains(std::string(setting::kWalkExtension.key)));
    EXPECT_TRUE(ui.browseStarts.empty());

    ui.textAnswer = "doc";
    // An empty folder answer is a cancelled browse. The extension was stored before browsing, so
    // it stays, while no folder is stored and no rows or messages appear.
    ui.folderAnswer = "";
    form.addFolder();
    EXPECT_EQ(settings.read(setting::kWalkExtension.key, ""), "doc")
        << "kept although the browse was cancelled";
    EXPECT_FALSE(settings.values().contains(std::string(setting::kLastWalkedFolder.key)));
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AddFolderTest, HourglassShowsDuringTheWalkAndLeavesAfterNestedWalks) {
    ui.textAnswer = "txt";
    ui.folderAnswer = tree();
    std::vector<PointerShape> seen;
    bool nested = false;
    // Each of the three yields appends a "kept" row, selects the first row and presses Delete. The
    // first yield also starts a second walk inside the first. Three "kept" rows at the end show
    // that every handler ran and none of their appends was undone.
    for (int i = 0; i < 3; ++i) {
        ui.onYield.push_back([&] {
            seen.push_back(form.state().pointer);
            form.rows().append("kept");
            form.rows().select(0);
            form.list().keyDown(kDeleteKey);  // refused while busy
            if (!nested) {
                nested = true;
                form.addFolder();  // a second walk inside the first
            }
        });
    }
    form.addFolder();
    EXPECT_FALSE(seen.empty());
    for (const auto shape : seen) {
        EXPECT_EQ(shape, PointerShape::Hourglass);
    }
    // Every recorded yield, including those after the nested walk ended, saw the hourglass. The
    // pointer returns to default only when the outer walk ends.
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
    const auto rows = texts();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "kept"), 3);
}

// Start during a walk (its own or a dropped folder's) is ignored: a run over
// half a list that says "Done." would be a wrong result. Once the walk has
// ended, Start converts the whole list.
TEST_F(AddFolderTest, StartIsIgnoredWhileAWalkIsStillFillingTheList) {
    ui.textAnswer = "txt";
    ui.folderAnswer = tree();
    std::filesystem::create_directory(folder.file("out"));
    // The out folder is empty at the start of each pass, so an empty folder proves that no Start
    // got through.
    form.optionHandlers().changeOutputFolder(folder.file("out") + "/");
    // The same refusal is checked once for a walk started by addFolder and once for a walk started
    // by dropping the folder.
    for (const bool dropped : {false, true}) {
        form.clearList();
        ui.messages.clear();
        std::vector<bool> refused;
        ui.onYield.push_back([&] {
            // A refused Start starts no run, shows no message and writes nothing to out.
            form.startConverting();
            refused.push_back(!form.converting() && ui.messages.empty() &&
                              std::filesystem::is_empty(folder.file("out")));
        });
        if (dropped) {
            form.drop({tree()});
        } else {
            form.addFolder();
        }
        ASSERT_EQ(refused.size(), 1u) << "the walk yielded";
        EXPECT_TRUE(refused[0]) << (dropped ? "drop" : "Add All File(s) In Folder");
        EXPECT_EQ(form.state().pointer, PointerShape::Default);
        ASSERT_GT(form.rows().count(), 0u);
        form.startConverting();
        EXPECT_FALSE(std::filesystem::is_empty(folder.file("out"))) << "Start after the walk runs";
        // Out is emptied again so the next pass can tell whether its Start wrote anything.
        std::filesystem::remove_all(folder.file("out"));
        std::filesystem::create_directory(folder.file("out"));
    }
}

// A walk inside a run's yield: the hourglass goes only when the last of them ends.
TEST_F(AddFolderTest, TheHourglassStaysUntilBothARunAndAWalkHaveEnded) {
    ui.textAnswer = "txt";
    ui.folderAnswer = tree();
    // The list holds only a.txt, so the run makes one yield, and the whole walk happens inside it.
    // The pointer read right after the walk must still be the hourglass, because the run is not
    // over.
    form.optionHandlers().changeOutputFolder(folder.file("tree/sub") + "/");
    form.clearList();
    form.rows().append(folder.file("tree/a.txt"));
    std::vector<PointerShape> afterWalk;
    ui.onYield.push_back([&] {
        form.addFolder();
        afterWalk.push_back(form.state().pointer);
    });
    form.startConverting();
    ASSERT_EQ(afterWalk.size(), 1u);
    EXPECT_EQ(afterWalk[0], PointerShape::Hourglass) << "the run goes on after the walk";
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
}

// One folder of many files whose rows are slow to show: the walk yields
// while it appends them, and the busy refusals hold in those yields.
TEST_F(AddFolderTest, AFolderOfManyFilesYieldsWhileItsRowsAreAppended) {
    // Each append sleeps 1 ms, so appending 300 rows takes at least 300 ms, long enough for the
    // walk to yield several times before its rows are all in.
    constexpr int kFiles = 300;
    for (int i = 0; i < kFiles; ++i) {
        folder.write("many/f" + std::to_string(i) + ".txt", "x");
    }
    observer.onAppend = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    ui.textAnswer = "txt";
    ui.folderAnswer = folder.file("many");
    std::vector<std::size_t> rowsAtYield;
    // A hundred handlers are enough for every yield the walk makes.
    for (int i = 0; i < 100; ++i) {
        ui.onYield.push_back([&] {
            const auto rows = form.rows().count();
            rowsAtYield.push_back(rows);
            form.clearList();  // refused while the walk shows the hourglass
            // Clear List is refused while the walk runs, so the count a handler reads must be
            // unchanged after its clear.
            EXPECT_EQ(form.rows().count(), rows);
        });
    }
    form.addFolder();
    // A midway yield saw some but not all of the 300 rows, which shows the walk yielded while it
    // appended them and not only before or after.
    const auto midway = std::count_if(rowsAtYield.begin(), rowsAtYield.end(), [](std::size_t n) {
        return n > 0 && n < static_cast<std::size_t>(kFiles);
    });
    EXPECT_GE(midway, 2) << "yields while the folder's rows were appended";
    EXPECT_EQ(form.rows().count(), static_cast<std::size_t>(kFiles));
}

TEST_F(AddFolderTest, DroppedFilesStayAsTheyAreAndFoldersAreWalked) {
    const auto loose = folder.write("loose.bin", "x");
    std::filesystem::create_directory(folder.file("empty"));
    // Dropped files are kept exactly as given, even a non-txt file, a duplicate or a missing path.
    // A dropped folder is walked with no extension filter, so b.doc is included, and its files
    // take the folder's place in the order. The empty folder adds nothing, and no messages are
    // shown.
    form.drop({loose, tree(), folder.file("empty"), loose, folder.file("not-there.txt")});
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           loose, folder.file("tree/a.txt"), folder.file("tree/b.doc"),
                           folder.file("tree/sub/c.txt"), loose, folder.file("not-there.txt")}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
}

}  // namespace
}  // namespace tessaline
