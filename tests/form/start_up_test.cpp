/*
 * Drives the main form's start-up through FormFixture, which supplies the form, a scripted ui, the
 * settings store, an observer and a temporary folder. Each test seeds settings first, then calls
 * load(), then reads options() and state(). Together they cover a first start, options read back
 * from the store, error reports that let later steps still run, a missing desktop, the random
 * home-page draw, skin and cursor files beside the program, and the pointer while hovering and
 * converting. The last test checks the title shortening done by ApplicationTitleFor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "form/application_title.h"
#include "form/settings_catalogue.h"
#include "support/fakes.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

using test::FormFixture;

class StartUpTest : public FormFixture {};

TEST_F(StartUpTest, FirstStartShowsTheDefaults) {
    form.load();
    const auto& options = form.options();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(options.textMode);
    EXPECT_TRUE(options.tableMode);
    EXPECT_TRUE(options.saveToFolder);
    EXPECT_FALSE(options.saveBesideInput);
    EXPECT_EQ(options.font(), FontStyle{});
    EXPECT_EQ(options.separator, ",");
    // The default folder is the native desktop path with one native separator appended after it.
    EXPECT_EQ(options.outputFolder,
              *platform::NativeFileSystem().desktopFolder() + test::Native("/"));
    EXPECT_TRUE(form.state().outputFolderEnabled);
    EXPECT_EQ(form.state().caption, "Tessaline");
    EXPECT_EQ(form.state().applicationTitle, "Tessaline");
    EXPECT_EQ(form.state().listColumnCaption, "Text File(s)");
    EXPECT_EQ(form.state().listColumnWidthTwips, 7000);
    EXPECT_EQ(form.state().fontFaces, ui.fonts) << "every screen font, duplicates kept";
    const auto& sizes = form.state().fontSizes;
    // Nineteen sizes run from "+1" at the front, through "-1" at index 6 and "1" at index 12, to
    // "7" at the back; only these four points are pinned.
    ASSERT_EQ(sizes.size(), 19u);
    EXPECT_EQ(sizes.front(), "+1");
    EXPECT_EQ(sizes[6], "-1");
    EXPECT_EQ(sizes[12], "1");
    EXPECT_EQ(sizes.back(), "7");
    // The restored texts write their values straight back.
    EXPECT_EQ(settings.read(setting::kFontFace.key, ""), "Arial");
    // So after a first start the store holds the desktop-based folder rather than nothing.
    EXPECT_EQ(settings.read(setting::kOutputFolder.key, ""), options.outputFolder);
}

// Booleans are accepted as "True"/"False" and as "1"/"0", and an empty separator or output folder
// is kept empty rather than replaced by a default.
TEST_F(StartUpTest, StoredOptionsComeBack) {
    settings.write(setting::kTextMode.key, "True");
    settings.write(setting::kTableMode.key, "False");
    settings.write(setting::kSaveToFolder.key, "0");
    settings.write(setting::kSaveBesideInput.key, "1");
    settings.write(setting::kFontFace.key, "Courier New");
    settings.write(setting::kFontSize.key, "+2");
    settings.write(setting::kFontColor.key, "255");
    settings.write(setting::kSeparator.key, "");
    settings.write(setting::kOutputFolder.key, "");
    form.load();
    const auto& options = form.options();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(options.textMode);
    EXPECT_FALSE(options.tableMode);
    EXPECT_FALSE(options.saveToFolder);
    EXPECT_TRUE(options.saveBesideInput);
    EXPECT_FALSE(form.state().outputFolderEnabled);
    EXPECT_EQ(options.font(), (FontStyle{"Courier New", "+2", 255}));
    EXPECT_EQ(options.separator, "");
    EXPECT_EQ(options.outputFolder, "") << "a cleared box stays cleared";
}

// Text mode and table mode are read one after the other, and the later one settles a clash. With
// both stored as "True", table ends true and text false, while "-1"/"0" leaves text true and table
// false.
TEST_F(StartUpTest, OptionPairsFollowTheOrderOfAssignment) {
    struct Case {
        const char* option1;
        const char* option2;
        bool text;
        bool table;
    };
    for (const auto& c : {Case{"True", "True", false, true}, Case{"False", "False", false, false},
                          Case{"-1", "0", true, false}}) {
        test::ScriptedUi quietUi;
        MemorySettingsStore store;
        test::CountingObserver seen;
        store.write(setting::kTextMode.key, c.option1);
        store.write(setting::kTableMode.key, c.option2);
        MainForm fresh(store, quietUi, seen);
        fresh.load();
        EXPECT_EQ(fresh.options().textMode, c.text) << c.option1 << "/" << c.option2;
        EXPECT_EQ(fresh.options().tableMode, c.table) << c.option1 << "/" << c.option2;
    }
}

// Two bad values give two reports, yet load() goes on: the separator stored after them is still
// applied, and the stored texts are not rewritten.
TEST_F(StartUpTest, UnreadableValueIsReportedAtItsStepAndTheRestStillLoads) {
    settings.write(setting::kFontColor.key, "red");
    settings.write(setting::kTextMode.key, "maybe");
    settings.write(setting::kSeparator.key, ";");
    form.load();
    const auto reports = errorReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].text,
              "Type mismatch\r\nin TessalineTable2021/08/31.Form1.Form_Load at line 136\r\r"
              "Please email screenshot of this message to support@tessaline.example");
    // "Type mismatch" is 13 characters, so its \r lies before index 16, and the search from 16
    // finds the \r that ends the location; only that head of the second report is compared.
    EXPECT_EQ(reports[1].text.substr(0, reports[1].text.find('\r', 16)),
              "Type mismatch\r\nin TessalineTable2021/08/31.Form1.Form_Load at line 184");
    EXPECT_EQ(reports[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(form.options().font().color, 0) << "the swatch keeps its colour";
    EXPECT_FALSE(form.options().textMode);
    EXPECT_EQ(form.options().separator, ";") << "later steps still ran";
    EXPECT_EQ(settings.read(setting::kFontColor.key, ""), "red")
        << "the stored value is left alone";
}

class NoDesktopFileSystem final : public test::FaultyFileSystem {
  public:
    std::optional<std::string> desktopFolder() override { return std::nullopt; }
};

TEST_F(StartUpTest, WithoutADesktopTheFolderBoxStaysEmpty) {
    NoDesktopFileSystem fs;
    settings.write(setting::kOutputFolder.key, "/stored/");
    // The stored "/stored/" is not used: the failed desktop lookup is reported once as "Invalid
    // argument", and the folder box ends empty.
    MainForm withoutDesktop(settings, ui, observer, fs);
    withoutDesktop.load();
    const auto reports = errorReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].text.find("Invalid argument\r\n"), std::string::npos);
    EXPECT_NE(reports[0].text.find("at line 188"), std::string::npos);
    EXPECT_EQ(withoutDesktop.options().outputFolder, "");
}

// The fraction is the ui's random draw. The page opens for 0.065 and 0.0699 but not for 0.055,
// 0.0701 or 0.0, so only a narrow band just below 0.07 opens it, which the test's name puts at one
// draw in a hundred.
TEST_F(StartUpTest, HomePageOpensOnOneDrawInAHundred) {
    for (const auto& [fraction, opens] : std::vector<std::pair<double, bool>>{
             {0.065, true}, {0.0699, true}, {0.055, false}, {0.0701, false}, {0.0, false}}) {
        test::ScriptedUi drawUi;
        drawUi.random = fraction;
        MemorySettingsStore store;
        test::CountingObserver seen;
        MainForm fresh(store, drawUi, seen);
        fresh.load();
        EXPECT_EQ(drawUi.addresses.size(), opens ? 1u : 0u) << fraction;
    }
}

// The first form finds only an empty x folder beside the program, so it applies no skin, sets no
// hand cursor and shows no message.
TEST_F(StartUpTest, SkinAndHandPictureAreUsedWhenTheyLieBesideTheProgram) {
    std::filesystem::create_directories(folder.file("program/x"));
    MainForm bare(settings, ui, observer, platform::NativeFileSystem(),
                  MainFormSetup{folder.file("program")});
    bare.load();
    EXPECT_TRUE(ui.skins.empty());
    EXPECT_EQ(bare.state().handCursorFile, "");
    EXPECT_TRUE(ui.messages.empty());

    // Once x/o.cjs and HAND-M.CUR exist, a second form applies that one skin and uses that hand
    // file; the drag cursor path points into the program folder even though no drag.ico was
    // written.
    const auto skin = folder.write("program/x/o.cjs", "QWidget {}");
    const auto hand = folder.write("program/HAND-M.CUR", "picture");
    MainForm dressed(settings, ui, observer, platform::NativeFileSystem(),
                     MainFormSetup{folder.file("program")});
    dressed.load();
    EXPECT_EQ(ui.skins, std::vector<std::string>{skin});
    EXPECT_EQ(dressed.state().handCursorFile, hand);
    EXPECT_EQ(dressed.state().dragCursorFile, folder.file("program/drag.ico"));
}

TEST_F(StartUpTest, HoverTurnsThePointerIntoAHandUnlessBusy) {
    form.load();
    form.hover(Hover::Hand);
    EXPECT_EQ(form.state().pointer, PointerShape::Custom);
    form.hover(Hover::Unchanged);
    EXPECT_EQ(form.state().pointer, PointerShape::Custom) << "left as it was";
    form.hover(Hover::Arrow);
    EXPECT_EQ(form.state().pointer, PointerShape::Default);

    form.rows().append(folder.write("a.txt", "x"));
    form.optionHandlers().changeOutputFolder(folder.path().string());
    std::vector<PointerShape> duringRun;
    // onYield runs while the conversion yields to the ui, and hovering then must keep the
    // hourglass whichever shape is asked for.
    ui.onYield.push_back([&] {
        form.hover(Hover::Hand);
        duringRun.push_back(form.state().pointer);
        form.hover(Hover::Arrow);
        duringRun.push_back(form.state().pointer);
    });
    form.startConverting();
    EXPECT_EQ(duringRun,
              (std::vector<PointerShape>{PointerShape::Hourglass, PointerShape::Hourglass}));
}

// Worked example for the last case: 20 a's, a space, 20 b's and " end" make 45 characters.
// Dropping "end" leaves 41, still over forty, so the b's go too and the 20 a's remain.
TEST(ApplicationTitleTest, DropsTheLastWordThenMoreUntilFortyCharactersRemain) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Tessaline", "Tessaline"},
        {"Tessaline Converter", "Tessaline"},
        {"a b c", "a b"},
        // 40 characters or fewer still lose their last word.
        {std::string(30, 'x') + " tail", std::string(30, 'x')},
        // The first cut leaves 41 characters, so a second word goes.
        {std::string(20, 'a') + " " + std::string(20, 'b') + " end", std::string(20, 'a')},
    };
    for (const auto& [name, title] : cases) {
        EXPECT_EQ(ApplicationTitleFor(name), title) << name;
    }
}

}  // namespace
}  // namespace tessaline
