#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "base/failure.h"
#include "base/settings_catalogue.h"
#include "base/settings_store.h"

namespace tessaline {
namespace {

TEST(SettingsCatalogueTest, EveryKeyHasItsDefault) {
    const std::vector<std::pair<std::string_view, std::string>> expected = {
        {"Option1", "0"},           {"Option2", "1"},
        {"Option3", "1"},           {"Option4", "0"},
        {"Font Style", "Arial"},    {"Font Size", "3"},
        {"Font Color", "0"},        {"Text3", ","},
        {"LastFolderDot", ""},      {"Extension", "txt"},
        {"LastFolder", ""},         {"Snapshot", ""},
        {"Quoted Fields", "False"}, {"Header Row", "False"},
        {"Escape HTML", "False"},   {"Whole Document", "False"},
        {"Input Encoding", "as-is"}};
    for (const auto& [key, fallback] : expected) {
        EXPECT_EQ(SettingDefault(key), fallback) << key;
    }
    std::set<std::string_view> keys;
    for (const auto& definition : kSettingsCatalogue) {
        keys.insert(definition.key);
    }
    EXPECT_EQ(keys.size(), kSettingsCatalogue.size()) << "one row per key";
    EXPECT_EQ(keys.size(), expected.size() + 1) << "and Output Folder is listed";
    EXPECT_THROW(SettingDefault("No Such Key"), std::invalid_argument);
    EXPECT_THROW(SettingDefault(setting::kOutputFolder.key), std::invalid_argument)
        << "only the platform knows the Desktop";
}

TEST(SettingsCatalogueTest, EachReaderReadsItsOwnDefault) {
    MemorySettingsStore store;
    EXPECT_EQ(ReadSetting(store, setting::kSampleSnapshot), "");
    EXPECT_EQ(ReadSettingLater(store, setting::kSampleSnapshot), "False");
    EXPECT_EQ(ReadSetting(store, setting::kOutputFolder, "/home/u/Desktop/"), "/home/u/Desktop/");
    store.write(setting::kSampleSnapshot.key, "x");
    store.write(setting::kOutputFolder.key, "");
    EXPECT_EQ(ReadSetting(store, setting::kSampleSnapshot), "x");
    EXPECT_EQ(ReadSettingLater(store, setting::kSampleSnapshot), "x");
    EXPECT_EQ(ReadSetting(store, setting::kOutputFolder, "/home/u/Desktop/"), "");
}

TEST(SettingsCatalogueTest, AReaderThatDoesNotFitItsRowIsRefused) {
    MemorySettingsStore store;
    EXPECT_THROW(ReadSetting(store, setting::kOutputFolder), std::invalid_argument);
    EXPECT_THROW(ReadSetting(store, setting::kFontFace, "x"), std::invalid_argument);
    EXPECT_THROW(ReadSettingLater(store, setting::kFontFace), std::invalid_argument);
}

TEST(SettingsCatalogueTest, TypedHelpersWriteTheStoredFormsAndReadThemBack) {
    MemorySettingsStore store;
    EXPECT_FALSE(ReadBooleanSetting(store, setting::kTextMode)) << "the default";
    EXPECT_EQ(ReadIntegerSetting(store, setting::kFontColor), 0);
    WriteBooleanSetting(store, setting::kTextMode, true);
    WriteIntegerSetting(store, setting::kFontColor, -255);
    WriteSetting(store, setting::kSeparator, "");
    EXPECT_EQ(store.values().at("Option1"), "True");
    EXPECT_EQ(store.values().at("Font Color"), "-255");
    EXPECT_EQ(store.values().at("Text3"), "");
    EXPECT_TRUE(ReadBooleanSetting(store, setting::kTextMode));
    EXPECT_EQ(ReadIntegerSetting(store, setting::kFontColor), -255);
    store.write(setting::kFontColor.key, "teal");
    EXPECT_THROW(ReadIntegerSetting(store, setting::kFontColor), TypeMismatch);
}

TEST(MemorySettingsStoreTest, AbsentKeyReadsTheDefaultEmptyTextReadsEmpty) {
    MemorySettingsStore store;
    EXPECT_EQ(store.read(setting::kOutputFolder.key, "/home/u/Desktop/"), "/home/u/Desktop/");
    store.write(setting::kOutputFolder.key, "");
    EXPECT_EQ(store.read(setting::kOutputFolder.key, "/home/u/Desktop/"), "");
    store.write(setting::kTextMode.key, "True");
    store.write(setting::kTextMode.key, "False");
    EXPECT_EQ(store.read(setting::kTextMode.key, "0"), "False");
    EXPECT_EQ(store.values().size(), 2u);
}

}  // namespace
}  // namespace tessaline
