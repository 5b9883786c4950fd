#pragma once

#include <string>
#include <string_view>

namespace tessaline {

// Where reports end up asking the user to send their screenshot.
inline constexpr std::string_view kSupportAddress = "support@tessaline.example";

inline constexpr std::string_view kErrorReportTitle = "Application Error";
// Message-box style: exclamation icon with a single OK button.
inline constexpr int kErrorReportStyle = 48;

// Report locations of the guarded routines, each with its trailing blank.
namespace location {
inline constexpr std::string_view kFormLoad = "in TessalineTable2021/08/31.Form1.Form_Load ";
inline constexpr std::string_view kAddAllFilesInFolder =
    "in TessalineTable2021/08/31.Form1.PushButton1_Click ";
inline constexpr std::string_view kAddTextFiles =
    "in TessalineTable2021/08/31.Form1.PushButton2_Click ";
inline constexpr std::string_view kClearList =
    "in TessalineTable2021/08/31.Form1.PushButton3_Click ";
inline constexpr std::string_view kChangeColor =
    "in TessalineTable2021/08/31.Form1.PushButton4_Click ";
inline constexpr std::string_view kLoadSamples =
    "in TessalineTable2021/08/31.Form1.PushButton5_Click ";
inline constexpr std::string_view kBrowseOutputFolder =
    "in TessalineTable2021/08/31.Form1.PushButton6_Click ";
inline constexpr std::string_view kStartConverting =
    "in TessalineTable2021/08/31.Form1.PushButton7_Click ";
inline constexpr std::string_view kConvertFile =
    "in TessalineTable2021/08/31.Main.ConvertFilesFSOHTM ";
inline constexpr std::string_view kFolderWalk =
    "in MorwenTitle2021/08/31.AddFolder.GetSubDirectories2016 ";
}  // namespace location

struct ErrorReport {
    std::string location;
    int step = 0;
    std::string description;
    // The file or folder the failure is about; empty when it is about none.
    std::string subject;
    // The description is the operating system's own text, not one of ours.
    bool systemText = false;
    // The command line's own wording, where it has one.
    std::string terse{};
};

// The full text of the "Application Error" message box.
std::string FormatErrorMessage(const ErrorReport& report);

// Receives the reports of guarded routines; the desktop shows them in a message
// box, the command-line converter prints them, tests collect them.
class ErrorReporter {
  public:
    virtual ~ErrorReporter() = default;
    virtual void report(const ErrorReport& report) = 0;
};

}  // namespace tessaline
