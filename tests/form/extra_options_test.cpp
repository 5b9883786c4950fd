// The "Options" menu's choices: each stored the moment it changes, restored
// at start-up, and handed to the batch run.
#include <gtest/gtest.h>

#include <filesystem>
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
        {MenuAction::EncodingUtf16, setting::kInputEncoding.key, "utf-16"},
        {MenuAction::EncodingWindows1252, setting::kInputEncoding.key, "windows-1252"},
        {MenuAction::EncodingIso8859_1, setting::kInputEncoding.key, "iso-8859-1"},
        {MenuAction::EncodingUtf8, setting::kInputEncoding.key, "utf-8"},
        {MenuAction::EncodingAsIs, setting::kInputEncoding.key, "as-is"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings.read(c.key, "<absent>"), "<absent>") << "nothing written before a click";
        form.perform(c.action);
        EXPECT_EQ(settings.read(c.key, "<absent>"), c.stored) << MenuItemOf(c.action).caption;
        EXPECT_TRUE(form.menuChecked(c.action)) << MenuItemOf(c.action).caption;
        if (!MenuItemOf(c.action).encoding) {
            form.perform(c.action);
            EXPECT_EQ(settings.read(c.key, "<absent>"), "False") << "a second click turns it off";
            EXPECT_FALSE(form.menuChecked(c.action));
        }
        settings = MemorySettingsStore();
    }
    EXPECT_FALSE(form.menuChecked(MenuAction::EncodingUtf16)) << "one encoding at a time";
}

TEST_F(ExtraOptionsTest, StartUpRestoresEachChoiceAndReportsWhatDoesNotRead) {
    settings.write(setting::kQuotedFields.key, "True");
    settings.write(setting::kHeaderRow.key, "1");
    settings.write(setting::kEscapeHtml.key, "sometimes");
    settings.write(setting::kInputEncoding.key, "utf-16");
    test::ScriptedUi startUi;
    MainForm started(settings, startUi, observer);
    started.load();
    const auto& extras = started.options().extras;
    EXPECT_TRUE(extras.quotedFields);
    EXPECT_TRUE(extras.headerRow);
    EXPECT_FALSE(extras.escapeHtml) << "its default";
    EXPECT_FALSE(extras.wholeDocument);
    EXPECT_EQ(extras.encoding, InputEncoding::Utf16);
    ASSERT_EQ(startUi.messages.size(), 1u);
    // A name as a person types it reads too.
    settings.write(setting::kInputEncoding.key, "Latin1");
    test::ScriptedUi typedUi;
    MainForm typed(settings, typedUi, observer);
    typed.load();
    EXPECT_EQ(typed.options().extras.encoding, InputEncoding::Iso8859_1);
    EXPECT_EQ(typedUi.messages.size(), 1u) << "only the escape setting's own report";
    EXPECT_EQ(startUi.messages[0].text.find("Type mismatch\r\nin TessalineTable2021/08/31.Form1."
                                            "Form_Load at line 204"),
              0u)
        << startUi.messages[0].text;

    settings.write(setting::kInputEncoding.key, "latin9");  // no encoding of ours
    test::ScriptedUi againUi;
    MainForm again(settings, againUi, observer);
    again.load();
    EXPECT_EQ(again.options().extras.encoding, InputEncoding::AsIs);
    ASSERT_EQ(againUi.messages.size(), 2u);
    EXPECT_NE(againUi.messages[1].text.find("at line 208"), std::string::npos);
}

// The table's own choices mean nothing to a paragraph: greyed while it is
// chosen, with their marks kept for when a table is chosen again.
TEST_F(ExtraOptionsTest, TheTablesOwnChoicesAreGreyedForAParagraph) {
    form.perform(MenuAction::QuotedFields);
    form.perform(ControlAction::ChooseTextMode);
    for (const auto& item : kMenuItems) {
        const bool tableOnly =
            item.action == MenuAction::QuotedFields || item.action == MenuAction::HeaderRow;
        EXPECT_EQ(form.menuEnabled(item.action), !tableOnly) << item.caption;
    }
    EXPECT_TRUE(form.menuChecked(MenuAction::QuotedFields));
    form.perform(ControlAction::ChooseTableMode);
    for (const auto& item : kMenuItems) {
        EXPECT_TRUE(form.menuEnabled(item.action)) << item.caption;
    }
}

TEST_F(ExtraOptionsTest, TheBatchRunConvertsWithTheChoices) {
    std::filesystem::create_directory(folder.file("out"));
    form.optionHandlers().changeOutputFolder(folder.file("out") + test::Native("/"));
    form.rows().append(folder.write("a.txt", "\"x,y\",<z>\n"));
    form.perform(MenuAction::QuotedFields);
    form.perform(MenuAction::EscapeHtml);
    form.startConverting();
    const auto html = test::ReadBytes(folder.file("out/a.htm"));
    EXPECT_NE(html.find(">x,y</font></td>"), std::string::npos) << html;
    EXPECT_NE(html.find(">&lt;z&gt;</font></td>"), std::string::npos) << html;
}

}  // namespace
}  // namespace tessaline
