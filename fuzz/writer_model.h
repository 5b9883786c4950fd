// What the whole writer must give for any bytes and separator, built here
// from scratch, and the silent services the writer targets run with.
#pragma once

#include <cstdlib>
#include <string>

#include "base/error_report.h"
#include "convert/progress_feedback.h"

namespace tessaline::fuzz {

class NoReports final : public ErrorReporter {
  public:
    void report(const ErrorReport&) override { std::abort(); }
};

class NoProgress final : public ProgressFeedback {
  public:
    void setCaption(const std::string&) override {}
    void repaint() override {}
    void yieldToEventLoop() override {}
};

inline const std::string kFont = "<font size='3' face='Arial' color='000000'>";

inline std::string ModelHtml(const std::string& bytes, bool table, const std::string& separator) {
    std::string html =
        table ? "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n" : "<p>" + kFont + "\r\n";
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto lf = bytes.find('\n', start);
        std::string line = bytes.substr(start, lf == std::string::npos ? lf : lf - start);
        if (lf != std::string::npos && !line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        start = lf == std::string::npos ? bytes.size() : lf + 1;
        if (!table) {
            html += line;
            continue;
        }
        html += "\t<tr>\r\n";
        if (!line.empty()) {
            std::string field;
            const auto cell = [&](const std::string& text) {
                html += "\t\t<td>" + kFont + (text.empty() ? " " : text) + "</font></td>\r\n";
            };
            for (std::size_t i = 0; i < line.size();) {
                if (!separator.empty() && line.compare(i, separator.size(), separator) == 0) {
                    cell(field);
                    field.clear();
                    i += separator.size();
                } else {
                    field += line[i++];
                }
            }
            cell(field);
        }
        html += "\t</tr>\r\n";
    }
    return html + (table ? "</table>\r\n" : "</font></p>\r\n");
}

}  // namespace tessaline::fuzz
