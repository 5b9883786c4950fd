/*
 * Builds each test a MainWindow as a real start would. Its settings live in home/settings.ini
 * through a QtSettingsStore, and its dialogs are replaced by a ScriptedInteraction that records
 * every message and answers from fields the test sets. SetUp points HOME at a temporary folder
 * holding a Desktop folder, so start must come after it. The window owns the interaction it makes
 * through the factory; the fixture keeps only the raw pointer ui, which is null before start and
 * belongs to the latest window. Helpers find named children and drive them with Qt Test mouse and
 * key events.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/main_window.h"
#include "desktop/qt_interaction.h"
#include "desktop/qt_settings_store.h"
#include "support/temp_folder.h"

namespace tessaline::desktop {

struct Shown {
    std::string text;
    std::string title;
    MessageIcon icon;
};

// The real dialogs answered from a script, so the test sees the window as a
// user drives it without a modal dialog blocking it.
class ScriptedInteraction final : public QtInteraction {
  public:
    using QtInteraction::QtInteraction;

    // Records the message instead of opening a dialog.
    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
    }
    std::vector<std::string> showOpenFiles(const OpenFileRequest& request) override {
        return OpenFileResult(chosenFiles, request.maxResultLength);
    }
    // Ignores the starting colour and answers chosenColor, empty unless a test sets one.
    std::optional<std::int32_t> chooseColor(std::int32_t) override { return chosenColor; }
    std::string browseForFolder(const std::string&, const std::string&) override {
        return chosenFolder;
    }
    void openAddress(const std::string& address) override { opened.push_back(address); }
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string&) override {
        return extension;
    }
    // A fixed fraction makes anything drawn from it repeatable.
    double randomFraction() override { return 0.5; }
    void yieldToEventLoop() override {
        QtInteraction::yieldToEventLoop();
        // After the real yield, runs the test's hook, so a test can act in the middle of a long
        // operation.
        if (onYield) {
            onYield();
        }
    }

    std::vector<Shown> shown;
    QStringList chosenFiles;
    std::optional<std::int32_t> chosenColor;
    std::string chosenFolder;
    std::optional<std::string> extension;
    std::vector<std::string> opened;
    std::function<void()> onYield;
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("HOME", home.path().c_str(), 1);
        std::filesystem::create_directory(home.file("Desktop"));
    }

    // A window as a fresh start of the program shows it, with its own files
    // in programFolder (by default beside the test program).
    std::unique_ptr<MainWindow> start(const QString& programFolder = {}) {
        auto window = std::make_unique<MainWindow>(
            std::make_unique<QtSettingsStore>(QString::fromStdString(home.file("settings.ini"))),
            [this](QWidget* owner) {
                auto scripted = std::make_unique<ScriptedInteraction>(owner);
                // Called by the window with its owner widget; ui is set here, so each new start
                // replaces it, and the pointer is valid only while that window lives.
                ui = scripted.get();
                return scripted;
            },
            programFolder);
        window->load();
        window->show();
        return window;
    }

    template <class Widget>
    static Widget* child(QWidget& window, const char* name) {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT: a missing child fails the test but still returns nullptr to
        // the caller.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static void click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    static void typeInto(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        // Selecting all and one Backspace clears the field, then keyClicks types each character as
        // a key event, as a user would.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    test::TempFolder home;
    ScriptedInteraction* ui = nullptr;
};

}  // namespace tessaline::desktop
