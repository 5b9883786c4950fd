// The run's rules at the last moment: an input that comes to stand under a
// result's name while the result is written is never replaced.
#include "convert/conversion_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fakes.h"
#include "support/temp_folder.h"

namespace tessaline {
namespace {

// Whatever is written, the named input is moved to the result's name just
// before the result would be put in place, as a user's rename would.
class SwappingFileSystem final : public test::FaultyFileSystem {
  public:
    // Wraps the base class's replacement so that every result opened through this system has
    // swapFrom renamed onto the result's own path, before commit or after each flush.
    std::unique_ptr<platform::ReplacementFile> openReplacement(
        const std::string& path, const platform::FileLook* seen = nullptr,
        const platform::FileLook* source = nullptr) override {
        class Swapping final : public platform::ReplacementFile {
          public:
            Swapping(std::unique_ptr<platform::ReplacementFile> inner, std::string from,
                     std::string to)
                : inner_(std::move(inner)), from_(std::move(from)), to_(std::move(to)) {}
            void write(std::string_view bytes) override { inner_->write(bytes); }
            // The swap comes first, so the inner commit finds the user's file already standing
            // under the result's name.
            void commit() override {
                swap();
                inner_->commit();
            }
            // The rename follows the inner flush, so the result's bytes are already written when
            // the input arrives under its name.
            bool flush(bool whole) override {
                const bool flushed = inner_->flush(whole);
                swap();
                return flushed;
            }
            void publish() override { inner_->publish(); }

          private:
            void swap() { std::filesystem::rename(from_, to_); }
            std::unique_ptr<platform::ReplacementFile> inner_;
            std::string from_;
            std::string to_;
        };
        return std::make_unique<Swapping>(FaultyFileSystem::openReplacement(path, seen, source),
                                          swapFrom, path);
    }
    // Copied into each wrapper when openReplacement runs, so it must be set before the run opens
    // any result.
    std::string swapFrom;
};

TEST(ConversionRunTest, AnInputMovedUnderTheResultsNameJustBeforeItsCommitIsKept) {
    test::TempFolder folder;
    const auto input = folder.write("a.txt", "a\\n");
    const auto other = folder.write("notes.txt", "the user's notes\\n");
    SwappingFileSystem fs;
    fs.swapFrom = other;
    test::RecordingProgress progress;
    test::RecordingReporter reporter;
    const LiveFont font;
    const std::string separator = ",";
    const std::string outputFolder = folder.path().string();
    {
        // Both files are inputs of this run, so the file moved under a.htm is one of the run's own
        // inputs.
        ConversionRun run({input, other}, fs);
        const auto result = run.convert(
            input,
            ConversionTarget{SaveLocation::BesideInput, outputFolder, RenderMode::Table, separator},
            WriterServices{font, progress, reporter, fs});
        // The input still counts as converted even though its result does not replace the moved
        // notes.
        EXPECT_EQ(result.outcome, ConversionOutcome::Converted);
        run.finish();
    }
    EXPECT_EQ(test::ReadBytes(folder.file("a.htm")), "the user's notes\\n") << "kept, not replaced";
    ASSERT_EQ(reporter.reports.size(), 1u);
    // Exactly one report is made, and it names a.htm as its subject.
    EXPECT_EQ(reporter.reports[0].step, 166);
    EXPECT_EQ(reporter.reports[0].subject, folder.file("a.htm"));
    // Only a.htm and a.txt remain: notes.txt has been moved away and no temporary is left behind.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.htm", "a.txt"})) << "no temporary";
}

// Every look at a file's change sees a new stamp, as when another program
// has put a new file under the name, and the system gave it the old identity.
class RestampingFileSystem final : public test::FaultyFileSystem {
  public:
    // Each call returns the next stamp, 1, then 2, then 3, so no two looks at any path ever agree.
    std::optional<std::int64_t> changeStamp(const std::string&) override { return ++stamp; }
    std::int64_t stamp = 0;
};

// Both inputs are named data.txt and go to one output folder, so the second result aims at the
// same data.htm as the first; earlierInput names a while the stamps agree and is empty once they
// differ.
TEST(ConversionRunTest, AnEarlierResultIsNamedOnlyWhileItIsStillThisRunsFile) {
    for (const bool restamped : {false, true}) {
        test::TempFolder folder;
        const auto a = folder.write("a/data.txt", "a\n");
        const auto b = folder.write("b/data.txt", "b\n");
        std::filesystem::create_directory(folder.file("out"));
        RestampingFileSystem restamping;
        test::FaultyFileSystem plain;
        // The same run body serves both cases through the base reference.
        platform::FileSystem& fs = restamped ? static_cast<platform::FileSystem&>(restamping)
                                             : static_cast<platform::FileSystem&>(plain);
        test::RecordingProgress progress;
        test::RecordingReporter reporter;
        const LiveFont font;
        const std::string separator = ",";
        const std::string out = folder.file("out") + test::Native("/");
        const ConversionTarget target{SaveLocation::OutputFolder, out, RenderMode::Table,
                                      separator};
        ConversionRun run({a, b}, fs);
        run.convert(a, target, WriterServices{font, progress, reporter, fs});
        const auto second = run.convert(b, target, WriterServices{font, progress, reporter, fs});
        run.finish();
        EXPECT_EQ(second.earlierInput, restamped ? "" : a)
            << (restamped ? "another file got the identity" : "this run's own result");
    }
}

}  // namespace
}  // namespace tessaline
