#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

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

// Names the file or folder a failure is about, beside the failure's own type,
// so that a report can name what went wrong where.
class FailureSubject {
  public:
    explicit FailureSubject(std::string path) : path_(std::move(path)) {}
    virtual ~FailureSubject() = default;
    const std::string& subject() const noexcept { return path_; }

  private:
    std::string path_;
};

// A system error about one file or folder.
class FileError : public std::system_error, public FailureSubject {
  public:
    FileError(std::error_code code, std::string path)
        : std::system_error(code, path), FailureSubject(std::move(path)) {}
    FileError(int errnoValue, std::string path)
        : FileError(std::error_code(errnoValue, std::generic_category()), std::move(path)) {}
};

// A failure that words itself differently for the command line, where the
// file is named first: "line 7: quoted field never closed".
class TerseFailure {
  public:
    explicit TerseFailure(std::string terse) : terse_(std::move(terse)) {}
    virtual ~TerseFailure() = default;
    const std::string& terse() const noexcept { return terse_; }

  private:
    std::string terse_;
};

// The path a failure is about; empty when it names none.
std::string SubjectOf(const std::exception_ptr& failure);

// The text a report shows for a failure: the C library's text for system errors,
// the exception's own text for everything else.
std::string DescribeFailure(const std::exception_ptr& failure);
// A failure's command-line wording; empty when it has none of its own.
std::string TerseTextOf(const std::exception_ptr& failure);
// Whether that text is the system's (a system error) rather than one of ours.
bool IsSystemFailure(const std::exception_ptr& failure);

}  // namespace tessaline
