#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "form/form_state.h"

namespace tessaline {

// The main window's client area in twips; 15 twips make a pixel at 96 dpi.
inline constexpr int kClientWidthTwips = 15960;
inline constexpr int kClientHeightTwips = 6405;

constexpr int TwipsToPixels(int twips) {
    return (twips + 7) / 15;
}

enum class ControlKind {
    Frame,
    Label,
    TextBox,
    ComboBox,
    OptionButton,
    PushButton,
    List,
    Swatch,
    ProgressBar
};

// Every control of the main window, in the order the window creates them.
enum class Control {
    ListView1,
    Frame1,
    Option2,
    Frame2,
    Label1,
    Text3,
    Option1,
    Frame3,
    Label4,
    Combo1,
    Label2,
    Combo2,
    Label3,
    Picture1,
    PushButton4,
    Frame5,
    Option3,
    Frame6,
    Text1,
    PushButton6,
    Option4,
    PushButton2,
    PushButton1,
    PushButton7,
    PushButton3,
    PushButton5,
    ProgressBar1,
};

// What the window's pointer becomes when the mouse moves over a control.
enum class Hover {
    Hand,       // the custom hand picture
    Arrow,      // the plain pointer
    Unchanged,  // the window's pointer is left as it was
};

// The form's handler a control calls: a push or option button when clicked,
// a text or combo box with its text whenever that changes. The list's mouse,
// key and drop events are bound on their own.
enum class ControlAction {
    None,
    AddTextFiles,        // "Add Text File(s)"
    AddFolder,           // "Add All File(s) In Folder"
    LoadSamples,         // "Load Sample/Example Files"
    StartConverting,     // "Start Converting To HTML"
    ClearList,           // "Clear List"
    ChangeColor,         // "Change Color"
    BrowseOutputFolder,  // "..."
    ChooseTextMode,
    ChooseTableMode,
    ChooseSaveToFolder,
    ChooseSaveBesideInput,
    ChangeSeparator,
    ChangeOutputFolder,
    ChangeFontFace,
    ChangeFontSize,
};

// Where a control stands, in twips from its container's top left corner,
// how the pointer reacts over it, and what it does.
struct ControlPlacement {
    Control id;
    std::string_view name;
    ControlKind kind;
    std::optional<Control> container;  // the window when empty
    int left;
    int top;
    int width;
    int height;
    std::string_view caption;
    Hover hover;
    ControlAction action;
};

// The main window's controls, containers before what they hold.
// One row a line, so that the table reads as a table.
// clang-format off
inline constexpr std::array<ControlPlacement, 27> kWindowLayout{{
//   id                     name            kind                       container        left  top   width height caption                                           hover             action
    {Control::ListView1,    "ListView1",    ControlKind::List,         {},              120,  120,  7800, 5160, "",                                                Hover::Unchanged, ControlAction::None},
    {Control::Frame1,       "Frame1",       ControlKind::Frame,        {},              8040, 50,   7800, 2025, "Options",                                         Hover::Arrow,     ControlAction::None},
    {Control::Option2,      "Option2",      ControlKind::OptionButton, Control::Frame1, 240,  300,  2655, 255,  "Convert text to HTML table",                      Hover::Unchanged, ControlAction::ChooseTableMode},
    {Control::Frame2,       "Frame2",       ControlKind::Frame,        Control::Frame1, 480,  650,  6855, 820,  "HTML Table Option",                               Hover::Arrow,     ControlAction::None},
    {Control::Label1,       "Label1",       ControlKind::Label,        Control::Frame2, 240,  345,  4320, 255,  "Separating character(s) used to divide columns:", Hover::Arrow,     ControlAction::None},
    {Control::Text3,        "Text3",        ControlKind::TextBox,      Control::Frame2, 4560, 300,  2055, 330,  "",                                                Hover::Arrow,     ControlAction::ChangeSeparator},
    {Control::Option1,      "Option1",      ControlKind::OptionButton, Control::Frame1, 240,  1600, 2655, 255,  "Convert text to HTML text",                       Hover::Unchanged, ControlAction::ChooseTextMode},
    {Control::Frame3,       "Frame3",       ControlKind::Frame,        {},              8040, 2130, 7800, 1260, "Font Options",                                    Hover::Arrow,     ControlAction::None},
    {Control::Label4,       "Label4",       ControlKind::Label,        Control::Frame3, 240,  345,  870,  225,  "Font Style:",                                     Hover::Unchanged, ControlAction::None},
    {Control::Combo1,       "Combo1",       ControlKind::ComboBox,     Control::Frame3, 1200, 300,  6375, 345,  "",                                                Hover::Unchanged, ControlAction::ChangeFontFace},
    {Control::Label2,       "Label2",       ControlKind::Label,        Control::Frame3, 240,  825,  810,  225,  "Font Size:",                                      Hover::Unchanged, ControlAction::None},
    {Control::Combo2,       "Combo2",       ControlKind::ComboBox,     Control::Frame3, 1200, 750,  1695, 345,  "",                                                Hover::Unchanged, ControlAction::ChangeFontSize},
    {Control::Label3,       "Label3",       ControlKind::Label,        Control::Frame3, 3360, 825,  900,  225,  "Font Color:",                                     Hover::Unchanged, ControlAction::None},
    {Control::Picture1,     "Picture1",     ControlKind::Swatch,       Control::Frame3, 4440, 750,  405,  405,  "",                                                Hover::Unchanged, ControlAction::None},
    {Control::PushButton4,  "PushButton4",  ControlKind::PushButton,   Control::Frame3, 5040, 750,  2530, 405,  "Change Color",                                    Hover::Hand,      ControlAction::ChangeColor},
    {Control::Frame5,       "Frame5",       ControlKind::Frame,        {},              8040, 3440, 7800, 1815, "Save Option",                                     Hover::Arrow,     ControlAction::None},
    {Control::Option3,      "Option3",      ControlKind::OptionButton, Control::Frame5, 240,  300,  2655, 285,  "Save results to this folder:",                    Hover::Unchanged, ControlAction::ChooseSaveToFolder},
    {Control::Frame6,       "Frame6",       ControlKind::Frame,        Control::Frame5, 480,  510,  6840, 810,  "",                                                Hover::Arrow,     ControlAction::None},
    {Control::Text1,        "Text1",        ControlKind::TextBox,      Control::Frame6, 240,  300,  5670, 345,  "",                                                Hover::Arrow,     ControlAction::ChangeOutputFolder},
    {Control::PushButton6,  "PushButton6",  ControlKind::PushButton,   Control::Frame6, 6000, 300,  600,  345,  "...",                                             Hover::Hand,      ControlAction::BrowseOutputFolder},
    {Control::Option4,      "Option4",      ControlKind::OptionButton, Control::Frame5, 240,  1410, 4935, 285,  "Save results in folder of original file",         Hover::Unchanged, ControlAction::ChooseSaveBesideInput},
    {Control::PushButton2,  "PushButton2",  ControlKind::PushButton,   {},              120,  5370, 3840, 405,  "Add Text File(s)",                                Hover::Hand,      ControlAction::AddTextFiles},
    {Control::PushButton1,  "PushButton1",  ControlKind::PushButton,   {},              4080, 5370, 3840, 405,  "Add All File(s) In Folder",                       Hover::Hand,      ControlAction::AddFolder},
    {Control::PushButton7,  "PushButton7",  ControlKind::PushButton,   {},              8040, 5370, 7800, 405,  "Start Converting To HTML",                        Hover::Hand,      ControlAction::StartConverting},
    {Control::PushButton3,  "PushButton3",  ControlKind::PushButton,   {},              120,  5890, 3840, 405,  "Clear List",                                      Hover::Hand,      ControlAction::ClearList},
    {Control::PushButton5,  "PushButton5",  ControlKind::PushButton,   {},              4080, 5890, 3840, 405,  "Load Sample/Example Files",                       Hover::Hand,      ControlAction::LoadSamples},
    {Control::ProgressBar1, "ProgressBar1", ControlKind::ProgressBar,  {},              8040, 5890, 7800, 405,  "",                                                Hover::Unchanged, ControlAction::None},
}};
// clang-format on

// PlacementOf finds a row by its control's place in the enum.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kWindowLayout.size(); ++i) {
        if (static_cast<std::size_t>(kWindowLayout[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInEnumOrder(), "kWindowLayout's rows must stand in Control's order");

constexpr const ControlPlacement& PlacementOf(Control id) {
    return kWindowLayout[static_cast<std::size_t>(id)];
}

// The other option button of an option button's pair (the option buttons
// of one frame): the arrow keys move the choice between the two.
constexpr std::optional<Control> OptionPartner(Control id) {
    const auto& placement = PlacementOf(id);
    if (placement.kind != ControlKind::OptionButton) {
        return std::nullopt;
    }
    for (const auto& other : kWindowLayout) {
        if (other.kind == ControlKind::OptionButton && other.id != id &&
            other.container == placement.container) {
            return other.id;
        }
    }
    return std::nullopt;
}

// A control's rectangle in the window's client area in pixels, each level of
// containers rounded on its own, as both windows place their children.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

constexpr PixelBox ClientPixelBox(Control id) {
    const auto& placement = PlacementOf(id);
    int x = TwipsToPixels(placement.left);
    int y = TwipsToPixels(placement.top);
    for (auto container = placement.container; container;
         container = PlacementOf(*container).container) {
        x += TwipsToPixels(PlacementOf(*container).left);
        y += TwipsToPixels(PlacementOf(*container).top);
    }
    return {x, y, x + TwipsToPixels(placement.width), y + TwipsToPixels(placement.height)};
}

}  // namespace tessaline
