/*
 * Checks that the main window keeps its list intact under strain: a selection too large for the
 * open-file dialog, a record stored in an earlier text form, and clicks on Clear List and Start
 * while a folder walk still adds rows. Each check drives the program with real clicks and keys,
 * counts rows through the list view, and reports through Check, so a failed check does not stop
 * the run.
 */
#include "win32_desktop/busy_checks.h"

#include <commctrl.h>

#include <cstdio>

#include "form/sample_files.h"
#include "form/window_layout.h"
#include "win32_desktop/control_window.h"
#include "win32_desktop/real_input.h"

namespace tessaline::driver {

namespace {

// The index is padded to four digits, so i = 7 gives a 49-character name ending -0007.txt, and
// each name costs 52 characters in the name box with its quotes and space.
std::string LongName(int i) {
    char name[80];
    std::snprintf(name, sizeof name, "a-rather-long-name-for-a-large-selection-%04d.txt", i);
    return name;
}

}  // namespace

// Reads the list view's item count at the moment of the call, so callers compare it with a count
// taken before their action.
long Rows(HWND window) {
    return static_cast<long>(
        ::SendMessageA(ControlWindow(window, Control::ListView1), LVM_GETITEMCOUNT, 0, 0));
}

void CheckOversizedSelection(HWND window, const std::string& folder, int files) {
    const long before = Rows(window);
    ClickAt(CentreOf(ControlWindow(window, Control::PushButton2)));
    HWND dialog = WaitForWindow("Add File(s) - Hold Ctrl to select multiple files", window);
    Check(dialog != nullptr, "the open-file dialog came for the large selection");
    if (dialog == nullptr) {
        return;
    }
    ::Sleep(500);
    Type(folder);
    PressReturn();
    // The names go into the dialog's name box at once: typed they would take minutes.
    std::string names;
    // Each name is quoted and followed by a space, the form the dialog takes for several files at
    // once.
    for (int i = 1; i <= files; ++i) {
        names.append("\"").append(LongName(i)).append("\" ");
    }
    ::SendMessageA(FocusOf(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(names.c_str()));
    PressReturn();
    // Allows 20 seconds for the message box; besides keeps the main window, titled the same, from
    // being taken for it.
    HWND box = WaitForWindow("Tessaline", window, 20000);
    char text[512] = {};
    if (box != nullptr) {
        ::GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    }
    Check(box != nullptr && std::string(text).find("too many files") != std::string::npos,
          "the \"too many files\" message came");
    Check(box != nullptr && AnswerBox(box, "OK"), "the message answered");
    // Compared with the count before the click, so even a partial add fails the check.
    Check(Rows(window) == before, "nothing of the selection was added");
}

// Reads the stored Snapshot, unscrambles it as code-page text and stores it again scrambled as
// UTF-8; the empty lambdas passed to both calls do nothing.
void StoreEarlierSnapshotForm() {
    const auto stored = Registry("Snapshot");
    const auto list = UnscrambleText(
        stored, kScrambleKey, [] {}, ScrambleForm::CodePage);
    SetRegistry("Snapshot", ScrambleText(
                                list, kScrambleKey, [] {}, ScrambleForm::Utf8));
}

std::string CheckClearRefusedDuringWalk(HWND window, const std::string& folder, long files,
                                        const std::string& pointers) {
    // The extension prompt then proposes txt, which the PressReturn below accepts.
    SetRegistry("Extension", "txt");
    // Remembered with a trailing separator: the browser must still open there.
    SetRegistry("LastFolder", folder + "\\");
    const long before = Rows(window);
    ClickAt(CentreOf(ControlWindow(window, Control::PushButton1)));
    HWND ask = WaitForWindow("Tessaline", window);
    Check(ask != nullptr, "the extension was asked");
    PressReturn();  // the proposed "txt"
    HWND browse = WaitForWindow("Browse for Folder", window);
    Check(browse != nullptr, "the folder browser came");
    if (browse == nullptr) {
        return {};
    }
    const LONG style = ::GetWindowLongA(browse, GWL_STYLE);
    Check((style & WS_THICKFRAME) == 0, "the folder browser has a fixed size");
    Check(::FindWindowExA(browse, nullptr, "Button", "&Make New Folder") == nullptr,
          "the folder browser has no button that makes folders");
    PressReturn();  // the folder it opened at
    // Polls up to 600 times at 50 ms, 30 seconds in all, for the first new row that shows the walk
    // has begun.
    long seen = before;
    for (int i = 0; i < 600 && seen == before; ++i) {
        ::Sleep(50);
        seen = Rows(window);
    }
    // The count must lie strictly between before and before + files: a walk already finished would
    // make the Clear List click prove nothing.
    Check(seen > before && seen < before + files, "rows arrive while the walk goes on");
    ClickAt(CentreOf(ControlWindow(window, Control::PushButton3)));
    const long afterClick = Rows(window);
    const auto during = ShownPointer(pointers, "walk");
    // A Clear List that ran would have dropped the count below what was seen before the click.
    Check(afterClick < before + files && afterClick >= seen,
          "the click on Clear List was handled during the walk, and refused");
    // Start too: a run over half the list would say "Done." for a wrong result.
    ClickAt(CentreOf(ControlWindow(window, Control::PushButton7)));
    // No message box within 1.5 seconds means Start began no batch.
    Check(WaitForWindow("Tessaline", window, 1500) == nullptr,
          "the click on Start was handled during the walk, and refused");
    // Waits up to 1200 rounds of 100 ms, two minutes, for every file to arrive, then one second
    // more for any late row or box.
    for (int i = 0; i < 1200 && Rows(window) < before + files; ++i) {
        ::Sleep(100);
    }
    ::Sleep(1000);
    Check(Rows(window) == before + files, "every walked file is on the list, none cleared");
    Check(WaitForWindow("Tessaline", window, 500) == nullptr, "no run came after the walk");
    return during;
}

}  // namespace tessaline::driver
