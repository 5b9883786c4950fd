// The program's own files at start-up as they may really be found: pipes and
// folders in their place, and files that do not hold what they should.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QSettings>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "desktop/window_fixture.h"
#include "form/menu_layout.h"

namespace tessaline::desktop {
namespace {

// Adds to MainWindowTest a start from home/program and a reader of the steps named in error
// reports.
class StartUpFilesTest : public MainWindowTest {
  protected:
    // A window started with its program files in home/program.
    std::unique_ptr<MainWindow> startFromProgramFolder() {
        return start(QString::fromStdString(home.file("program")));
    }

    // The steps of the error reports shown.
    std::vector<int> reportedSteps() const {
        std::vector<int> steps;
        for (const auto& shown : ui->shown) {
            if (shown.title == "Application Error") {
                steps.push_back(std::stoi(shown.text.substr(shown.text.find("at line ") + 8)));
            }
        }
        return steps;
    }
};

// A named pipe for the skin and a folder for the cursor picture must be passed over as if missing:
// no report, no cursor file, and the window keeps its default white background.
TEST_F(StartUpFilesTest, PipesAndFoldersInPlaceOfTheProgramFilesCountAsAbsent) {
    std::filesystem::create_directories(home.file("program/x"));
    ASSERT_EQ(::mkfifo(home.file("program/x/o.cjs").c_str(), 0600), 0);
    std::filesystem::create_directory(home.file("program/HAND-M.CUR"));
    auto window = startFromProgramFolder();  // would block for ever on opening the pipe
    EXPECT_TRUE(reportedSteps().empty());
    EXPECT_TRUE(window->form().state().handCursorFile.empty());
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white)) << "no skin";
}

// Both bad files are reported, the skin at step 100 before the picture at step 106, and start-up
// still finishes.
TEST_F(StartUpFilesTest, ASkinThatDoesNotParseAndAPictureThatDoesNotLoadAreReported) {
    home.write("program/x/o.cjs", "QWidget { color: red; {{{ ");
    home.write("program/HAND-M.CUR", "not a picture");
    auto window = startFromProgramFolder();
    EXPECT_EQ(reportedSteps(), (std::vector<int>{100, 106}));
    EXPECT_TRUE(window->form().state().handCursorFile.empty());
    EXPECT_EQ(window->form().state().caption, "Tessaline") << "the rest still runs";
}

// An unquoted comma, a percent-encoded space in a key and a quoted value holding a comma must all
// come back as typed, one text each.
TEST_F(StartUpFilesTest, HandEditedSettingsAreReadAsTypedAndKept) {
    home.write("settings.ini",
               "[General]\nText3=a,b\nOutput%20Folder=/tmp/a,b/\nFont Style=\"Nimbus, Sans\"\n");
    auto window = startFromProgramFolder();
    EXPECT_EQ(window->form().options().separator, "a,b");
    EXPECT_EQ(window->form().options().outputFolder, "/tmp/a,b/");
    EXPECT_EQ(window->form().options().font().face, "Nimbus, Sans");
    // Destroying the window first means the second store opens the file only after the window is
    // done with it.
    window.reset();
    QtSettingsStore reopened(QString::fromStdString(home.file("settings.ini")));
    EXPECT_EQ(reopened.read("Text3", ""), "a,b") << "start-up writes back what it read";
    // Reading "Output Folder" finds the value written under "Output%20Folder", the INI form of a
    // space in a key.
    EXPECT_EQ(reopened.read("Output Folder", ""), "/tmp/a,b/");
}

// Comments, blank lines, unknown keys and a foreign section must survive byte for byte.
TEST_F(StartUpFilesTest, LinesOfTheUsersOwnKeepTheirPlaceAndAStartWritesNothing) {
    // Every key start-up stores is there already, so a start changes no value.
    const std::string hand =
        "; my notes\n[General]\n# the separator I like\nText3=;\n\n"
        "Snapshot=x\nFont%20Style=Arial\nFont%20Size=3\n"
        "Output%20Folder=/tmp/\nMy%20Key=mine\n[Mine]\nnote=milk\n";
    const auto path = home.write("settings.ini", hand);
    auto window = startFromProgramFolder();
    EXPECT_EQ(window->form().options().separator, ";");
    EXPECT_EQ(test::ReadBytes(path), hand) << "a start changes no value, so writes nothing";
    // Changing one value rewrites only the Text3 line; every other byte stays.
    window->form().optionHandlers().changeSeparator("|");
    EXPECT_EQ(test::ReadBytes(path),
              "; my notes\n[General]\n# the separator I like\nText3=|\n\n"
              "Snapshot=x\nFont%20Style=Arial\nFont%20Size=3\n"
              "Output%20Folder=/tmp/\nMy%20Key=mine\n[Mine]\nnote=milk\n");
    window->form().perform(MenuAction::HeaderRow);
    // A key the file did not hold goes after the last key of [General], just before the next
    // section.
    EXPECT_NE(test::ReadBytes(path).find("My%20Key=mine\nHeader%20Row=True\n[Mine]\nnote=milk\n"),
              std::string::npos)
        << test::ReadBytes(path);
}

TEST_F(StartUpFilesTest, ASettingsFileOverOneMebibyteIsLeftAsItIsAndSaidSo) {
    // The filler alone is 1 << 20 bytes, so with the lines around it the file is over 1 MiB.
    const std::string huge = "[General]\nText3=;\n; " + std::string(1 << 20, 'x') + "\n";
    const auto path = home.write("settings.ini", huge);
    auto window = startFromProgramFolder();
    // The file says ";", so "," shows it was not read.
    EXPECT_EQ(window->form().options().separator, ",") << "the defaults are used";
    window->form().optionHandlers().changeSeparator("|");
    EXPECT_EQ(test::ReadBytes(path), huge) << "left as it is";
    // Counts the messages that carry both phrases of the size warning.
    const auto told = std::count_if(ui->shown.begin(), ui->shown.end(), [](const auto& shown) {
        return shown.text.find("larger than 1 MiB") != std::string::npos &&
               shown.text.find("will not be remembered") != std::string::npos;
    });
    EXPECT_EQ(told, 1) << "said once";
}

// A pipe or a folder in place of settings.ini gives exactly one warning at start, with the
// system's reason, and later changes still apply in memory without another message.
TEST_F(StartUpFilesTest, SettingsThatCannotBeKeptAreSaidOnceAndTheWindowStillOpens) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string reason;
    };
    // The folder case's reason comes from strerror(EISDIR), so it matches the platform's own
    // wording.
    const std::vector<Case> cases = {
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "Not a regular file"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         std::strerror(EISDIR)},
    };
    for (const auto& c : cases) {
        // Clears the previous case's pipe or folder before the next one is made.
        std::filesystem::remove_all(home.file("settings.ini"));
        c.make(home.file("settings.ini"));
        // Each start makes a new ScriptedInteraction and points ui at it, so shown holds only this
        // window's messages.
        auto window = startFromProgramFolder();  // a pipe would block for ever
        std::vector<Shown> warnings;
        for (const auto& shown : ui->shown) {
            if (shown.icon == MessageIcon::Exclamation) {
                warnings.push_back(shown);
            }
        }
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_EQ(warnings[0].title, "Tessaline");
        EXPECT_EQ(warnings[0].text, "Settings cannot be saved to " + home.file("settings.ini") +
                                        ": " + c.reason +
                                        ". Choices made now will not be remembered.");
        window->form().optionHandlers().changeSeparator(";");
        // This counts every message, not only warnings, so the change must add nothing.
        EXPECT_EQ(ui->shown.size(), 1u) << "said once";
        EXPECT_EQ(window->form().options().separator, ";") << "the window works on";
    }
}

// A save that fails after a clean start warns at the first failing save only; the second save is
// silent and the value still changes.
TEST_F(StartUpFilesTest, AWriteThatFailsLaterIsSaidOnceAtThatWrite) {
    auto window = startFromProgramFolder();
    ASSERT_TRUE(ui->shown.empty());
    // The file's place taken by a folder: the next save cannot put it there.
    std::filesystem::remove(home.file("settings.ini"));
    std::filesystem::create_directory(home.file("settings.ini"));
    window->form().optionHandlers().changeSeparator(";");
    window->form().optionHandlers().changeSeparator("|");
    ASSERT_EQ(ui->shown.size(), 1u);
    EXPECT_EQ(ui->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(
        ui->shown[0].text.find("Settings cannot be saved to " + home.file("settings.ini") + ": "),
        0u);
    EXPECT_EQ(window->form().options().separator, "|");
}

}  // namespace
}  // namespace tessaline::desktop
