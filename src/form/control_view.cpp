/*
 * Builds what each control of the window shows from the form's state and options, and gives the
 * text a text or combo box already holds, so that a window echoing that text back can be told
 * apart from a real edit.
 */
#include "form/control_view.h"

namespace tessaline {

// Each case fills only the fields its control uses; every other field keeps its empty default, and
// enabled stays true unless a case sets it.
ControlView ViewOf(Control id, const FormState& state, const WindowOptions& options) {
    ControlView view{id};
    const auto font = options.font();
    switch (id) {
        case Control::Option1:
            view.checked = options.textMode;
            break;
        case Control::Option2:
            view.checked = options.tableMode;
            break;
        case Control::Option3:
            view.checked = options.saveToFolder;
            break;
        case Control::Option4:
            view.checked = options.saveBesideInput;
            break;
        case Control::Combo1:
            // The list is a pointer into the state, so the row is only good while that state
            // lives.
            view.items = &state.fontFaces;
            view.text = font.face;
            break;
        case Control::Combo2:
            view.items = &state.fontSizes;
            view.text = font.size;
            break;
        case Control::Picture1:
            view.swatch = font.color;
            break;
        case Control::Text3:
            view.text = options.separator;
            break;
        case Control::Text1:
            view.text = options.outputFolder;
            view.enabled = state.outputFolderEnabled;
            break;
        // The frame and its button follow the same flag as the folder box, so all three grey
        // together.
        case Control::Frame6:
        case Control::PushButton6:
            // The output folder's frame and all it holds.
            view.enabled = state.outputFolderEnabled;
            break;
        default:
            break;
    }
    return view;
}

std::optional<std::string> CurrentTextOf(ControlAction action, const WindowOptions& options) {
    switch (action) {
        case ControlAction::ChangeSeparator:
            return options.separator;
        case ControlAction::ChangeOutputFolder:
            return options.outputFolder;
        case ControlAction::ChangeFontFace:
            return options.font().face;
        case ControlAction::ChangeFontSize:
            return options.font().size;
        // An empty result never equals a string, so in MainForm::perform every other action goes
        // ahead.
        default:
            return std::nullopt;
    }
}

}  // namespace tessaline
