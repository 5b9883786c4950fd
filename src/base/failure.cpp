/*
 * Reads facts back from a stored failure by rethrowing it and catching by type, so a report can be
 * built from any exception.
 */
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
        // Caught before std::exception, which bad_alloc derives from, so the user sees this fixed
        // text rather than the library's.
        return "Out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // Reached by thrown values that do not derive from std::exception.
        return "Unknown failure";
    }
}

namespace {

// What answer makes of the failure when it is a Wanted; otherwise, otherwise.
template <class Wanted, class Answer, class Read>
Answer AskFailure(const std::exception_ptr& failure, Answer otherwise, Read answer) {
    try {
        std::rethrow_exception(failure);
    } catch (const Wanted& e) {
        return answer(e);
    } catch (...) {
        // Any other type, including one that fails to match Wanted, gives the caller's default.
        return otherwise;
    }
}

}  // namespace

std::string TerseTextOf(const std::exception_ptr& failure) {
    return AskFailure<TerseFailure>(failure, std::string(),
                                    [](const TerseFailure& e) { return e.terse(); });
}

bool IsSystemFailure(const std::exception_ptr& failure) {
    return AskFailure<std::system_error>(failure, false,
                                         [](const std::system_error&) { return true; });
}

// A FileError is both a system_error and a FailureSubject, so one failure answers both this and
// IsSystemFailure.
std::string SubjectOf(const std::exception_ptr& failure) {
    return AskFailure<FailureSubject>(failure, std::string(),
                                      [](const FailureSubject& e) { return e.subject(); });
}

}  // namespace tessaline
