// The folder walk alone, as a dropped folder starts it: prints how many rows
// the tree gives, so that a run can be checked against find.
//   tessaline_walk_bench FOLDER [EXTENSION]
#include <cstdio>
#include <string>

#include "base/guarded_routine.h"
#include "filelist/folder_walk.h"

namespace {

class Silent final : public tessaline::ErrorReporter {
  public:
    void report(const tessaline::ErrorReport&) override { ++failures; }
    int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: tessaline_walk_bench FOLDER [EXTENSION]\n", stderr);
        return 2;
    }
    const std::string extension = argc > 2 ? argv[2] : "*";
    Silent silent;
    tessaline::FolderWalk walk(
        tessaline::WalkServices{tessaline::platform::NativeFileSystem(), silent, [] {}});
    tessaline::GuardedRoutine routine(silent, "walk");
    long rows = 0;
    walk.walkFiles(
        argv[1], "*." + extension, [&rows](std::string) { ++rows; }, routine, 118);
    std::printf("%ld\n", rows);
    return silent.failures == 0 ? 0 : 1;
}
