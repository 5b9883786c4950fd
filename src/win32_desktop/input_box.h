#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tessaline::win32 {

// A modal input box: the prompt, a text box holding the proposal, OK and
// Cancel. The text for OK or Return, nothing for Cancel, Escape or closing.
std::optional<std::string> ShowInputBox(HWND owner, const std::string& prompt,
                                        const std::string& title, const std::string& proposal);

}  // namespace tessaline::win32
