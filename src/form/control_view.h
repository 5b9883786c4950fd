#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/form_state.h"
#include "form/window_layout.h"
#include "form/window_options.h"

namespace tessaline {

// What one control of the layout shows, for both windows to draw alike; the
// list and the progress bar have paths of their own. What a row leaves empty
// the control does not show.
struct ControlView {
    Control id;
    std::optional<bool> checked{};                    // an option button's mark
    std::optional<std::string> text{};                // a text or combo box's text
    const std::vector<std::string>* items = nullptr;  // a combo box's list
    bool enabled = true;
    std::optional<std::int32_t> swatch{};  // the colour a swatch shows, red in the low byte
};

// The row of one control, from the form's state and options.
ControlView ViewOf(Control id, const FormState& state, const WindowOptions& options);

// The text a text or combo box's action now holds, which a change to the
// same text leaves as it is; empty for any other action.
std::optional<std::string> CurrentTextOf(ControlAction action, const WindowOptions& options);

}  // namespace tessaline
