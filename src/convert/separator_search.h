#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

// Finds a separator of any length in worst-case linear time: Knuth-Morris-
// Pratt, skipping with memchr to each candidate start. A periodic separator
// ("aaab", "baaa") on a line of repeats costs no more than a plain one.
class SeparatorSearch {
  public:
    // Precondition: separator is not empty.
    explicit SeparatorSearch(std::string_view separator);

    // The first occurrence at or after from, or npos.
    std::size_t find(std::string_view text, std::size_t from) const;
    std::size_t size() const { return separator_.size(); }

  private:
    std::string separator_;
    // For each matched length, how much of the separator still matches after a mismatch.
    std::vector<std::size_t> fallback_;
};

}  // namespace tessaline
