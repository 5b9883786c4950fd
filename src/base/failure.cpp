#include "base/failure.h"

#include <new>
#include <system_error>

namespace tessaline {

std::string DescribeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::system_error& e) {
        // what() carries a context prefix; the user sees the system's own text.
        return e.code().message();
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown failure";
    }
}

std::string TerseTextOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TerseFailure& e) {
        return e.terse();
    } catch (...) {
        return {};
    }
}

bool IsSystemFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::system_error&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string SubjectOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FailureSubject& e) {
        return e.subject();
    } catch (...) {
        return {};
    }
}

}  // namespace tessaline
