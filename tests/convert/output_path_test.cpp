/*
 * Checks that OutputPathFor keeps the input's base name, swapping only its last extension for
 * .htm, and places the result in the given folder or beside the input. The folder works with or
 * without a trailing separator and is ignored for BesideInput. Names with no extension, or only a
 * leading dot, keep their whole name. Windows drive and UNC paths and POSIX paths are all covered.
 */
#include "convert/output_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaline {
namespace {

TEST(OutputPathTest, BaseNamePlusHtmInTheOutputFolderOrBesideTheInput) {
    struct Case {
        std::string input;
        SaveLocation where;
        std::string folder;
        PathStyle style;
        std::string output;
    };
    const auto out = SaveLocation::OutputFolder;
    const auto beside = SaveLocation::BesideInput;
    const auto win = PathStyle::Windows;
    const auto posix = PathStyle::Posix;
    // For example, "report.final.txt" gives "report.final.htm", and ".profile" gives
    // ".profile.htm", not ".htm".
    const std::vector<Case> cases = {
        {"C:\\data\\report.final.txt", out, "C:\\out\\", win, "C:\\out\\report.final.htm"},
        {"C:\\data\\report.final.txt", out, "C:\\out", win, "C:\\out\\report.final.htm"},
        {"C:\\data\\report.final.txt", beside, "C:\\out\\", win, "C:\\data\\report.final.htm"},
        {"C:\\data\\README", beside, "", win, "C:\\data\\README.htm"},
        {"C:\\data\\.profile", beside, "", win, "C:\\data\\.profile.htm"},
        {"\\\\host\\share\\a.txt", beside, "", win, "\\\\host\\share\\a.htm"},
        {"/data/report.final.txt", out, "/out/", posix, "/out/report.final.htm"},
        {"/data/report.final.txt", out, "/out", posix, "/out/report.final.htm"},
        {"/data/report.final.txt", beside, "/out", posix, "/data/report.final.htm"},
        {"/data/.profile", beside, "", posix, "/data/.profile.htm"},
        {"/notes.txt", beside, "", posix, "/notes.htm"},
        {"notes.txt", beside, "", posix, "notes.htm"},
        {"notes.txt", out, "results", posix, "results/notes.htm"},
        {"sub/notes.txt", beside, "", posix, "sub/notes.htm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutputPathFor(c.input, c.where, c.folder, c.style), c.output) << c.input;
    }
}

}  // namespace
}  // namespace tessaline
