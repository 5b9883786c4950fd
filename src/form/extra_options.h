#pragma once

#include "base/guarded_routine.h"
#include "form/form_context.h"
#include "form/menu_layout.h"
#include "form/table_preview.h"

namespace tessaline {

// The "Options" menu's handlers: each choice changes the conversion's extras
// and is stored the moment it changes, like every option of the window.
class ExtraOptions {
  public:
    explicit ExtraOptions(FormContext& form) : form_(form), preview_(form) {}

    // A click on a menu item: a check item turns over, a radio item is
    // chosen, a command opens its dialog.
    void perform(MenuAction action);
    // Whether the item shows its check or radio mark.
    bool checked(MenuAction action) const;
    // Whether the item can be chosen: the table's own choices are greyed
    // while the paragraph rendering is chosen, and keep their mark.
    bool enabled(MenuAction action) const;

    // Start-up, after the described steps: each choice from the store
    // (labels 200 to 210); one that does not read keeps its default.
    void restore(GuardedRoutine& routine);

  private:
    FormContext& form_;
    TablePreview preview_;
};

}  // namespace tessaline
