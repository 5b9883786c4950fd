/*
 * Records the files shipped in the program's Samples folder as one scrambled, bar-separated list
 * in the settings, and later reads it back to add the samples still present to the file list. The
 * scramble shifts each byte by the key's byte at the same position, wrapping within 1 to 255, and
 * keeps the result as raw bytes or as UTF-8 characters. Reading uses the platform's stored form
 * and, where that is the code-page form, falls back to the UTF-8 form when the first names no
 * existing file.
 */
#include "form/sample_files.h"

#include <algorithm>
#include <optional>

#include "base/failure.h"
#include "base/guarded_routine.h"
#include "base/path_helpers.h"
#include "base/text_split.h"
#include "base/utf8.h"
#include "base/value_readers.h"
#include "filelist/folder_walk.h"
#include "form/settings_catalogue.h"
#include "platform/file_queries.h"

namespace tessaline {

namespace {

constexpr char kListSeparator = '|';

// The paths of a stored sample list; none for an empty one.
std::vector<std::string> SampleList(const std::string& text) {
    return text.empty() ? std::vector<std::string>() : SplitAt(text, kListSeparator);
}

}  // namespace

std::string ScrambleText(std::string_view text, std::string_view key,
                         const std::function<void()>& yield, ScrambleForm form) {
    std::string out;
    // The UTF-8 form takes two bytes for each code from 128 up, hence twice the text's length.
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        yield();
        const unsigned c = static_cast<unsigned char>(text[i]);
        const unsigned k = static_cast<unsigned char>(key[i % key.size()]);
        // Wraps at 255, not 256: c=200 with k=100 gives 300-255=45.
        const unsigned v = c + k > 255 ? c + k - 255 : c + k;
        if (form == ScrambleForm::CodePage) {
            out += static_cast<char>(v);
        } else {
            AppendUtf8(out, v);
        }
    }
    return out;
}

std::string UnscrambleText(std::string_view text, std::string_view key,
                           const std::function<void()>& yield, ScrambleForm form) {
    const auto codes =
        form == ScrambleForm::CodePage ? std::optional<std::string>(text) : Latin1Codes(text);
    if (!codes) {
        throw TypeMismatch();
    }
    std::string out;
    out.reserve(codes->size());
    for (std::size_t i = 0; i < codes->size(); ++i) {
        yield();
        const int d = static_cast<unsigned char>((*codes)[i]);
        const int k = static_cast<unsigned char>(key[i % key.size()]);
        // Undoes the shift: d=45 with k=100 gives -55+255=200, the byte scrambled above.
        const int v = d - k < 1 ? d - k + 255 : d - k;
        out += static_cast<char>(v);
    }
    return out;
}

std::string SampleFiles::samplesFolder() const {
    return programFolder_ + PathSeparator(NativePathStyle()) + "Samples";
}

void SampleFiles::record() {
    const char separator = PathSeparator(NativePathStyle());
    std::string list;
    for (const auto& name : GetFilesInFolder(samplesFolder(), "*.*", form_.services.fs)) {
        // Each full path is followed by a bar; the one after the last path is removed below.
        list += samplesFolder() + separator + name + kListSeparator;
    }
    if (!list.empty()) {
        list.pop_back();
    }
    const auto yield = [this] { form_.yield(); };
    WriteSetting(form_.services.settings, setting::kSampleSnapshot,
                 ScrambleText(list, kScrambleKey, yield, kStoredScrambleForm));
}

std::vector<std::string> SampleFiles::storedList() const {
    const auto stored = ReadSettingLater(form_.services.settings, setting::kSampleSnapshot);
    const auto yield = [this] { form_.yield(); };
    auto list = SampleList(UnscrambleText(stored, kScrambleKey, yield, kStoredScrambleForm));
    if (kStoredScrambleForm == ScrambleForm::Utf8) {
        return list;
    }
    // Where the code-page form names no file there, the UTF-8 form an earlier
    // version stored may.
    const auto exists = [this](const std::string& path) {
        return PathExists(path, form_.services.fs);
    };
    // Latin1Codes is checked first so that the UTF-8 unscramble below cannot throw TypeMismatch on
    // this text.
    if (std::none_of(list.begin(), list.end(), exists) && Latin1Codes(stored)) {
        auto earlier = SampleList(UnscrambleText(stored, kScrambleKey, yield, ScrambleForm::Utf8));
        // The earlier form replaces the list only when it names at least one existing file.
        if (std::any_of(earlier.begin(), earlier.end(), exists)) {
            return earlier;
        }
    }
    return list;
}

// The steps of "Load Sample/Example Files": both bear the one label its
// error reports show.
enum LoadSamplesStep : int { kAddSamples = 100, kOfferFolder = 100 };

void SampleFiles::load() {
    GuardedRoutine routine(form_.services.reporter, location::kLoadSamples);
    const bool loaded = routine.step(kAddSamples, [&] {
        for (const auto& path : storedList()) {
            if (PathExists(path, form_.services.fs) &&
                !ListContainsText(form_.rows.texts(), path)) {
                form_.rows.append(path);
            }
        }
    });
    // The samples folder is offered only when the adding step returned true.
    if (!loaded) {
        return;
    }
    routine.step(kOfferFolder, [&] {
        if (form_.services.ui.askYesNo(std::string(kOpenSamplesQuestion),
                                       form_.state.applicationTitle)) {
            form_.services.ui.openFolder(samplesFolder() + PathSeparator(NativePathStyle()));
        }
    });
}

}  // namespace tessaline
