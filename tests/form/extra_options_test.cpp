// The "Options" menu's choices: each stored the moment it changes, restored
// at start-up, and handed to the batch run.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "form/settings_catalogue.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

class ExtraOptionsTest : public test::FormFixture {
  protected:
    void SetUp() override { form.load(); }
    template <class Row>
    std::string stored(const Row& which) {
        return settings.read(which.key, "<absent>");
    }
};

TEST_F(ExtraOptionsTest, EachItemTurnsOverOrChoosesAndIsStoredAtOnce) {
    // One menu item: the key it writes and the text stored after a first click; flags store
    // "True", and encodings store their own name.
    struct Case {
        MenuAction action;
        std::string_view key;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {MenuAction::QuotedFields, setting::kQuotedFields.key, "True"},
        {MenuAction::HeaderRow, setting::kHeaderRow.key, "True"},
        {MenuAction::EscapeHtml, setting::kEscapeHtml.key, "True"},
        {MenuAction::WholeDocument, setting::kWholeDocument.key, "True"},
        {MenuAction::DetectSeparator, setting::kDetectSeparator.key, "True"},
        {MenuAction::EncodingAuto, setting::kInputEncoding.key, "auto"},
        {MenuAction::EncodingUtf16Le, setting::kInputEncoding.key, "utf-16le"},
        {MenuAction::EncodingUtf16Be, setting::kInputEncoding.key, "utf-16be"},
        {MenuAction::EncodingUtf16, setting::kInputEncoding.key, "utf-16"},
        {MenuAction::EncodingWindows1252, setting::kInputEncoding.key, "windows-1252"},
        {MenuAction::EncodingIso8859_1, setting::kInputEncoding.key, "iso-8859-1"},
        {MenuAction::EncodingUtf8, setting::kInputEncoding.key, "utf-8"},
        {MenuAction::EncodingAsIs, setting::kInputEncoding.key, "as-is"},
    };
    for (const auto& c : cases) {
        // Loading reads these keys without writing them, so each key is still unwritten before its
        // first click.
        EXPECT_EQ(settings.read(c.key, "<absent>"), "<absent>") << "nothing written before a click";
        form.perform(c.action);
        EXPECT_EQ(settings.read(c.key, "<absent>"), c.stored) << MenuItemOf(c.action).caption;
        EXPECT_TRUE(form.menuChecked(c.action)) << MenuItemOf(c.action).caption;
        // Encoding items are choices rather than toggles, so only flags are clicked a second time
        // and expected to store "False".
        if (!MenuItemOf(c.action).encoding) {
            form.perform(c.action);
            EXPECT_EQ(settings.read(c.key, "<absent>"), "False") << "a second click turns it off";
            EXPECT_FALSE(form.menuChecked(c.action));
        }
        // All encoding items share one key, so the store is replaced after each case for the next
        // case to find its key unwritten again; the form itself is kept.
        settings = MemorySettingsStore();
    }
    // The last encoding clicked was as-is, so the earlier utf-16 item must have lost its mark.
    EXPECT_FALSE(form.menuChecked(MenuAction::EncodingUtf16)) << "one encoding at a time";
}

TEST_F(ExtraOptionsTest, StartUpRestoresEachChoiceAndReportsWhatDoesNotRead) {
    // The store is primed before a new form loads: a boolean word, a digit, text that is no
    // boolean, and an encoding name.
    settings.write(setting::kQuotedFields.key, "True");
    settings.write(setting::kHeaderRow.key, "1");
    // A flag that cannot be read falls back to its default and adds one report to the ui instead
    // of stopping the load.
    settings.write(setting::kEscapeHtml.key, "sometimes");
    settings.write(setting::kInputEncoding.key, "utf-16");
    settings.write(setting::kDetectSeparator.key, "True");
    test::ScriptedUi startUi;
    // Each form gets its own ScriptedUi, so one load's messages are kept apart from another's and
    // from the fixture's ui.
    MainForm started(settings, startUi, observer);
    started.load();
    const auto& extras = started.options().extras;
    EXPECT_TRUE(extras.quotedFields);
    EXPECT_TRUE(extras.headerRow);
    EXPECT_FALSE(extras.escapeHtml) << "its default";
    EXPECT_FALSE(extras.wholeDocument);
    EXPECT_EQ(extras.encoding, InputEncoding::Utf16);
    EXPECT_TRUE(extras.detectSeparator);
    ASSERT_EQ(startUi.messages.size(), 1u);
    // A name as a person types it reads too.
    settings.write(setting::kInputEncoding.key, "Latin1");
    test::ScriptedUi typedUi;
    MainForm typed(settings, typedUi, observer);
    typed.load();
    EXPECT_EQ(typed.options().extras.encoding, InputEncoding::Iso8859_1);
    // "Latin1" maps to Iso8859_1 with no report of its own; the one message left comes from the
    // escape flag, which is still stored as "sometimes".
    EXPECT_EQ(typedUi.messages.size(), 1u) << "only the escape setting's own report";
    // find returning 0 requires the report to begin with the error kind, followed by where in the
    // load it arose.
    EXPECT_EQ(startUi.messages[0].text.find("Type mismatch\r\nin TessalineTable2021/08/31.Form1."
                                            "Form_Load at line 204"),
              0u)
        << startUi.messages[0].text;

    settings.write(setting::kInputEncoding.key, "latin9");  // no encoding of ours
    test::ScriptedUi againUi;
    MainForm again(settings, againUi, observer);
    again.load();
    // An unknown name falls back to as-is and adds a second report after the escape flag's, naming
    // a different position in the load.
    EXPECT_EQ(again.options().extras.encoding, InputEncoding::AsIs);
    ASSERT_EQ(againUi.messages.size(), 2u);
    EXPECT_NE(againUi.messages[1].text.find("at line 208"), std::string::npos);
}

// Every item has an access key, a letter or digit after "&", and no two
// items of one menu share one, the submenu's caption among the items.
TEST(MenuLayoutTest, EveryItemHasAnAccessKeyOfItsOwnWithinItsMenu) {
    // Returns the lowercased character after a caption's single '&'; a missing or second '&' or a
    // non-alphanumeric key fails the test, and a trailing '&' gives '\0', which isalnum rejects.
    const auto keyOf = [](std::string_view caption) {
        const auto amp = caption.find('&');
        EXPECT_NE(amp, std::string_view::npos) << caption;
        EXPECT_EQ(caption.find('&', amp + 1), std::string_view::npos) << caption;
        const char key = amp + 1 < caption.size() ? caption[amp + 1] : '\0';
        // The cast to unsigned char keeps bytes above 127 from reaching isalnum as negative
        // values, which is undefined behaviour.
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(key))) << caption;
        return static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    };
    // The Options menu map starts with the encoding submenu's caption, because that caption sits
    // among the Options items and must not share a key with them.
    std::map<char, std::string_view> options{{keyOf(kEncodingMenuCaption), kEncodingMenuCaption}};
    std::map<char, std::string_view> encodings;
    for (const auto& item : kMenuItems) {
        // Items marked as encodings belong to the submenu and are checked only against each other.
        auto& menu = item.encoding ? encodings : options;
        // emplace keeps the first caption for a key, so at->second names the earlier item when a
        // key is shared.
        const auto [at, fresh] = menu.emplace(keyOf(item.caption), item.caption);
        EXPECT_TRUE(fresh) << item.caption << " shares its key with " << at->second;
    }
    // Each caption lands in one of the two maps, so the total matches the items plus the submenu
    // caption only if no key was shared.
    EXPECT_EQ(options.size() + encodings.size(), kMenuItems.size() + 1);
}

// The table's own choices mean nothing to a paragraph: greyed while it is
// chosen, with their marks kept for when a table is chosen again.
TEST_F(ExtraOptionsTest, TheTablesOwnChoicesAreGreyedForAParagraph) {
    // A table-only item is checked before switching to text mode, to show that its mark survives
    // the greying.
    form.perform(MenuAction::QuotedFields);
    form.perform(ControlAction::ChooseTextMode);
    for (const auto& item : kMenuItems) {
        // Preview is greyed along with the table's marks, although it is a command.
        const bool tableOnly =
            item.action == MenuAction::QuotedFields || item.action == MenuAction::HeaderRow ||
            item.action == MenuAction::DetectSeparator || item.action == MenuAction::Preview;
        EXPECT_EQ(form.menuEnabled(item.action), !tableOnly) << item.caption;
    }
    EXPECT_TRUE(form.menuChecked(MenuAction::QuotedFields));
    form.perform(ControlAction::ChooseTableMode);
    for (const auto& item : kMenuItems) {
        // Choosing a table again enables every item, the greyed ones included.
        EXPECT_TRUE(form.menuEnabled(item.action)) << item.caption;
    }
}

TEST_F(ExtraOptionsTest, TheBatchRunConvertsWithTheChoices) {
    std::filesystem::create_directory(folder.file("out"));
    form.optionHandlers().changeOutputFolder(folder.file("out") + test::Native("/"));
    // One field holds a comma inside quotes and another holds angle brackets, one for each choice
    // clicked below.
    form.rows().append(folder.write("a.txt", "\"x,y\",<z>\n"));
    form.perform(MenuAction::QuotedFields);
    form.perform(MenuAction::EscapeHtml);
    form.startConverting();
    // The result keeps the input's name with the .htm extension, in the chosen folder, and can be
    // read once startConverting returns.
    const auto html = test::ReadBytes(folder.file("out/a.htm"));
    // With quoted fields the quotes go and the comma stays inside one cell; with HTML escaping the
    // brackets become entities.
    EXPECT_NE(html.find(">x,y</font></td>"), std::string::npos) << html;
    EXPECT_NE(html.find(">&lt;z&gt;</font></td>"), std::string::npos) << html;
}

// Data a result is written despite is a warning in the window: the run goes
// on, and after "Done." one box names each file with what it held, the
// first ten of them.
TEST_F(ExtraOptionsTest, DataWarningsAreToldOnceAfterDone) {
    std::filesystem::create_directory(folder.file("out"));
    form.optionHandlers().changeOutputFolder(folder.file("out") + test::Native("/"));
    // Quoted fields turn the unclosed quote on each warned file's second line into a warning, and
    // UTF-8 input turns the 0xFF byte into an invalid sequence.
    form.perform(MenuAction::QuotedFields);
    form.perform(MenuAction::EncodingUtf8);
    struct Case {
        std::size_t files;
        std::vector<std::string> expectedParts;
        std::string absent;
    };
    // Twelve files exceed the ten that are listed, so f00 to f09 are named, f10 is not, and the
    // remaining two are only counted.
    const std::vector<Case> cases = {
        {0, {}, ""},
        {1,
         {"1 file was converted with warnings:\r\r",
          "f00.csv:\r    line 2: quoted field never closed",
          "\r    1 byte sequence not valid in the input encoding written as U+FFFD"},
         "more"},
        {12, {"12 files were converted with warnings:", "f09.csv:", "\r\rand 2 more"}, "f10.csv"},
    };
    for (const auto& c : cases) {
        form.clearList();
        for (std::size_t i = 0; i < c.files; ++i) {
            // Names are zero-padded, so the ten listed ones run f00 to f09 and the first unlisted
            // one is f10.
            const auto name = std::string("f") + (i < 10 ? "0" : "") + std::to_string(i) + ".csv";
            form.rows().append(folder.write(name, "a,b\n\"open\xFF,\n"));
        }
        // A warning-free file is added in every case: it must stay out of the box, and with no
        // warned files the run shows only "Done.".
        form.rows().append(folder.write("clean.csv", "a,b\n"));
        // Earlier cases' messages are dropped, so indexes 0 and 1 refer to this run.
        ui.messages.clear();
        form.startConverting();
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages[0].text, "Done.") << "every file converted first";
        if (c.files == 0) {
            EXPECT_EQ(ui.messages.size(), 1u) << "nothing more without warnings";
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 2u);
        const auto& told = ui.messages[1];
        EXPECT_EQ(told.icon, MessageIcon::Exclamation);
        for (const auto& part : c.expectedParts) {
            EXPECT_NE(told.text.find(part), std::string::npos) << part << " in " << told.text;
        }
        EXPECT_EQ(told.text.find(c.absent), std::string::npos) << told.text;
        EXPECT_EQ(told.text.find("clean.csv"), std::string::npos);
        // Warnings do not stop output: the first warned file still has its result.
        EXPECT_TRUE(std::filesystem::exists(folder.file("out/f00.htm"))) << "written all the same";
    }
}

// "Preview…" reads the selected row's file, or the first row's, with the
// current choices, and says what is in effect and what was detected.
TEST_F(ExtraOptionsTest, PreviewShowsTheChosenRowsFileAsTheRunWillSplitIt) {
    // With no rows, Preview gives Start's message and opens no preview.
    form.perform(MenuAction::Preview);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No files added.") << "as Start says it";
    EXPECT_TRUE(ui.previews.empty());

    form.rows().append(folder.write("first.csv", "a,b\n"));
    // The second file uses semicolons and holds single bytes above 127, which the detection
    // choices below must recognise.
    form.rows().append(folder.write("second.csv", "Name;Stadt\nZo\xEB;K\xF6ln\n"));
    form.perform(MenuAction::Preview);
    ASSERT_EQ(ui.previews.size(), 1u);
    EXPECT_EQ(ui.previews[0].title, "Preview: first.csv") << "the first row without a selection";
    // With no choice clicked, the heading shows the defaults, as-is and a comma, without a
    // detected mark.
    EXPECT_EQ(ui.previews[0].heading, "as-is \u00B7 separator ,");
    EXPECT_FALSE(ui.previews[0].cellsUtf8);

    // Selecting the second row makes Preview read it instead of the first.
    form.rows().select(1);
    form.perform(MenuAction::HeaderRow);
    form.perform(MenuAction::DetectSeparator);
    form.perform(MenuAction::EncodingAuto);
    form.perform(MenuAction::Preview);
    ASSERT_EQ(ui.previews.size(), 2u);
    const auto& view = ui.previews[1];
    EXPECT_EQ(view.title, "Preview: second.csv");
    EXPECT_EQ(view.heading, "windows-1252 (detected) \u00B7 separator ; (detected)");
    // Cells are converted from the detected code page to UTF-8, each of those single bytes
    // becoming two.
    EXPECT_EQ(view.rows, (std::vector<std::vector<std::string>>{{"Name", "Stadt"},
                                                                {"Zo\xC3\xAB", "K\xC3\xB6ln"}}));
    EXPECT_EQ(view.columns, 2u);
    EXPECT_TRUE(view.headerRow);
    EXPECT_TRUE(view.cellsUtf8);
    EXPECT_EQ(view.note, "");
    EXPECT_FALSE(form.menuChecked(MenuAction::Preview)) << "a command shows no mark";

    // Once the selected row's file is gone, Preview opens nothing new and shows one exclamation
    // box naming the file.
    std::filesystem::remove(folder.file("second.csv"));
    ui.messages.clear();
    form.perform(MenuAction::Preview);
    EXPECT_EQ(ui.previews.size(), 2u);
    ASSERT_EQ(ui.messages.size(), 1u) << "a file that cannot be read is told";
    EXPECT_NE(ui.messages[0].text.find("second.csv\r\rcannot be read: "), std::string::npos)
        << ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
}

}  // namespace
}  // namespace tessaline
