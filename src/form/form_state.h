#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

// Pointer shapes of the window and the list.
namespace pointer {
inline constexpr int kDefault = 0;
inline constexpr int kArrow = 1;
inline constexpr int kHourglass = 11;
inline constexpr int kCustom = 99;
}  // namespace pointer

inline constexpr std::string_view kProductName = "Tessaline";
inline constexpr std::string_view kIdleProgressCaption = "Progress Bar";
inline constexpr std::string_view kListColumnCaption = "Text File(s)";
inline constexpr int kListColumnWidthTwips = 7000;

// What the main window shows besides the list and the options.
struct FormState {
    std::string caption;
    std::string applicationTitle{kProductName};
    // The window's pointer; the hourglass doubles as the busy flag.
    int pointer = pointer::kDefault;
    // The list's own pointer, which becomes the drag picture while a row is dragged.
    int listPointer = pointer::kDefault;
    int progressValue = 0;
    std::string progressCaption{kIdleProgressCaption};
    std::string listColumnCaption;
    int listColumnWidthTwips = 0;
    std::vector<std::string> fontFaces;
    std::vector<std::string> fontSizes;
    // The output-folder box and its "..." button.
    bool outputFolderEnabled = true;
    // Pictures beside the program for the hand pointer and the row-drag
    // pointer; empty when they are not there.
    std::string handCursorFile;
    std::string dragCursorFile;

    bool busy() const { return pointer == pointer::kHourglass; }
};

}  // namespace tessaline
