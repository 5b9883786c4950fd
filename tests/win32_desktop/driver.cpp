// Drives the running Windows program from outside, as a person would, with
// real input only: the mouse moved and clicked with SendInput over the
// window's controls and over the buttons of its message boxes. Checks where
// every control stands against the layout, runs a batch on the samples, and
// reads the settings the program left in the registry. Prints the output
// folder for the caller to compare the results.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "form/window_layout.h"
#include "win32_desktop/busy_checks.h"
#include "win32_desktop/control_ids.h"
#include "win32_desktop/keyboard_check.h"
#include "win32_desktop/options_menu_check.h"
#include "win32_desktop/real_input.h"

namespace {

using namespace tessaline::driver;
using tessaline::Control;
using tessaline::kWindowLayout;

void CheckLayout(HWND window) {
    for (const auto& placement : kWindowLayout) {
        HWND control = ::GetDlgItem(window, tessaline::win32::ControlId(placement.id));
        Check(control != nullptr, "control " + std::string(placement.name));
        if (control == nullptr) {
            continue;
        }
        RECT r{};
        ::GetWindowRect(control, &r);
        ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        const RECT want = tessaline::win32::ClientRectOf(placement.id);
        const bool widened = placement.kind == tessaline::ControlKind::Label;
        const bool combo = placement.kind == tessaline::ControlKind::ComboBox;
        Check(r.left == want.left && r.top == want.top &&
                  (widened ? r.right >= want.right : r.right == want.right) &&
                  (combo || r.bottom == want.bottom),
              std::string(placement.name) + " stands where the layout puts it");
    }
    RECT client{};
    ::GetClientRect(window, &client);
    Check(client.right == 1064 && client.bottom == 427, "client area 1064 x 427");
    const LONG style = ::GetWindowLongA(window, GWL_STYLE);
    Check((style & WS_MINIMIZEBOX) != 0 && (style & WS_MAXIMIZEBOX) == 0 &&
              (style & WS_THICKFRAME) == 0,
          "fixed single border, minimise and no maximise");
}

// "Add Text File(s)": the open-file dialog is steered to folder and given
// two names at once, typed into its own name box.
void AddTwoFiles(HWND window, const std::string& folder, const std::string& first,
                 const std::string& second) {
    const long before = Rows(window);
    ClickAt(CentreOf(::GetDlgItem(window, tessaline::win32::ControlId(Control::PushButton2))));
    HWND dialog = WaitForWindow("Add File(s) - Hold Ctrl to select multiple files", window);
    Check(dialog != nullptr, "the open-file dialog came");
    if (dialog == nullptr) {
        return;
    }
    ::Sleep(500);
    Type(folder);
    PressReturn();
    Type("\"" + first + "\" \"" + second + "\"");
    PressReturn();
    for (int i = 0; i < 50 && ::IsWindow(dialog); ++i) {
        ::Sleep(100);
    }
    Check(!::IsWindow(dialog), "the open-file dialog closed");
    Check(Rows(window) == before + 2, "both chosen files were added");
}

// Waits until the list holds rows rows (a walk of a dropped folder adds them
// as it goes), presses Start and waits for "Done.", for a benchmark: prints
// the seconds from the press.
int TimeBatch(HWND window, long rows) {
    HWND list = ::GetDlgItem(window, tessaline::win32::ControlId(Control::ListView1));
    while (::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) < rows) {
        ::Sleep(200);
    }
    ::Sleep(500);
    LARGE_INTEGER start{};
    LARGE_INTEGER end{};
    LARGE_INTEGER frequency{};
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    ClickAt(CentreOf(::GetDlgItem(window, tessaline::win32::ControlId(Control::PushButton7))));
    HWND done = WaitForWindow("Tessaline", window, 3600000);
    ::QueryPerformanceCounter(&end);
    if (done == nullptr) {
        std::printf("FAILED: no \"Done.\"\n");
        return 1;
    }
    std::printf("batch through the window: %.3f s\n",
                static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart);
    AnswerBox(done, "OK");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    HWND window = WaitForWindow("Tessaline", nullptr);
    if (window == nullptr) {
        std::printf("FAILED: the window did not show\n");
        return 1;
    }
    ::SetForegroundWindow(window);
    if (argc > 2 && std::string(argv[1]) == "--time-batch") {
        return TimeBatch(window, std::stol(argv[2]));
    }
    // --add FOLDER A B, --many FOLDER N, --walk FOLDER N: each flag's values.
    std::map<std::string, std::vector<std::string>> given;
    std::string flag;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            flag = argv[i];
        } else {
            given[flag].push_back(argv[i]);
        }
    }
    CheckLayout(window);
    CheckFirstFocus(window);

    // The colour dialog, answered through its own OK button: the colour it
    // opened with is stored again.
    ClickAt(CentreOf(::GetDlgItem(window, tessaline::win32::ControlId(Control::PushButton4))));
    HWND colour = WaitForWindow("Color", window);
    Check(colour != nullptr && AnswerBox(colour, "OK"), "the colour dialog answered OK");
    Check(Registry("Font Color") == "0", "the colour stored again");
    ::Sleep(300);
    CheckFocusIsOn(window, Control::PushButton4, "after the colour dialog");
    CheckArrowsWithinPair(window);

    if (const auto add = given["--add"]; add.size() == 3) {
        AddTwoFiles(window, add[0], add[1], add[2]);
    }
    if (const auto many = given["--many"]; many.size() == 2) {
        CheckOversizedSelection(window, many[0], std::stoi(many[1]));
    }

    // The samples from the record as an earlier version stored it.
    StoreEarlierSnapshotForm();
    const long beforeSamples = Rows(window);
    ClickAt(CentreOf(::GetDlgItem(window, tessaline::win32::ControlId(Control::PushButton5))));
    HWND question = WaitForWindow("Tessaline", window);
    Check(question != nullptr && AnswerBox(question, "&No"), "the samples question answered No");
    Check(Rows(window) > beforeSamples, "the samples were added from the earlier record");
    ClickAt(CentreOf(::GetDlgItem(window, tessaline::win32::ControlId(Control::PushButton7))));
    HWND done = WaitForWindow("Tessaline", window, 60000);
    const auto pointers = given["--pointers"];
    const auto afterRun = pointers.empty() ? "" : ShownPointer(pointers[0], "done");
    Check(done != nullptr && AnswerBox(done, "OK"), "\"Done.\" shown and answered");

    CheckOptionsMenu(window);
    if (const auto walk = given["--walk"]; walk.size() == 2 && !pointers.empty()) {
        const auto busy =
            CheckClearRefusedDuringWalk(window, walk[0], std::stol(walk[1]), pointers[0]);
        // Read without a move of the mouse since the run ended.
        Check(afterRun != busy,
              "no hourglass over \"Done.\" (" + afterRun + " during the walk " + busy + ")");
    }

    // Every choice is in the registry: the run read them, start-up wrote them.
    Check(Registry("Text3") == ",", "Text3 is \",\"");
    Check(Registry("Font Style") == "Arial", "Font Style is Arial");
    Check(Registry("Snapshot") != "<absent>", "the samples were recorded");
    std::printf("output folder: %s\n", Registry("Output Folder").c_str());
    // Closed as a person closes it: Alt+F4 on the keyboard.
    ::SetForegroundWindow(window);
    INPUT keys[4] = {};
    for (auto& key : keys) {
        key.type = INPUT_KEYBOARD;
    }
    keys[0].ki.wVk = VK_MENU;
    keys[1].ki.wVk = VK_F4;
    keys[2].ki.wVk = VK_F4;
    keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
    keys[3].ki.wVk = VK_MENU;
    keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, keys, sizeof keys[0]);
    std::printf("%s\n", Failures() == 0 ? "driver: every check passed" : "driver: checks failed");
    return Failures() == 0 ? 0 : 1;
}
