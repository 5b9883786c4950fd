/*
 * Tests the scrambling of text with a key, code by code, and the sample-file record built on it.
 * ScrambleText adds the code of each key letter in turn to a character's code, subtracting 255
 * when the sum exceeds 255, and UnscrambleText reverses it; the result is kept either as UTF-8 or
 * as one code-page byte per code. At start-up the form stores the scrambled list of sample files
 * under the snapshot key, and loadSamples later adds the recorded files that still exist and asks
 * whether to open the folder.
 */
#include "form/sample_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/utf8.h"
#include "form/settings_catalogue.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

// A yield callback that does nothing, for calls whose yields are not counted.
const auto kNoYield = [] {};

TEST(ScrambleTest, CodesShiftByTheKeyAndWrapAt255) {
    // "velthorn": v=118 e=101 l=108 t=116 h=104 o=111 r=114 n=110
    const std::string plain =
        "\x01\xff"
        "AAAAAAA";
    const auto scrambled = ScrambleText(plain, kScrambleKey, kNoYield);
    // 1+118 = 119; 255+101-255 = 101; the ninth character takes the first key letter again.
    EXPECT_EQ(scrambled,
              "w"
              "e"
              "\xc2\xad"
              "\xc2\xb5"
              "\xc2\xa9"
              "\xc2\xb0"
              "\xc2\xb3"
              "\xc2\xaf"
              "\xc2\xb7");
    EXPECT_EQ(UnscrambleText(scrambled, kScrambleKey, kNoYield), plain);

    const std::string worked = ScrambleText(std::string(1, static_cast<char>(200)), "d", kNoYield);
    EXPECT_EQ(worked, "-") << "200 + 100 - 255 = 45";
    EXPECT_EQ(UnscrambleText("-", "d", kNoYield), std::string(1, static_cast<char>(200)));
}

// The empty text, paths joined by '|' with non-ASCII names, every code from 1 to 255, and a text
// of forty thousand characters must all come back unchanged.
TEST(ScrambleTest, AnyTextComesBackWhateverItsLength) {
    std::string all;
    for (int code = 1; code <= 255; ++code) {
        all += static_cast<char>(code);
    }
    const std::vector<std::string> texts = {"", "/opt/Tessaline/Samples/Łódź née.txt|/x/東京.txt",
                                            all, std::string(40000, 'x') + "|y"};
    for (const auto& text : texts) {
        int yields = 0;
        const auto scrambled = ScrambleText(text, kScrambleKey, [&] { ++yields; });
        // The callback runs once per input byte, so a multi-byte character yields more than once.
        EXPECT_EQ(yields, static_cast<int>(text.size()));
        EXPECT_EQ(UnscrambleText(scrambled, kScrambleKey, kNoYield), text);
    }
    // These three bytes make UnscrambleText throw TypeMismatch instead of returning a text.
    EXPECT_THROW(UnscrambleText("\xe2\x82\xac", kScrambleKey, kNoYield), TypeMismatch);
}

TEST(ScrambleTest, TheCodePageFormKeepsOneCharacterPerCode) {
    std::string all;
    for (int code = 1; code <= 255; ++code) {
        all += static_cast<char>(code);
    }
    const auto scrambled = ScrambleText(all, kScrambleKey, kNoYield, ScrambleForm::CodePage);
    // In the code-page form each code is one byte, so the output is as long as the input.
    ASSERT_EQ(scrambled.size(), all.size());
    EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), 1u + 'v');
    // Latin1Codes turns the UTF-8 form back into one byte per code, so the two forms must agree
    // byte for byte.
    EXPECT_EQ(std::optional<std::string>(scrambled),
              Latin1Codes(ScrambleText(all, kScrambleKey, kNoYield)))
        << "the same codes as the UTF-8 form";
    EXPECT_EQ(UnscrambleText(scrambled, kScrambleKey, kNoYield, ScrambleForm::CodePage), all);
}

class SampleFilesTest : public test::FormFixture {
  protected:
    void SetUp() override {
        // Before each test, the program folder's Samples subfolder gets three files, one with a
        // non-ASCII name.
        std::filesystem::create_directories(folder.file("program/Samples"));
        for (const char* name : {"a.txt", "b.csv", "ü.txt"}) {
            folder.write(std::string("program/Samples/") + name, "x");
        }
    }
    std::string sample(const std::string& name) const {
        return folder.file("program/Samples/" + name);
    }
    // Builds a form on the real file system, rooted at the test's program folder, and loads it;
    // the sample record is written during the load.
    std::unique_ptr<MainForm> start() {
        auto started =
            std::make_unique<MainForm>(settings, ui, observer, platform::NativeFileSystem(),
                                       MainFormSetup{folder.file("program")});
        started->load();
        return started;
    }
};

TEST_F(SampleFilesTest, FirstStartRecordsAndTheButtonAddsEachSampleOnce) {
    auto program = start();
    EXPECT_FALSE(settings.read(setting::kSampleSnapshot.key, "").empty());
    // Changes made after the record: a file added later is not added to the list, and a removed
    // file is skipped.
    folder.write("program/Samples/later.txt", "x");
    std::filesystem::remove(sample("b.csv"));
    program->loadSamples();
    // Pressing the button twice lists each sample once.
    program->loadSamples();
    EXPECT_EQ(program->rows().texts(),
              (std::vector<std::string>{sample("a.txt"), sample("ü.txt")}));
    // The question is asked on every press; the default answer is no, so no folder opens.
    ASSERT_EQ(ui.questions.size(), 2u) << "asked every time";
    EXPECT_EQ(ui.questions[0], kOpenSamplesQuestion);
    EXPECT_TRUE(ui.openedFolders.empty());

    ui.yesNoAnswer = true;
    // Answering yes opens the Samples folder, given with a trailing separator.
    program->loadSamples();
    EXPECT_EQ(ui.openedFolders, std::vector<std::string>{folder.file("program/Samples/")});
}

TEST_F(SampleFilesTest, RecordIsKeptOnceWrittenAndRepeatedWhileEmpty) {
    start();
    const auto recorded = settings.read(setting::kSampleSnapshot.key, "");
    std::filesystem::remove_all(folder.file("program/Samples"));
    // A second start with the Samples folder gone keeps the first record.
    start();
    EXPECT_EQ(settings.read(setting::kSampleSnapshot.key, ""), recorded);

    MemorySettingsStore fresh;
    // With no Samples folder, the record is stored as an empty text rather than left unwritten;
    // the button then adds nothing but still asks.
    MainForm empty(fresh, ui, observer, platform::NativeFileSystem(),
                   MainFormSetup{folder.file("program")});
    empty.load();
    EXPECT_EQ(fresh.read(setting::kSampleSnapshot.key, "<absent>"), "") << "stored empty";
    empty.loadSamples();
    EXPECT_TRUE(empty.rows().texts().empty());
    EXPECT_EQ(ui.questions.size(), 1u);
}

TEST_F(SampleFilesTest, MissingOrCorruptRecordAddsNothing) {
    MainForm program(settings, ui, observer, platform::NativeFileSystem(),
                     MainFormSetup{folder.file("program")});
    program.loadSamples();  // never recorded: reads as "False"
    EXPECT_TRUE(program.rows().texts().empty());
    EXPECT_EQ(ui.questions.size(), 1u);

    // Under the UTF-8 stored form, a record that is not scramble output gives one error report
    // naming the button handler; nothing is added either way.
    settings.write(setting::kSampleSnapshot.key, "\xe2\x82\xac");
    program.loadSamples();
    if constexpr (kStoredScrambleForm == ScrambleForm::Utf8) {
        ASSERT_EQ(errorReports().size(), 1u);
        EXPECT_NE(errorReports()[0].text.find("PushButton5_Click at line 100"), std::string::npos);
    } else {
        // Any bytes are characters of the code page: they name no file.
        EXPECT_TRUE(errorReports().empty());
    }
    EXPECT_TRUE(program.rows().texts().empty());
}

// On Windows the record holds a code-page character per code, as earlier
// versions for Windows left it; the UTF-8 form is still read where it names
// the samples.
TEST_F(SampleFilesTest, EitherStoredFormOfTheRecordLoadsTheSamples) {
    std::string list;
    for (const char* name : {"a.txt", "b.csv"}) {
        // The record's plain text is the full paths joined by '|'.
        list += (list.empty() ? "" : "|") + sample(name);
    }
    std::vector<ScrambleForm> forms{kStoredScrambleForm};
    // Where the code page is the stored form, the UTF-8 form is loaded as well, and both must give
    // the same rows.
    if constexpr (kStoredScrambleForm == ScrambleForm::CodePage) {
        forms.push_back(ScrambleForm::Utf8);
    }
    for (const auto stored : forms) {
        settings.write(setting::kSampleSnapshot.key,
                       ScrambleText(list, kScrambleKey, kNoYield, stored));
        MainForm program(settings, ui, observer, platform::NativeFileSystem(),
                         MainFormSetup{folder.file("program")});
        program.loadSamples();
        EXPECT_EQ(program.rows().texts(),
                  (std::vector<std::string>{sample("a.txt"), sample("b.csv")}));
        EXPECT_TRUE(errorReports().empty());
    }
}

}  // namespace
}  // namespace tessaline
