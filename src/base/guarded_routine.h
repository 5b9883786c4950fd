#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "base/error_report.h"

namespace tessaline {

// A routine written as numbered steps: a step that fails is reported under its
// label and the routine decides whether to go on. Helpers without a guard of
// their own just throw; their failure is reported under the caller's step.
class GuardedRoutine {
  public:
    GuardedRoutine(ErrorReporter& reporter, std::string_view location)
        : reporter_(reporter), location_(location) {}

    // Names the step that is now running; a failure reports the last label marked.
    void mark(int label) noexcept { label_ = label; }
    int label() const noexcept { return label_; }

    // Runs body; on failure reports under the last marked label and returns false.
    template <class Body>
    bool attempt(Body&& body) {
        try {
            std::forward<Body>(body)();
            return true;
        } catch (...) {
            reportFailure(std::current_exception());
            return false;
        }
    }

    template <class Body>
    bool step(int label, Body&& body) {
        mark(label);
        return attempt(std::forward<Body>(body));
    }

    void reportFailure(const std::exception_ptr& failure);

  private:
    ErrorReporter& reporter_;
    std::string location_;
    int label_ = 0;
};

}  // namespace tessaline
