#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/settings_catalogue.h"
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
    std::vector<std::string> texts() const { return form.rows().texts(); }
};

TEST_F(AddFolderTest, AsksForAnExtensionThenAFolderAndRemembersBoth) {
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

    ui.textAnswer = "*";
    form.addFolder();
    EXPECT_EQ(ui.textProposals[1], "txt");
    EXPECT_EQ(ui.browseStarts[1], tree());
    EXPECT_EQ(settings.read(setting::kWalkExtension.key, ""), "*");
    EXPECT_EQ(texts().size(), 2u + 3u) << "every file, and the earlier rows again";
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
}

TEST_F(AddFolderTest, CancelsStopWithoutTouchingTheList) {
    ui.textAnswer.reset();
    form.addFolder();
    ui.textAnswer = "";
    form.addFolder();
    EXPECT_FALSE(settings.values().contains(std::string(setting::kWalkExtension.key)));
    EXPECT_TRUE(ui.browseStarts.empty());

    ui.textAnswer = "doc";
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
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
    const auto rows = texts();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "kept"), 3);
}

TEST_F(AddFolderTest, DroppedFilesStayAsTheyAreAndFoldersAreWalked) {
    const auto loose = folder.write("loose.bin", "x");
    std::filesystem::create_directory(folder.file("empty"));
    form.drop({loose, tree(), folder.file("empty"), loose, folder.file("not-there.txt")});
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           loose, folder.file("tree/a.txt"), folder.file("tree/b.doc"),
                           folder.file("tree/sub/c.txt"), loose, folder.file("not-there.txt")}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form.state().pointer, PointerShape::Default);
}

}  // namespace
}  // namespace tessaline
