#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"

namespace tessaline {
namespace {

class AddFilesByDialogTest : public test::FormFixture {
  protected:
    std::string nulJoined(const std::vector<std::string>& parts) {
        std::string text;
        for (const auto& p : parts) {
            text += (text.empty() ? "" : std::string(1, '\0')) + p;
        }
        return text;
    }
    std::vector<std::string> texts() const { return form.rows().texts(); }
};

TEST_F(AddFilesByDialogTest, DialogIsAskedForTextFilesWithSeveralAllowed) {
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
    const auto a = folder.write("a.txt", "x");
    ui.openFilesAnswer = a;
    form.addTextFiles();
    form.addTextFiles();
    EXPECT_EQ(texts(), (std::vector<std::string>{a, a}));
}

TEST_F(AddFilesByDialogTest, SeveralFilesJoinTheirFolderWithoutDoubledSeparators) {
    const auto a = folder.write("a.txt", "x");
    const auto c = folder.write("c.txt", "x");
    const auto dir = folder.path().string();
    ui.openFilesAnswer = nulJoined({dir + test::Native("/"), "a.txt", "missing.txt", "c.txt"});
    form.addTextFiles();
    EXPECT_EQ(texts(), (std::vector<std::string>{a, c}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              folder.file("missing.txt") +
                  "\r\rwas not added because it has bad characters in the filename.");
    EXPECT_EQ(ui.messages[0].title, "Tessaline");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(ui.yields, 3) << "one yield per chosen file";
}

TEST_F(AddFilesByDialogTest, SingleUnqueryablePathIsRefusedWithAMessage) {
    ui.openFilesAnswer = folder.file("typed-name.txt");
    form.addTextFiles();
    EXPECT_TRUE(texts().empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.find(folder.file("typed-name.txt") + "\r\r"), 0u);
}

TEST_F(AddFilesByDialogTest, OverfullSelectionAddsNothing) {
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
    ui.openFilesAnswer = nulJoined({folder.path().string(), "a.txt", "b.txt"});
    ui.onYield = {[] {}, [&] { form.clearList(); }};
    form.addTextFiles();
    EXPECT_EQ(texts(), std::vector<std::string>{b});
}

}  // namespace
}  // namespace tessaline
