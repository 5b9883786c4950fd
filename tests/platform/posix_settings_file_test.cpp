// The settings file on a real disk: what two running copies write is kept,
// a copy holding the lock is waited for, and a failure gives the system's
// own reason.
#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace tessaline::platform {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Each write merges into what is on disk, so the second copy keeps the first copy's change and the
// comment line; a space in a key is stored as %20.
TEST(SettingsFileTest, TwoRunningCopiesKeepEachOthersChanges) {
    TempFolder folder;
    const auto path = folder.write("conf/Tessaline.conf", "; mine\n[General]\nText3=;\n");
    SettingsFile first(path);
    SettingsFile second(path);
    first.write("Text3", "|");
    second.write("Font Size", "4");
    EXPECT_EQ(ReadBytes(path), "; mine\n[General]\nText3=|\nFont%20Size=4\n");
    EXPECT_EQ(SettingsFile(path).read("Text3", ""), "|");
    EXPECT_FALSE(second.failure().has_value());
}

// Holding flock on the folder that contains the file stalls the writer thread, and 200 ms later
// the file still holds the old value; closing the handle lets the write finish.
TEST(SettingsFileTest, AWriteWaitsForTheCopyThatHoldsTheLock) {
    TempFolder folder;
    const auto path = folder.file("conf/Tessaline.conf");
    SettingsFile store(path);
    store.write("Text3", "a");  // makes the folder
    const int held = ::open(folder.file("conf").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::thread writer([&] { store.write("Text3", "b"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(ReadBytes(path), "[General]\nText3=a\n") << "not written under another's lock";
    ::close(held);
    writer.join();
    EXPECT_EQ(ReadBytes(path), "[General]\nText3=b\n");
    EXPECT_FALSE(store.failure().has_value());
}

// A regular file standing where the folder should be makes the write fail with ENOTDIR. The
// failure names the full path, and this object still returns the value for the rest of the
// session.
TEST(SettingsFileTest, AFailureGivesTheSystemsOwnReason) {
    TempFolder folder;
    const auto blocker = folder.write("not-a-folder", "x");
    SettingsFile store(blocker + "/Tessaline.conf");
    EXPECT_FALSE(store.failure().has_value()) << "nothing there yet is no failure";
    store.write("Text3", ";");
    ASSERT_TRUE(store.failure().has_value());
    EXPECT_EQ(store.failure()->where, blocker + "/Tessaline.conf");
    EXPECT_EQ(store.failure()->reason, std::strerror(ENOTDIR));
    EXPECT_EQ(store.read("Text3", ""), ";") << "the session still has it";
}

}  // namespace
}  // namespace tessaline::platform
