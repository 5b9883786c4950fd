#include "convert/conversion_extras.h"

namespace tessaline {

std::string_view EncodingName(InputEncoding encoding) {
    for (const auto& [which, name] : kEncodingNames) {
        if (which == encoding) {
            return name;
        }
    }
    return kEncodingNames.front().second;
}

std::optional<InputEncoding> EncodingNamed(std::string_view name) {
    for (const auto& [which, known] : kEncodingNames) {
        if (known == name) {
            return which;
        }
    }
    return std::nullopt;
}

}  // namespace tessaline
