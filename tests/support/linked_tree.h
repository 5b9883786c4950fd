#pragma once

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace tessaline::test {

// A folder to walk with links planted in it: side/s.txt beside it, and in
// top/ a link to that file (outside.txt), one to that folder (sidelink), one
// to the file real/r.txt inside (inside.txt) and one to the folder real
// (inlink). Returns top's path.
inline std::string PlantLinkedTree(const TempFolder& folder) {
    namespace fs = std::filesystem;
    folder.write("side/s.txt", "S,1\n");
    folder.write("top/real/r.txt", "R,1\n");
    const auto top = folder.file("top");
    fs::create_directory_symlink("../side", top + "/sidelink");
    fs::create_symlink(folder.file("side/s.txt"), top + "/outside.txt");
    fs::create_directory_symlink("real", top + "/inlink");
    fs::create_symlink("real/r.txt", top + "/inside.txt");
    return top;
}

}  // namespace tessaline::test
