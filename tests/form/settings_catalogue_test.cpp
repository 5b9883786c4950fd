// The remembered choices: each key once, each default as a first start reads
// it, and each value stored in the form earlier versions wrote.
#include "form/settings_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/failure.h"
#include "base/settings_store.h"

namespace tessaline {
namespace {

TEST(SettingsCatalogueTest, EveryKeyOnceAndEachDefaultAsAFirstStartReadsIt) {
    // An empty store gives each row its default: the table-mode and save-to-folder buttons start
    // chosen, and the other button of each pair does not.
    const MemorySettingsStore empty;
    EXPECT_FALSE(ReadSetting(empty, setting::kTextMode));
    EXPECT_TRUE(ReadSetting(empty, setting::kTableMode));
    EXPECT_TRUE(ReadSetting(empty, setting::kSaveToFolder));
    EXPECT_FALSE(ReadSetting(empty, setting::kSaveBesideInput));
    for (const auto& flag : {setting::kQuotedFields, setting::kHeaderRow, setting::kEscapeHtml,
                             setting::kWholeDocument}) {
        EXPECT_FALSE(ReadSetting(empty, flag)) << flag.key;
    }
    // The colour is read as an integer and is 0 by default.
    EXPECT_EQ(ReadSetting(empty, setting::kFontColor), 0);
    const std::vector<std::pair<Setting<std::string_view>, std::string>> texts = {
        {setting::kFontFace, "Arial"},      {setting::kFontSize, "3"},
        {setting::kSeparator, ","},         {setting::kLastOutputFolder, ""},
        {setting::kWalkExtension, "txt"},   {setting::kLastWalkedFolder, ""},
        {setting::kInputEncoding, "as-is"},
    };
    for (const auto& [row, fallback] : texts) {
        EXPECT_EQ(ReadSetting(empty, row), fallback) << row.key;
    }
    // Copying the keys into a set drops duplicates, so equal sizes mean each key appears once; the
    // set comparison then fixes the exact stored names.
    const std::set<std::string_view> keys(kSettingKeys.begin(), kSettingKeys.end());
    EXPECT_EQ(keys.size(), kSettingKeys.size()) << "one row per key";
    EXPECT_EQ(keys, (std::set<std::string_view>{
                        "Option1", "Option2", "Option3", "Option4", "Font Style", "Font Size",
                        "Font Color", "Text3", "Output Folder", "LastFolderDot", "Extension",
                        "Detect Separator", "LastFolder", "Snapshot", "Quoted Fields", "Header Row",
                        "Escape HTML", "Whole Document", "Input Encoding"}));
}

// The sample record has two readers with different defaults: empty at start-up and "False" later,
// which is what a missing record reads as when the button is pressed.
TEST(SettingsCatalogueTest, EachReaderReadsItsOwnDefault) {
    MemorySettingsStore store;
    EXPECT_EQ(ReadSettingAtStartUp(store, setting::kSampleSnapshot), "");
    EXPECT_EQ(ReadSettingLater(store, setting::kSampleSnapshot), "False");
    // The output folder's default comes from the caller rather than from the row.
    EXPECT_EQ(ReadSetting(store, setting::kOutputFolder, "/home/u/Desktop/"), "/home/u/Desktop/");
    WriteSetting(store, setting::kSampleSnapshot, "x");
    // Once a key is written, even with an empty text, every reader returns the stored value
    // instead of its default.
    WriteSetting(store, setting::kOutputFolder, "");
    EXPECT_EQ(ReadSettingAtStartUp(store, setting::kSampleSnapshot), "x");
    EXPECT_EQ(ReadSettingLater(store, setting::kSampleSnapshot), "x");
    EXPECT_EQ(ReadSetting(store, setting::kOutputFolder, "/home/u/Desktop/"), "");
}

TEST(SettingsCatalogueTest, ValuesAreStoredInTheFormsEarlierVersionsWroteAndReadBack) {
    MemorySettingsStore store;
    WriteSetting(store, setting::kTextMode, true);
    // Integers are stored as decimal text, negatives with a minus sign, and booleans as "True" or
    // "False".
    WriteSetting(store, setting::kFontColor, -255);
    WriteSetting(store, setting::kSeparator, "");
    EXPECT_EQ(store.values().at("Option1"), "True");
    EXPECT_EQ(store.values().at("Font Color"), "-255");
    EXPECT_EQ(store.values().at("Text3"), "");
    EXPECT_TRUE(ReadSetting(store, setting::kTextMode));
    EXPECT_EQ(ReadSetting(store, setting::kFontColor), -255);
    // Earlier versions stored the pairs as 0 and 1 too.
    store.write(setting::kTableMode.key, "0");
    EXPECT_FALSE(ReadSetting(store, setting::kTableMode));
    // An unreadable integer or flag throws TypeMismatch instead of falling back to the default.
    store.write(setting::kFontColor.key, "teal");
    EXPECT_THROW(ReadSetting(store, setting::kFontColor), TypeMismatch);
    store.write(setting::kHeaderRow.key, "maybe");
    EXPECT_THROW(ReadSetting(store, setting::kHeaderRow), TypeMismatch);
}

}  // namespace
}  // namespace tessaline
