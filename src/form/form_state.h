#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

// Pointer shapes of the window and the list, with the values a window's
// pointer property takes. Custom is the picture loaded for the control: the
// hand over push buttons, the drag picture over the list.
enum class PointerShape { Default = 0, Arrow = 1, Hourglass = 11, Custom = 99 };

inline constexpr std::string_view kProductName = "Tessaline";
inline constexpr std::string_view kIdleProgressCaption = "Progress Bar";
inline constexpr std::string_view kListColumnCaption = "Text File(s)";
inline constexpr int kListColumnWidthTwips = 7000;

// What the main window shows besides the list and the options.
struct FormState {
    std::string caption;
    std::string applicationTitle{kProductName};
    // The window's pointer; the hourglass doubles as the busy flag.
    PointerShape pointer = PointerShape::Default;
    // The list's own pointer, which becomes the drag picture while a row is dragged.
    PointerShape listPointer = PointerShape::Default;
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

    bool busy() const { return pointer == PointerShape::Hourglass; }
    // What the list shows: the hourglass covers it as it covers the window.
    PointerShape listPointerShown() const { return busy() ? PointerShape::Hourglass : listPointer; }
};

}  // namespace tessaline
