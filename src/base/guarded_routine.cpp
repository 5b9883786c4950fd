/*
 * Turns a caught failure into one report carrying the routine's location, the last marked label,
 * and the failure's text, subject, system flag and terse wording.
 */
#include "base/guarded_routine.h"

#include "base/failure.h"

namespace tessaline {

void GuardedRoutine::reportFailure(const std::exception_ptr& failure) {
    reporter_.report(ErrorReport{location_, label_, DescribeFailure(failure), SubjectOf(failure),
                                 IsSystemFailure(failure), TerseTextOf(failure)});
}

}  // namespace tessaline
