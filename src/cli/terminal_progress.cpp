/*
 * Shows the progress caption by rewriting one terminal line with carriage returns; shown_ records
 * the width drawn, so a shorter caption or clear() blanks the leftover columns with spaces.
 */
#include "cli/terminal_progress.h"

#include "cli/diagnostics.h"

namespace tessaline::cli {

void TerminalProgress::setCaption(const std::string& caption) {
    if (!enabled_) {
        return;
    }
    const auto line = Printable(caption);
    err_ << '\r' << line;
    if (line.size() < shown_) {
        err_ << std::string(shown_ - line.size(), ' ') << '\r' << line;
    }
    err_ << std::flush;
    shown_ = line.size();
}

void TerminalProgress::clear() {
    if (shown_ > 0) {
        err_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
        shown_ = 0;
    }
}

}  // namespace tessaline::cli
