#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "form/form_context.h"
#include "platform/path_limits.h"

namespace tessaline {

inline constexpr std::string_view kScrambleKey = "velthorn";
inline constexpr std::string_view kOpenSamplesQuestion =
    "Would you like this software to open the folder where these sample files are stored (so "
    "that you can view them before working with them)?";

// How scrambled codes are kept as text: one code-page character per code,
// as the registry holds it on Windows; or the characters U+0001 to U+00FF in
// UTF-8, so that a settings file's text is valid whatever bytes the scramble
// gave.
enum class ScrambleForm { CodePage, Utf8 };
// The form this platform stores; on Windows an earlier version of the
// program may have left the UTF-8 form there too.
inline constexpr ScrambleForm kStoredScrambleForm =
    platform::kNamesAreUtf8 ? ScrambleForm::Utf8 : ScrambleForm::CodePage;

// The stored form of the sample list. The scramble works on single-byte
// codes 1 to 255: the text's bytes, shifted by the key's codes and wrapped at
// 255. Both call yield once per character; texts of any length are taken.
std::string ScrambleText(std::string_view text, std::string_view key,
                         const std::function<void()>& yield,
                         ScrambleForm form = ScrambleForm::Utf8);
// Throws TypeMismatch for a UTF-8 form holding characters past U+00FF.
std::string UnscrambleText(std::string_view text, std::string_view key,
                           const std::function<void()>& yield,
                           ScrambleForm form = ScrambleForm::Utf8);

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
    // The paths the stored record names, in whichever form it was stored.
    std::vector<std::string> storedList() const;

    FormContext& form_;
    std::string programFolder_;
};

}  // namespace tessaline
