/*
 * Checks that the in-memory settings store returns the default only for absent keys, and that
 * writing a key again replaces its value.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "base/failure.h"
#include "base/settings_store.h"

namespace tessaline {
namespace {

TEST(MemorySettingsStoreTest, AbsentKeyReadsTheDefaultEmptyTextReadsEmpty) {
    MemorySettingsStore store;
    EXPECT_EQ(store.read("Output Folder", "/home/u/Desktop/"), "/home/u/Desktop/");
    // An empty value is still a stored value, so the default no longer applies to it.
    store.write("Output Folder", "");
    EXPECT_EQ(store.read("Output Folder", "/home/u/Desktop/"), "");
    store.write("Option1", "True");
    store.write("Option1", "False");
    EXPECT_EQ(store.read("Option1", "0"), "False");
    EXPECT_EQ(store.values().size(), 2u);
}

}  // namespace
}  // namespace tessaline
