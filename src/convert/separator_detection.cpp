#include "convert/separator_detection.h"

namespace tessaline {

namespace {

// One record of the sample, read from pos on, with separator as a quoted
// record or a line would be split at it.
struct SampledRecord {
    std::size_t fields = 1;
    bool empty = true;
    bool ended = false;  // a line break closed it within the sample
};

SampledRecord ReadRecord(std::string_view sample, std::size_t& pos, char separator, bool quoted) {
    SampledRecord record;
    bool atFieldStart = true;
    bool inQuotes = false;
    while (pos < sample.size()) {
        const char c = sample[pos++];
        if (inQuotes) {
            if (c == '"') {
                const bool doubled = pos < sample.size() && sample[pos] == '"';
                pos += doubled ? 1 : 0;
                inQuotes = doubled;
            }
            continue;
        }
        if (c == '\n' || (quoted && c == '\r')) {
            // CR LF is one break.
            if (c == '\r' && pos < sample.size() && sample[pos] == '\n') {
                ++pos;
            }
            record.ended = true;
            return record;
        }
        if (c == '\r' && pos < sample.size() && sample[pos] == '\n') {
            continue;  // a line's CR LF
        }
        record.empty = false;
        if (quoted && atFieldStart && c == '"') {
            inQuotes = true;
            atFieldStart = false;
            continue;
        }
        atFieldStart = c == separator;
        record.fields += atFieldStart ? 1 : 0;
    }
    return record;
}

// The field count every sampled record has with this separator, if they agree.
std::optional<std::size_t> CommonFieldCount(std::string_view sample, char separator, bool quoted,
                                            bool wholeInput) {
    std::optional<std::size_t> common;
    std::size_t pos = 0;
    for (std::size_t records = 0; records < kSeparatorSniffRecords && pos < sample.size();) {
        const auto record = ReadRecord(sample, pos, separator, quoted);
        if (!record.ended && !wholeInput) {
            break;
        }
        if (record.empty) {
            continue;
        }
        if (common && *common != record.fields) {
            return std::nullopt;
        }
        common = record.fields;
        ++records;
    }
    return common;
}

}  // namespace

std::optional<std::string> DetectedSeparator(std::string_view sample, bool quoted,
                                             bool wholeInput) {
    for (const char separator : kDetectableSeparators) {
        const auto count = CommonFieldCount(sample, separator, quoted, wholeInput);
        if (count && *count > 1) {
            return std::string(1, separator);
        }
    }
    return std::nullopt;
}

}  // namespace tessaline
