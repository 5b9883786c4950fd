#pragma once

#include <cstring>
#include <optional>
#include <string_view>

#include "convert/separator_search.h"

namespace tessaline {

// Splits lines at every non-overlapping, case-sensitive occurrence of one
// separator, scanning left to right. An empty line has no fields; an empty
// separator makes the whole line one field. Built once per conversion, so
// that a long separator is prepared once, not per line.
class FieldSplitter {
  public:
    explicit FieldSplitter(std::string_view separator) {
        if (separator.size() > 1) {
            search_.emplace(separator);
        } else if (separator.size() == 1) {
            single_ = separator.front();
        }
    }

    template <class OnField>
    void forEach(std::string_view line, OnField&& onField) const {
        if (line.empty()) {
            return;
        }
        if (search_) {
            forEachLong(line, onField);
        } else if (single_) {
            forEachSingle(line, *single_, onField);
        } else {
            onField(line);
        }
    }

    // Where the separator next occurs at or after from, or npos; never for
    // an empty separator.
    std::size_t find(std::string_view line, std::size_t from) const {
        if (search_) {
            return search_->find(line, from);
        }
        if (single_ && from < line.size()) {
            const auto* hit = static_cast<const char*>(
                std::memchr(line.data() + from, *single_, line.size() - from));
            return hit == nullptr ? std::string_view::npos
                                  : static_cast<std::size_t>(hit - line.data());
        }
        return std::string_view::npos;
    }
    std::size_t separatorSize() const { return search_ ? search_->size() : single_ ? 1 : 0; }

  private:
    // The common case, one character, scans with memchr.
    template <class OnField>
    static void forEachSingle(std::string_view line, char separator, OnField& onField) {
        const char* begin = line.data();
        const char* const end = begin + line.size();
        for (;;) {
            const auto* hit = static_cast<const char*>(
                std::memchr(begin, separator, static_cast<std::size_t>(end - begin)));
            if (hit == nullptr) {
                onField(std::string_view(begin, static_cast<std::size_t>(end - begin)));
                return;
            }
            onField(std::string_view(begin, static_cast<std::size_t>(hit - begin)));
            begin = hit + 1;
        }
    }

    template <class OnField>
    void forEachLong(std::string_view line, OnField& onField) const {
        std::size_t start = 0;
        for (;;) {
            const auto hit = search_->find(line, start);
            if (hit == std::string_view::npos) {
                onField(line.substr(start));
                return;
            }
            onField(line.substr(start, hit - start));
            start = hit + search_->size();
        }
    }

    std::optional<char> single_;
    std::optional<SeparatorSearch> search_;
};

// One line split at separator; for a single line, where preparing once does not pay.
template <class OnField>
void ForEachField(std::string_view line, std::string_view separator, OnField&& onField) {
    FieldSplitter(separator).forEach(line, onField);
}

}  // namespace tessaline
