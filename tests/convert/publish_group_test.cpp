// Results published in groups: data flushed before any name, a failure
// reported for its own result only, and the run's rules seeing every result
// of the run as published.
#include "convert/publish_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_reporter.h"

namespace tessaline {
namespace {

// Records the order of what is done to each result.
class LoggedFile final : public platform::ReplacementFile {
  public:
    LoggedFile(std::string name, std::vector<std::string>& log, bool failFlush = false)
        : name_(std::move(name)), log_(log), failFlush_(failFlush) {}
    void write(std::string_view) override {}
    void commit() override { log_.push_back("commit " + name_); }
    bool flush(bool whole) override {
        log_.push_back("flush " + name_ + (whole ? " whole" : ""));
        if (failFlush_) {
            throw std::runtime_error("No space left on device");
        }
        return whole;
    }
    void publish() override { log_.push_back("publish " + name_); }

  private:
    std::string name_;
    std::vector<std::string>& log_;
    bool failFlush_;
};

TEST(PublishGroupTest, OneFlushAFolderThenTheNamesInOrderAndAFailureCostsOnlyItsResult) {
    std::vector<std::string> log;
    std::vector<std::string> published;
    test::RecordingReporter reporter;
    PublishGroup group(1000);
    group.add({std::make_unique<LoggedFile>("a", log), "/out/a.htm", "/out"});
    group.add({std::make_unique<LoggedFile>("b", log), "/out/b.htm", "/out"});
    group.add({std::make_unique<LoggedFile>("c", log, true), "/other/c.htm", "/other"});
    group.add({std::make_unique<LoggedFile>("d", log), "/other/d.htm", "/other"});
    EXPECT_TRUE(group.holds("/out/b.htm"));
    EXPECT_FALSE(group.holds("/out/x.htm"));
    EXPECT_FALSE(group.due()) << "four results, just begun";
    group.publish(reporter, [&](const std::string& output) { published.push_back(output); });
    EXPECT_EQ(log, (std::vector<std::string>{"flush a whole", "flush c whole", "flush d whole",
                                             "publish a", "publish b", "publish d"}));
    EXPECT_EQ(published, (std::vector<std::string>{"/out/a.htm", "/out/b.htm", "/other/d.htm"}));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].step, 166);
    EXPECT_TRUE(group.empty());
}

// Each waiting result holds an open file: a low limit on open files makes
// the group smaller, never empty.
TEST(PublishGroupTest, AGroupIsDueWhenFullAndFullComesSoonerUnderALowOpenFileLimit) {
    const struct {
        std::size_t spare;
        std::size_t most;
    } cases[] = {
        {1u << 20, PublishGroup::kMostFiles},
        {PublishGroup::kOtherOpenFiles + 40, 40},
        {PublishGroup::kOtherOpenFiles + 1, 1},
        {3, 1},
        {0, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        PublishGroup group(c.spare);
        EXPECT_EQ(group.mostFiles(), c.most) << c.spare;
        for (std::size_t i = 0; i < c.most; ++i) {
            EXPECT_FALSE(group.due()) << c.spare << " after " << i;
            group.add(
                {std::make_unique<LoggedFile>("f", log), "/out/f" + std::to_string(i), "/out"});
        }
        EXPECT_TRUE(group.due()) << c.spare;
    }
}

}  // namespace
}  // namespace tessaline
