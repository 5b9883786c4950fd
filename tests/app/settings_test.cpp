/*
 * Tests the settings catalogue and the memory store. They cover the default for each known key,
 * that the catalogue's keys are unique, the desktop-based default for the output folder, and that
 * the store tells a missing key apart from one written with empty text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/settings_catalogue.h"
#include "app/settings_store.h"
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
    // The set drops duplicate keys, so its size equals the twelve listed keys plus Output Folder
    // only when the catalogue holds thirteen distinct keys.
    EXPECT_EQ(keys.size(), expected.size() + 1) << "keys are unique and Output Folder is listed";
    EXPECT_THROW(SettingDefault("No Such Key"), std::invalid_argument);
}

TEST(SettingsCatalogueTest, OutputFolderDefaultsToTheDesktopWithASeparator) {
    test::FaultyFileSystem fs;
    const auto desktop = fs.desktopFolder();
    ASSERT_TRUE(desktop.has_value());
    // The expected default is the fake file system's desktop folder followed by the native
    // separator.
    EXPECT_EQ(SettingDefault(key::kOutputFolder, fs), *desktop + test::Native("/"));
}

TEST(MemorySettingsStoreTest, AbsentKeyReadsTheDefaultEmptyTextReadsEmpty) {
    MemorySettingsStore store;
    EXPECT_EQ(store.read(key::kOutputFolder, "/home/u/Desktop/"), "/home/u/Desktop/");
    store.write(key::kOutputFolder, "");
    EXPECT_EQ(store.read(key::kOutputFolder, "/home/u/Desktop/"), "");
    store.write(key::kOption1, "True");
    store.write(key::kOption1, "False");
    EXPECT_EQ(store.read(key::kOption1, "0"), "False");
    // Two keys were written, and the second write to Option1 replaced the first, so the store
    // holds two values.
    EXPECT_EQ(store.values().size(), 2u);
}

}  // namespace
}  // namespace tessaline
