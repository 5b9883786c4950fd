/*
 * Checks the path queries against a real temporary folder, and checks GetDesktopFolder in both
 * path styles against a fake whose desktop answer each test sets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <system_error>

#include "base/path_style.h"
#include "platform/file_queries.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace tessaline {
namespace {

TEST(FileQueriesTest, PathExistsAndIsFolderAskTheFileSystem) {
    test::TempFolder folder;
    const auto file = folder.write("f.txt", "x");
    const auto missing = folder.file("missing");
    EXPECT_TRUE(PathExists(folder.path().string()));
    EXPECT_TRUE(PathExists(file));
    EXPECT_FALSE(PathExists(missing));
    EXPECT_TRUE(IsFolder(folder.path().string()));
    EXPECT_FALSE(IsFolder(file));
    EXPECT_FALSE(IsFolder(missing));
    EXPECT_FALSE(IsFolder(""));
}

// Despite its name, it returns whatever desktop holds, so one object serves both the found and the
// missing cases.
class NoDesktop final : public test::FaultyFileSystem {
  public:
    std::optional<std::string> desktopFolder() override { return desktop; }
    std::optional<std::string> desktop;
};

TEST(FileQueriesTest, GetDesktopFolderAddsOneSeparatorOrFails) {
    NoDesktop fs;
    fs.desktop = "C:\\Users\\u\\Desktop";
    EXPECT_EQ(GetDesktopFolder(fs, PathStyle::Windows), "C:\\Users\\u\\Desktop\\");
    fs.desktop = "/home/u/Desktop";
    EXPECT_EQ(GetDesktopFolder(fs, PathStyle::Posix), "/home/u/Desktop/");
    // With no desktop, GetDesktopFolder throws std::system_error carrying invalid_argument instead
    // of returning an empty folder.
    fs.desktop.reset();
    try {
        GetDesktopFolder(fs, PathStyle::Posix);
        FAIL() << "no Desktop must fail";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::invalid_argument);
    }
}

}  // namespace
}  // namespace tessaline
