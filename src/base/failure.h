#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace tessaline {

// A stored or typed value that does not convert to the type its reader needs.
class TypeMismatch : public std::runtime_error {
  public:
    TypeMismatch() : std::runtime_error("Type mismatch") {}
};

// A number that does not fit the type it is read into.
class Overflow : public std::runtime_error {
  public:
    Overflow() : std::runtime_error("Overflow") {}
};

// The text a report shows for a failure: the C library's text for system errors,
// the exception's own text for everything else.
std::string DescribeFailure(const std::exception_ptr& failure);

}  // namespace tessaline
