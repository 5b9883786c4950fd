#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "form/form_context.h"

namespace tessaline {

inline constexpr std::string_view kScrambleKey = "velthorn";
inline constexpr std::string_view kOpenSamplesQuestion =
    "Would you like this software to open the folder where these sample files are stored (so "
    "that you can view them before working with them)?";

// The stored form of the sample list. The scramble works on single-byte
// codes 1 to 255: the text's bytes, shifted by the key's codes and wrapped at
// 255. The scrambled codes are kept as the characters U+0001 to U+00FF in
// UTF-8, so that the stored text is valid whatever bytes the scramble gave.
// Both call yield once per character; texts of any length are taken.
std::string ScrambleText(std::string_view text, std::string_view key,
                         const std::function<void()>& yield);
// Throws TypeMismatch for a text holding characters past U+00FF.
std::string UnscrambleText(std::string_view text, std::string_view key,
                           const std::function<void()>& yield);

// The samples shipped beside the program, recorded at the first start and
// added to the list by "Load Sample/Example Files".
class SampleFiles {
  public:
    SampleFiles(FormContext& form, std::string programFolder)
        : form_(form), programFolder_(std::move(programFolder)) {}

    // Stores the scrambled list of the files now in the samples folder.
    void record();
    // "Load Sample/Example Files".
    void load();

    std::string samplesFolder() const;

  private:
    FormContext& form_;
    std::string programFolder_;
};

}  // namespace tessaline
