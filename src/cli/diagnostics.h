#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "base/error_report.h"
#include "cli/terminal_progress.h"

namespace tessaline::cli {

// The text with every control character shown as an escape (\n, \r, \t, or
// \xHH for the others and DEL), so that one message stays one line and a
// name cannot drive the terminal.
std::string Printable(std::string_view text);

// The converter's messages on standard error: one line each, naming the file
// or folder it is about, with the progress line out of the way. Reports of
// the writer and the walk arrive here too.
class Diagnostics final : public ErrorReporter {
  public:
    Diagnostics(std::ostream& err, TerminalProgress& progress) : err_(err), progress_(progress) {}

    // Names the user typed, by the full path they were completed to: a
    // message about one of them names it as typed, as coreutils does.
    void nameAsTyped(const std::map<std::string, std::string>& typed) {
        typed_.insert(typed.begin(), typed.end());
    }
    // The file reports without a subject of their own are about.
    void setFile(const std::string& file) { file_ = file; }
    // A failure: counts against the exit status.
    void fail(std::string_view subject, std::string_view text);
    // A notice that leaves the exit status as it is.
    void note(std::string_view subject, std::string_view text);
    bool anyFailed() const { return failures_ > 0; }

    void report(const ErrorReport& report) override;

  private:
    void line(std::string_view subject, std::string_view text);

    std::ostream& err_;
    TerminalProgress& progress_;
    std::string file_;
    std::map<std::string, std::string, std::less<>> typed_;
    int failures_ = 0;
};

}  // namespace tessaline::cli
