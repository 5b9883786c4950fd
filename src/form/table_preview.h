#pragma once

#include <string>

#include "convert/table_sample.h"
#include "form/form_context.h"
#include "form/preview_view.h"

namespace tessaline {

// "Preview…": the first selected row's file, or the first row's, read as the
// run would read it with the current choices, shown before converting.
class TablePreview {
  public:
    explicit TablePreview(FormContext& form) : form_(form) {}

    void show();

  private:
    FormContext& form_;
};

// The dialog's view of a file's sample under the given choices.
PreviewView PreviewOf(const std::string& file, const TableSample& sample, bool headerRow);

}  // namespace tessaline
