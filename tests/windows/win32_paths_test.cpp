// The converter given paths in every form Windows writes them, and what only
// Windows shows of a batch: names in the code page, read-only and locked
// results.
#include <direct.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_convert.h"
#include "support/temp_folder.h"

namespace tessaline::cli {
namespace {

using tessaline::test::TempFolder;
using test::Convert;
using test::Mentions;

// Any path the system can give attributes for counts, file or folder.
bool Exists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Runs body with the current folder set to folder, as a user's prompt would be.
template <class Body>
void InFolder(const std::string& folder, Body&& body) {
    // An ASSERT that fails in body returns only from body, so the old folder is still put back.
    char before[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, before);
    // When the change fails, body is skipped and the current folder was never changed.
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.c_str())) << folder;
    body();
    ::SetCurrentDirectoryA(before);
}

TEST(Win32PathsTest, EveryPathFormGetsItsResultWhereItBelongs) {
    TempFolder folder;
    const auto root = folder.path().string();  // C:\...\tessaline-test-N
    ASSERT_EQ(root.substr(1, 2), ":\\");
    const auto drive = root.substr(0, 2);  // "C:"
    const auto rootless = root.substr(2);  // "\...\tessaline-test-N"
    folder.write("d/a.txt", "x\n");
    folder.write("d/m.txt", "x\n");
    folder.write("n.txt", "x\n");
    std::filesystem::create_directories(folder.file("out"));
    struct Case {
        std::vector<std::string> args;
        std::string result;  // relative to the folder
    };
    const std::vector<Case> cases = {
        {{"--beside-input", rootless + "\\d\\a.txt"}, "d\\a.htm"},
        {{"--output-dir", rootless + "\\out", root + "\\d\\a.txt"}, "out\\a.htm"},
        {{"--output-dir", root + "\\out", std::filesystem::path(root + "/d/m.txt").string()},
         "out\\m.htm"},
        {{"--output-dir", root + "\\out", root + "/d/m.txt"}, "out\\m.htm"},
        {{"--output-dir", root + "/out", drive + "n.txt"}, "out\\n.htm"},
        {{"--beside-input", drive + "n.txt"}, "n.htm"},
        {{"--beside-input", "d\\a.txt"}, "d\\a.htm"},
        {{"--output-dir", "out", "d/m.txt"}, "out\\m.htm"},
        {{"--beside-input", "\\\\?\\" + root + "\\d\\m.txt"}, "d\\m.htm"},
    };
    // The expected result is deleted first, so each case proves that its own run wrote it.
    for (const auto& c : cases) {
        const auto result = folder.file(c.result);
        ::DeleteFileA(result.c_str());
        // Every run starts in root, so relative and drive-relative inputs resolve against the test
        // folder.
        InFolder(root, [&] {
            const auto run = Convert(c.args);
            EXPECT_EQ(run.status, kExitAllConverted) << c.args.back() << "\n" << run.err;
        });
        EXPECT_TRUE(Exists(result)) << c.args.back() << " -> " << c.result;
        // A result named from the drive text, such as root plus \C:n.htm, and a Z entry must never
        // appear.
        EXPECT_FALSE(Exists(folder.file("Z")) || Exists(root + "\\" + drive + "n.htm"));
    }
    // The cases reuse out, so it must end with exactly a.htm, m.htm and n.htm.
    EXPECT_EQ(folder.entries("out"), (std::vector<std::string>{"a.htm", "m.htm", "n.htm"}));
}

TEST(Win32PathsTest, NetworkPathsKeepTheirResultsInTheirShare) {
    TempFolder folder;
    folder.write("share/u.txt", "x\n");
    // The folder as a network path of this machine's administrative share.
    const auto local = folder.file("share\\u.txt");
    const auto unc = "\\\\localhost\\" + local.substr(0, 1) + "$" + local.substr(2);
    // Skipped rather than failed where the share is missing or refused.
    if (!Exists(unc)) {
        GTEST_SKIP() << "no administrative share here: " << unc;
    }
    const auto run = Convert({"--beside-input", unc});
    EXPECT_EQ(run.status, kExitAllConverted) << run.err;
    // The result must appear beside the input, seen here through the local path of the same
    // folder.
    EXPECT_TRUE(Exists(folder.file("share\\u.htm")));
}

TEST(Win32PathsTest, FoldersNamedInTheCodePageAreWalked) {
    TempFolder folder;
    // Caf\xe9, R\xe9sum\xe9 2024, na\xefve and \xdcnter in code page 1252.
    const std::vector<std::string> folders = {"Caf\xe9", "R\xe9sum\xe9 2024", "na\xefve",
                                              "\xdcnter\\x"};
    // Joined as plain text: std::filesystem would re-encode the code page's bytes.
    const auto tree = folder.path().string() + "\\tree";
    for (const auto& name : folders) {
        const auto path = tree + "\\" + name;
        for (auto part = path.find('\\', 3); part != std::string::npos;
             part = path.find('\\', part + 1)) {
            ::CreateDirectoryA(path.substr(0, part).c_str(), nullptr);
        }
        // Only the last folder's creation is checked, and one that already exists counts as made.
        ASSERT_TRUE(::CreateDirectoryA(path.c_str(), nullptr) ||
                    ::GetLastError() == ERROR_ALREADY_EXISTS)
            << name;
        const auto file = path + "\\f.txt";
        // An empty f.txt in each folder gives the walk one input per folder.
        const HANDLE h = ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << file;
        ::CloseHandle(h);
    }
    // The whole tree is one input, so the converter must walk down to each leaf folder.
    const auto run = Convert({"--beside-input", tree});
    EXPECT_EQ(run.status, kExitAllConverted) << run.err;
    for (const auto& name : folders) {
        EXPECT_TRUE(Exists(tree + "\\" + name + "\\f.htm")) << name;
    }
}

TEST(Win32PathsTest, AReadOnlyOrLockedResultIsNamedInTheMessage) {
    TempFolder folder;
    const auto input = folder.write("r.txt", "x\n");
    const auto result = folder.write("r.htm", "earlier\n");
    // The earlier result is made read-only, so writing r.htm must fail.
    ASSERT_TRUE(::SetFileAttributesA(result.c_str(), FILE_ATTRIBUTE_READONLY));
    auto run = Convert({"--beside-input", input});
    EXPECT_EQ(run.status, kExitSomeFailed);
    // The message must name the result path followed by ": " and must not blame the input.
    EXPECT_TRUE(Mentions(run.err, result + ": ")) << run.err;
    EXPECT_FALSE(Mentions(run.err, input + ": ")) << run.err;
    ::SetFileAttributesA(result.c_str(), FILE_ATTRIBUTE_NORMAL);

    // Held open without sharing, as another program holding it would.
    const HANDLE held = ::CreateFileA(result.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    // Sharing 0 refuses every other open while the handle is held, so the converter cannot replace
    // r.htm.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    run = Convert({"--beside-input", input});
    ::CloseHandle(held);
    EXPECT_EQ(run.status, kExitSomeFailed);
    EXPECT_TRUE(Mentions(run.err, result + ": ")) << run.err;
    // The locked result keeps its earlier bytes: nothing was written over it.
    EXPECT_EQ(tessaline::test::ReadBytes(result), "earlier\n");
    // No temporary or partial file is left beside the two.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"r.htm", "r.txt"})) << "nothing left";
}

}  // namespace
}  // namespace tessaline::cli
