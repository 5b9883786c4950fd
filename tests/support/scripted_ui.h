/*
 * Stands in for the window's dialogs and view. ScriptedUi records each message, prompt, question
 * and request in order, and answers from fields a test sets beforehand. CountingObserver totals
 * the row and state notifications it receives. Callback fields let a test act at a message, at
 * each yield or after each append. Two members throw on request: a picture named by brokenPicture,
 * and an open-files dialog when openFilesTooMany is set.
 */
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/form_observer.h"
#include "form/user_interaction.h"

namespace tessaline::test {

// One dialog as shown, with its text, title and icon. Text prompts reuse this type with
// MessageIcon::None.
struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon;
};

// Answers every dialog from a script and records what was shown.
class ScriptedUi final : public UserInteraction {
  public:
    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        messages.push_back({text, title, icon});
        // onMessage runs after the message is recorded, so it can already find it in messages.
        if (onMessage) {
            onMessage();
        }
    }
    void showPreview(const PreviewView& view) override { previews.push_back(view); }
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& proposal) override {
        // Each prompt is recorded with its proposal at the same index of textProposals, whatever
        // answer follows.
        textPrompts.push_back({prompt, title, MessageIcon::None});
        textProposals.push_back(proposal);
        return textAnswer;
    }
    void applySkin(const std::string& skinFile) override { skins.push_back(skinFile); }
    void loadPointerPicture(const std::string& file) override {
        // Only a file equal to brokenPicture throws InvalidPicture; any other file loads without
        // effect.
        if (file == brokenPicture) {
            throw InvalidPicture();
        }
    }
    bool askYesNo(const std::string& text, const std::string&) override {
        questions.push_back(text);
        return yesNoAnswer;
    }
    std::vector<std::string> showOpenFiles(const OpenFileRequest& request) override {
        // The request is recorded before the throw, so a test can still see what was asked when
        // the selection is too large.
        openRequests.push_back(request);
        if (openFilesTooMany) {
            throw SelectionTooLarge();
        }
        return openFilesAnswer;
    }
    std::optional<std::int32_t> chooseColor(std::int32_t initial) override {
        colorStarts.push_back(initial);
        return colorAnswer;
    }
    std::string browseForFolder(const std::string& prompt, const std::string& start) override {
        browsePrompts.push_back(prompt);
        browseStarts.push_back(start);
        return folderAnswer;
    }
    void openAddress(const std::string& address) override { addresses.push_back(address); }
    void openFolder(const std::string& path) override { openedFolders.push_back(path); }
    std::vector<std::string> screenFonts() override { return fonts; }
    int pointerScreenY() override { return pointerY; }
    double randomFraction() override { return random; }
    void yieldToEventLoop() override {
        ++yields;
        // Each yield uses up one callback from the front, and once the queue is empty, yields are
        // only counted. The callback is popped before it runs, so it may safely queue further
        // callbacks.
        if (!onYield.empty()) {
            auto next = std::move(onYield.front());
            onYield.pop_front();
            next();
        }
    }

    std::vector<ShownMessage> messages;
    std::vector<PreviewView> previews;
    std::function<void()> onMessage;
    std::vector<ShownMessage> textPrompts;
    std::vector<std::string> textProposals;
    std::optional<std::string> textAnswer;
    std::vector<std::string> skins;
    std::string brokenPicture;
    std::vector<std::string> questions;
    bool yesNoAnswer = false;
    std::vector<OpenFileRequest> openRequests;
    std::vector<std::string> openFilesAnswer;
    bool openFilesTooMany = false;
    std::vector<std::int32_t> colorStarts;
    std::optional<std::int32_t> colorAnswer;
    std::vector<std::string> browsePrompts;
    std::vector<std::string> browseStarts;
    std::string folderAnswer;
    std::vector<std::string> addresses;
    std::vector<std::string> openedFolders;
    // The list holds a duplicate name.
    std::vector<std::string> fonts = {"Arial", "Courier New", "Arial"};
    int pointerY = 330;
    double random = 0.5;
    int yields = 0;
    // Each yield runs the next of these, as another event handler would.
    std::deque<std::function<void()>> onYield;
};

// Counts what the window was told, so tests can check it follows the state.
class CountingObserver final : public FormObserver {
  public:
    void rowsAppended(std::size_t, std::size_t count) override {
        // Counts rows, not calls: appends of 3 and then 2 rows give appended 5.
        appended += count;
        if (onAppend) {
            onAppend();
        }
    }
    void rowsRemoved(std::size_t, std::size_t count) override { removed += count; }
    void rowChanged(std::size_t) override { ++changed; }
    void scrollToRow(std::size_t index) override { scrolledTo.push_back(index); }
    void optionsChanged() override { ++options; }
    void progressChanged() override { ++progress; }
    void pointerChanged() override { ++pointers; }

    std::size_t appended = 0;
    // Runs after each append, as a window's slow drawing would.
    std::function<void()> onAppend;
    std::size_t removed = 0;
    int changed = 0;
    std::vector<std::size_t> scrolledTo;
    int options = 0;
    int progress = 0;
    int pointers = 0;
};

}  // namespace tessaline::test
