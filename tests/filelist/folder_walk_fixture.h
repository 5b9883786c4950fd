#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "filelist/folder_walk.h"
#include "support/faulty_file_system.h"
#include "support/recording_reporter.h"
#include "support/temp_folder.h"

namespace tessaline::test {

class FolderWalkTest : public ::testing::Test {
  protected:
    void dir(const std::string& relative) {
        std::filesystem::create_directories(folder.file(relative));
    }
    std::string file(const std::string& relative) { return folder.write(relative, "x"); }
    std::string root() const { return folder.path().string(); }

    // A folder's path as the walk forms it, with its trailing separator.
    std::string folderEntry(const std::string& relative) const {
        return folder.file(relative) + test::Native("/");
    }

    // The rows a walk of the whole tree adds, relative to the tree.
    std::vector<std::string> walk(const std::string& pattern = "*.*") {
        FolderWalk folderWalk(WalkServices{fs, reporter, [this] { ++yields; }});
        GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
        std::vector<std::string> rows;
        folderWalk.walkFiles(
            root(), pattern,
            [&](std::string row) {
                // Relative, and with "/" on every platform, to compare with one text.
                auto relative = row.substr(root().size());
                std::replace(relative.begin(), relative.end(), '\\', '/');
                rows.push_back(relative);
            },
            routine, 118);
        return rows;
    }

    TempFolder folder;
    FaultyFileSystem fs;
    RecordingReporter reporter;
    int yields = 0;
};

}  // namespace tessaline::test
