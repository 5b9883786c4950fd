#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/settings_catalogue.h"
#include "base/settings_store.h"
#include "platform/file_queries.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace tessaline {
namespace {

TEST(SettingsCatalogueTest, EveryKeyHasItsDefault) {
    const std::vector<std::pair<std::string_view, std::string>> expected = {
        {"Option1", "0"},        {"Option2", "1"},     {"Option3", "1"},    {"Option4", "0"},
        {"Font Style", "Arial"}, {"Font Size", "3"},   {"Font Color", "0"}, {"Text3", ","},
        {"LastFolderDot", ""},   {"Extension", "txt"}, {"LastFolder", ""},  {"Snapshot", ""}};
    for (const auto& [key, fallback] : expected) {
        EXPECT_EQ(SettingDefault(key), fallback) << key;
    }
    std::set<std::string_view> keys;
    for (const auto& definition : kSettingsCatalogue) {
        keys.insert(definition.key);
    }
    EXPECT_EQ(keys.size(), expected.size() + 1) << "keys are unique and Output Folder is listed";
    EXPECT_THROW(SettingDefault("No Such Key"), std::invalid_argument);
}

TEST(SettingsCatalogueTest, OutputFolderDefaultsToTheDesktopWithASeparator) {
    test::FaultyFileSystem fs;
    const auto desktop = fs.desktopFolder();
    ASSERT_TRUE(desktop.has_value());
    EXPECT_EQ(GetDesktopFolder(fs), *desktop + test::Native("/"));
    EXPECT_TRUE(setting::kOutputFolder.computedDefault);
    EXPECT_THROW(SettingDefault(key::kOutputFolder), std::invalid_argument)
        << "only the platform knows the Desktop";
}

TEST(SettingsCatalogueTest, EachReaderReadsItsOwnDefault) {
    MemorySettingsStore store;
    EXPECT_EQ(ReadSetting(store, setting::kSnapshotAtStartUp), "");
    EXPECT_EQ(ReadSetting(store, setting::kSnapshotWhenLoading), "False");
    EXPECT_EQ(ReadSetting(store, setting::kOutputFolder, "/home/u/Desktop/"), "/home/u/Desktop/");
    store.write(key::kSampleSnapshot, "x");
    store.write(key::kOutputFolder, "");
    EXPECT_EQ(ReadSetting(store, setting::kSnapshotWhenLoading), "x");
    EXPECT_EQ(ReadSetting(store, setting::kOutputFolder, "/home/u/Desktop/"), "");
}

TEST(MemorySettingsStoreTest, AbsentKeyReadsTheDefaultEmptyTextReadsEmpty) {
    MemorySettingsStore store;
    EXPECT_EQ(store.read(key::kOutputFolder, "/home/u/Desktop/"), "/home/u/Desktop/");
    store.write(key::kOutputFolder, "");
    EXPECT_EQ(store.read(key::kOutputFolder, "/home/u/Desktop/"), "");
    store.write(key::kTextMode, "True");
    store.write(key::kTextMode, "False");
    EXPECT_EQ(store.read(key::kTextMode, "0"), "False");
    EXPECT_EQ(store.values().size(), 2u);
}

}  // namespace
}  // namespace tessaline
