/*
 * Tests the path helpers in both Windows and POSIX styles: file name, folder, extension removal,
 * collapsing doubled separators, whether a path lies within a folder, and exact lookup in a list.
 * Each style treats only its own separator as one, so a path written with the other style's
 * separator stays whole.
 */
#include "base/path_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tessaline {
namespace {

// Each Windows example with its POSIX twin.
struct PathCase {
    std::string windows;
    std::string posix;
    std::string windowsResult;
    std::string posixResult;
};

// Each case runs twice, the Windows path in Windows style and the POSIX path in POSIX style, and
// each failure is tagged with its input.
void ExpectBothStyles(const std::vector<PathCase>& cases,
                      std::string (*helper)(std::string_view, PathStyle)) {
    for (const auto& c : cases) {
        EXPECT_EQ(helper(c.windows, PathStyle::Windows), c.windowsResult) << c.windows;
        EXPECT_EQ(helper(c.posix, PathStyle::Posix), c.posixResult) << c.posix;
    }
}

TEST(PathHelpersTest, FileNameOfPathTakesTheTextAfterTheLastSeparator) {
    // In the last case each path uses the other style's separator, so nothing is split and the
    // whole text is the name.
    ExpectBothStyles({{"C:\\a\\b.txt", "/a/b.txt", "b.txt", "b.txt"},
                      {"b.txt", "b.txt", "b.txt", "b.txt"},
                      {"C:\\a\\", "/a/", "", ""},
                      {"", "", "", ""},
                      {"a/b.txt", "a\\b.txt", "a/b.txt", "a\\b.txt"}},
                     FileNameOfPath);
}

TEST(PathHelpersTest, FolderOfPathKeepsTheLastSeparator) {
    // A network path keeps its leading pair; for example, the folder of \\host\x is \\host\.
    ExpectBothStyles({{"C:\\a\\b.txt", "/a/b.txt", "C:\\a\\", "/a/"},
                      {"b.txt", "b.txt", "", ""},
                      {"\\\\host\\x", "//host/x", "\\\\host\\", "//host/"}},
                     FolderOfPath);
}

TEST(PathHelpersTest, StripExtensionDropsTheLastDotUnlessItLeads) {
    // Only a dot after the first character counts: ".profile" is kept, "a." loses its dot, and
    // ".." loses its second dot, leaving ".".
    const std::vector<std::pair<std::string, std::string>> cases = {{"report.txt", "report"},
                                                                    {"a.b.c", "a.b"},
                                                                    {".profile", ".profile"},
                                                                    {".htaccess", ".htaccess"},
                                                                    {"a.", "a"},
                                                                    {"README", "README"},
                                                                    {"", ""},
                                                                    {"..", "."},
                                                                    {"x.tar.gz", "x.tar"}};
    for (const auto& [name, stripped] : cases) {
        EXPECT_EQ(StripExtension(name), stripped) << name;
    }
}

TEST(PathHelpersTest, CollapseDoubledSeparatorsMakesOnePassOverPairs) {
    // One left-to-right pass turns each pair into one separator, so three in a row become two and
    // four become two. In Windows style a path's leading pair stays, keeping a network prefix; in
    // POSIX style "//host/share/f" becomes "/host/share/f".
    ExpectBothStyles(
        {{"C:\\out\\\\a.htm", "/out//a.htm", "C:\\out\\a.htm", "/out/a.htm"},
         {"\\\\\\\\host\\\\x", "////host//x", "\\\\host\\x", "/host/x"},
         {"", "", "", ""},
         {"\\\\", "//", "\\\\", "/"},
         {"\\a", "/a", "\\\\a", "/a"},
         {"\\\\host\\share\\f", "//host/share/f", "\\\\host\\share\\f", "/host/share/f"},
         {"a\\\\\\b", "a///b", "a\\\\b", "a//b"},
         {"a\\\\\\\\b", "a////b", "a\\\\b", "a//b"},
         {"a\\b", "a/b", "a\\b", "a/b"}},
        CollapseDoubledSeparators);
}

// A sibling whose name begins like the folder's is not inside it.
TEST(PathHelpersTest, PathLiesWithinTakesTheFolderAndWhatIsBelowIt) {
    // POSIX style compares case exactly, so "/W/Top/a" lies outside "/w/top", while Windows style
    // ignores case, including the drive letter.
    const struct {
        const char* path;
        const char* folder;
        PathStyle style;
        bool within;
    } cases[] = {
        {"/w/top", "/w/top", PathStyle::Posix, true},
        {"/w/top/a/b.txt", "/w/top", PathStyle::Posix, true},
        {"/w/topside/s.txt", "/w/top", PathStyle::Posix, false},
        {"/w/side", "/w/top", PathStyle::Posix, false},
        {"/w", "/w/top", PathStyle::Posix, false},
        {"/etc/shadow", "/", PathStyle::Posix, true},
        {"/W/Top/a", "/w/top", PathStyle::Posix, false},
        {"c:\\W\\Top\\a.txt", "C:\\w\\top", PathStyle::Windows, true},
        {"C:\\w\\topside", "C:\\w\\top", PathStyle::Windows, false},
        {"D:\\x", "C:\\", PathStyle::Windows, false},
        {"C:\\x", "C:\\", PathStyle::Windows, true},
    };
    // A folder lies within itself, and a root folder holds every path below it. A parent, a
    // sibling, or a name that merely begins with the folder's text, such as "/w/topside", lies
    // outside.
    for (const auto& c : cases) {
        EXPECT_EQ(PathLiesWithin(c.path, c.folder, c.style), c.within)
            << c.path << " in " << c.folder;
    }
}

TEST(PathHelpersTest, ListContainsTextComparesExactly) {
    // The match is exact: case, a trailing space, and a full path versus a bare name all make a
    // difference. An empty list holds nothing.
    const std::vector<std::string> rows = {"C:\\x\\A.txt", "b.txt"};
    EXPECT_FALSE(ListContainsText({}, "a.txt"));
    EXPECT_TRUE(ListContainsText(rows, "b.txt"));
    EXPECT_FALSE(ListContainsText(rows, "C:\\x\\a.txt"));
    EXPECT_FALSE(ListContainsText(rows, "b.txt "));
}

}  // namespace
}  // namespace tessaline
