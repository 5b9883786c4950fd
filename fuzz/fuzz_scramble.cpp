// Scrambling with any key gives back any text of codes 1 to 255.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "form/sample_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t keyLength = 1 + data[0] % 8;
    if (size < 1 + keyLength) {
        return 0;
    }
    std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    std::string text(reinterpret_cast<const char*>(data + 1 + keyLength), size - 1 - keyLength);
    // Codes run from 1 to 255; 0 never stands in a path.
    for (auto* part : {&key, &text}) {
        for (char& c : *part) {
            c = c == '\0' ? '\x01' : c;
        }
    }
    const auto none = [] {};
    const auto scrambled = tessaline::ScrambleText(text, key, none);
    if (scrambled.find('\0') != std::string::npos ||
        tessaline::UnscrambleText(scrambled, key, none) != text) {
        std::abort();
    }
    return 0;
}
