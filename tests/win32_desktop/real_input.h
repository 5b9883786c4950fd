#pragma once

#include <windows.h>

#include <string>

// What the driver does as a person does: real mouse and keyboard input
// through SendInput, and reading back what the program left.
namespace tessaline::driver {

// Counts a failed check and says what it was.
void Check(bool ok, const std::string& what);
int Failures();

// A visible window titled title other than besides, within ms.
HWND WaitForWindow(const char* title, HWND besides, DWORD ms = 20000);

// A real click at a point of the screen.
void ClickAt(POINT at);
POINT CentreOf(HWND window);
POINT CentreOf(const RECT& screen);
// Clicks the button captioned caption in a message box; true once it closed.
bool AnswerBox(HWND box, const char* caption);

// Types text on the keyboard, character by character.
void Type(const std::string& text);
void PressReturn();
// A key pressed and let go.
void PressKey(WORD key);

// The control that has the keyboard in the window's thread.
HWND FocusOf(HWND window);
// The pointer the X server shows now, read on the X side (the run script
// answers a request file in folder): Wine tells another program nothing of it.
std::string ShownPointer(const std::string& folder, const std::string& name);

// A value the program stored under HKCU\Software\Marrowind\Tessaline.
std::string Registry(const char* name);
// Stores a value there, as an earlier run of the program would have.
void SetRegistry(const char* name, const std::string& value);

}  // namespace tessaline::driver
