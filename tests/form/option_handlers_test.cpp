/*
 * Tests the handlers a window's controls call: each click or text change is stored at once through
 * the settings catalogue and shown in the form's options or state. Colour and folder choices go
 * through the ui's pickers; a cancelled folder browse changes nothing, while a cancelled colour
 * picker stores the current colour again.
 */
#include <gtest/gtest.h>

#include <string>

#include "form/settings_catalogue.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

class OptionHandlersTest : public test::FormFixture {
  protected:
    void SetUp() override { form.load(); }
    // Answers "<absent>" for a key never written, so it can be told from a key stored empty.
    std::string stored(std::string_view key) { return settings.read(key, "<absent>"); }
    OptionHandlers& handlers() { return form.optionHandlers(); }
};

TEST_F(OptionHandlersTest, EachClickStoresBothButtonsOfItsPair) {
    // Clicking one button of a pair writes both keys, one "True" and one "False".
    handlers().clickMode(true);
    EXPECT_EQ(stored(setting::kTextMode.key), "True");
    EXPECT_EQ(stored(setting::kTableMode.key), "False");
    EXPECT_TRUE(form.options().textMode);
    EXPECT_FALSE(form.options().tableMode);

    handlers().clickSaveLocation(false);
    EXPECT_EQ(stored(setting::kSaveToFolder.key), "False");
    EXPECT_EQ(stored(setting::kSaveBesideInput.key), "True");
    // Saving beside the input disables the output-folder frame, and choosing the folder again
    // enables it.
    EXPECT_FALSE(form.state().outputFolderEnabled);
    handlers().clickSaveLocation(true);
    EXPECT_EQ(stored(setting::kSaveToFolder.key), "True");
    EXPECT_EQ(stored(setting::kSaveBesideInput.key), "False");
    EXPECT_TRUE(form.state().outputFolderEnabled);
}

// Texts are stored exactly as given, an empty separator and a half-typed folder included; unlike a
// browsed folder, nothing is appended.
TEST_F(OptionHandlersTest, TextsAreStoredVerbatimOnEveryChange) {
    handlers().changeFontSize("12");
    handlers().changeFontFace("Bob's Face");
    handlers().changeSeparator("");
    handlers().changeOutputFolder("/half/typ");
    EXPECT_EQ(stored(setting::kFontSize.key), "12");
    EXPECT_EQ(stored(setting::kFontFace.key), "Bob's Face");
    EXPECT_EQ(stored(setting::kSeparator.key), "");
    EXPECT_EQ(stored(setting::kOutputFolder.key), "/half/typ");
    EXPECT_EQ(form.options().font().size, "12");
    EXPECT_EQ(form.options().separator, "");
}

TEST_F(OptionHandlersTest, ChangeColorStartsFromTheSwatchAndStoresWhatComesBack) {
    // The picker is started from the swatch's colour.
    handlers().setSwatch(0x00FF00);
    ui.colorAnswer = 255;
    form.changeColor();
    EXPECT_EQ(ui.colorStarts.back(), 0x00FF00);
    EXPECT_EQ(stored(setting::kFontColor.key), "255");
    EXPECT_EQ(form.options().font().color, 255);

    ui.colorAnswer.reset();  // cancelled
    // The stale value shows that a cancelled picker writes the key again with the colour the
    // options already hold.
    settings.write(setting::kFontColor.key, "stale");
    form.changeColor();
    EXPECT_EQ(stored(setting::kFontColor.key), "255") << "the same colour is stored again";
    EXPECT_EQ(form.options().font().color, 255);
    EXPECT_TRUE(errorReports().empty());
}

TEST_F(OptionHandlersTest, BrowsedFolderGetsOneTrailingSeparator) {
    // The last browsed folder is where the first browse starts.
    settings.write(setting::kLastOutputFolder.key, test::Native("/last"));
    // A separator is appended only when the chosen folder lacks one: "/out" gains one, while "/"
    // and "/data/" keep theirs unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {test::Native("/out"), test::Native("/out/")},
        {test::Native("/"), test::Native("/")},
        {test::Native("/data/"), test::Native("/data/")}};
    for (const auto& [chosen, box] : cases) {
        ui.folderAnswer = chosen;
        form.browseOutputFolder();
        EXPECT_EQ(form.options().outputFolder, box);
        EXPECT_EQ(stored(setting::kOutputFolder.key), box);
        // The last-folder key keeps the folder exactly as chosen, without the appended separator.
        EXPECT_EQ(stored(setting::kLastOutputFolder.key), chosen);
    }
    EXPECT_EQ(ui.browsePrompts.front(), "Please select folder:");
    EXPECT_EQ(ui.browseStarts.front(), test::Native("/last"));
    EXPECT_EQ(ui.browseStarts[1], test::Native("/out"))
        << "the next browse starts where the last ended";
}

TEST_F(OptionHandlersTest, CancelledBrowseChangesNothing) {
    handlers().changeOutputFolder("/keep/");
    const auto before = settings.values();
    // An empty answer is how the ui reports a cancelled browse.
    ui.folderAnswer = "";
    form.browseOutputFolder();
    EXPECT_EQ(form.options().outputFolder, "/keep/");
    EXPECT_EQ(settings.values(), before);
    // The last-folder key was never written here, so the browse starts from an empty folder.
    EXPECT_EQ(ui.browseStarts.back(), "") << "first use starts with no folder";
}

}  // namespace
}  // namespace tessaline
