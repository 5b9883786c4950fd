/*
 * Keeps the sample files listed across sessions. record joins the full path of each file in the
 * program's Samples folder with '|', scrambles it against kScrambleKey and writes it to settings.
 * load reads it back, unscrambles and splits it, appends the paths that still exist, then offers
 * to open the folder.
 */
#include "filelist/sample_files.h"

#include "app/failure.h"
#include "app/guarded_routine.h"
#include "app/path_helpers.h"
#include "app/settings_catalogue.h"
#include "app/value_readers.h"
#include "filelist/folder_walk.h"

namespace tessaline {

namespace {

constexpr char kListSeparator = '|';

// Codes below 0x80 take one byte and the rest take two, as UTF-8 does: 0xE9 becomes 0xC3 (0xC0 |
// 0xE9 >> 6) then 0xA9 (0x80 | 0xE9 & 0x3F).
void AppendLatin1(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The codes of a text made of U+0001 to U+00FF.
std::string Latin1Codes(std::string_view text) {
    std::string codes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            codes += static_cast<char>(lead);
        } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < text.size()) {
            // This reverses AppendLatin1: the lead's low two bits are the code's top bits and the
            // next byte gives the low six. Any other lead byte, or a lead with nothing after it,
            // throws TypeMismatch.
            codes += static_cast<char>(((lead & 0x03) << 6) | (text[++i] & 0x3F));
        } else {
            throw TypeMismatch();
        }
    }
    return codes;
}

std::vector<std::string> SplitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) {
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        const auto bar = text.find(kListSeparator, start);
        // When no bar is left, bar is npos and substr takes the rest, so "a||b" gives "a", "" and
        // "b".
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) {
            return parts;
        }
        start = bar + 1;
    }
}

}  // namespace

std::string ScrambleText(std::string_view text, std::string_view key,
                         const std::function<void()>& yield) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        yield();
        const unsigned c = static_cast<unsigned char>(text[i]);
        const unsigned k = static_cast<unsigned char>(key[i % key.size()]);
        // The sum wraps by 255, not 256: c = 200 and k = 100 give 300 - 255 = 45, which
        // UnscrambleText turns back into 45 - 100 + 255 = 200.
        const unsigned v = c + k > 255 ? c + k - 255 : c + k;
        AppendLatin1(out, v);
    }
    return out;
}

std::string UnscrambleText(std::string_view text, std::string_view key,
                           const std::function<void()>& yield) {
    // The two-byte sequences are decoded first so that i counts characters, and each lines up with
    // the key position ScrambleText used for it.
    const auto codes = Latin1Codes(text);
    std::string out;
    out.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        yield();
        const int d = static_cast<unsigned char>(codes[i]);
        const int k = static_cast<unsigned char>(key[i % key.size()]);
        const int v = d - k < 1 ? d - k + 255 : d - k;
        out += static_cast<char>(v);
    }
    return out;
}

std::string SampleFiles::samplesFolder() const {
    return programFolder_ + PathSeparator(platform::NativePathStyle()) + "Samples";
}

void SampleFiles::record() {
    const char separator = PathSeparator(platform::NativePathStyle());
    std::string list;
    for (const auto& name : GetFilesInFolder(samplesFolder(), "*.*", form_.services.fs)) {
        list += samplesFolder() + separator + name + kListSeparator;
    }
    // This drops the bar after the last path; with no files the stored list stays empty.
    if (!list.empty()) {
        list.pop_back();
    }
    const auto yield = [this] { form_.services.ui.yieldToEventLoop(); };
    form_.services.settings.write(key::kSnapshot, ScrambleText(list, kScrambleKey, yield));
}

void SampleFiles::load() {
    GuardedRoutine routine(form_.services.reporter, location::kLoadSamples);
    const bool loaded = routine.step(100, [&] {
        const auto stored = form_.services.settings.read(key::kSnapshot, BooleanText(false));
        const auto yield = [this] { form_.services.ui.yieldToEventLoop(); };
        for (const auto& path : SplitAtBars(UnscrambleText(stored, kScrambleKey, yield))) {
            // Paths whose file is gone, or that are already rows, are passed over, so loading
            // twice adds nothing.
            if (PathExists(path, form_.services.fs) &&
                !ListContainsText(form_.rows.texts(), path)) {
                form_.rows.append(path);
            }
        }
    });
    if (!loaded) {
        return;
    }
    routine.step(100, [&] {
        if (form_.services.ui.askYesNo(std::string(kOpenSamplesQuestion),
                                       form_.state.applicationTitle)) {
            form_.services.ui.openFolder(samplesFolder() +
                                         PathSeparator(platform::NativePathStyle()));
        }
    });
}

}  // namespace tessaline
