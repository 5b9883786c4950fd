#pragma once

#include <cstdint>
#include <string>

#include "form/form_context.h"
#include "form/prompts.h"

namespace tessaline {

// The option controls' handlers: each change is stored at once.
class OptionHandlers {
  public:
    explicit OptionHandlers(FormContext& form) : form_(form) {}

    // A click on "Convert text to HTML text" (true) or "... table" (false).
    void clickMode(bool text);
    // A click on "Save results to this folder:" (true) or "... of original file" (false).
    void clickSaveLocation(bool toFolder);

    void changeFontFace(std::string face);
    void changeFontSize(std::string size);
    void changeSeparator(std::string separator);
    void changeOutputFolder(std::string folder);
    // Sets the swatch; storing is the colour button's work.
    void setSwatch(std::int32_t color);

    // "Change Color".
    void changeColor();
    // "..." beside the output folder.
    void browseOutputFolder();

    // Start-up assignments of stored states: true selects the button and
    // clears its partner, false only clears it, so a stored pair of false
    // values selects neither. The pair is read back from the store one button
    // after the other, so nothing is written in between.
    void assignTextMode(bool value);
    void assignTableMode(bool value);
    void assignSaveToFolder(bool value);
    void assignSaveBesideInput(bool value);

  private:
    void assign(bool& button, bool& partner, bool value);
    void storeModes();
    void storeSaveLocations();

    FormContext& form_;
};

}  // namespace tessaline
