// Field splitting against a plain model: every non-overlapping occurrence of
// the separator, from the left, ends a field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/field_splitter.h"

namespace {

// A match of the separator ends the field and skips its whole length, so matches never overlap:
// "aaa" with "aa" gives "" and "a", and "a,,b" with "," gives "a", "", "b". An empty line gives no
// fields, and an empty separator gives the whole line.
std::vector<std::string> ModelFields(const std::string& line, const std::string& separator) {
    std::vector<std::string> fields;
    if (line.empty()) {
        return fields;
    }
    if (separator.empty()) {
        return {line};
    }
    std::string field;
    for (std::size_t i = 0; i < line.size();) {
        if (line.compare(i, separator.size(), separator) == 0) {
            fields.push_back(field);
            field.clear();
            i += separator.size();
        } else {
            field += line[i++];
        }
    }
    fields.push_back(field);
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte picks a separator length of 0 to 4, capped by the bytes left; e.g. data[0] =
    // 7 with size 3 gives min(2, 2) = 2 and an empty line.
    const std::size_t length = std::min<std::size_t>(data[0] % 5, size - 1);
    const std::string separator(reinterpret_cast<const char*>(data + 1), length);
    const std::string line(reinterpret_cast<const char*>(data + 1 + length), size - 1 - length);
    std::vector<std::string> fields;
    tessaline::ForEachField(line, separator, [&](std::string_view f) { fields.emplace_back(f); });
    if (fields != ModelFields(line, separator)) {
        std::abort();
    }
    return 0;
}
