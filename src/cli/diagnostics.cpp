#include "cli/diagnostics.h"

namespace tessaline::cli {

namespace {

constexpr std::string_view kProgram = "tessaline-convert: ";

}  // namespace

std::string Printable(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            out += "\\x";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

void Diagnostics::fail(std::string_view subject, std::string_view text) {
    ++failures_;
    line(subject, text);
}

void Diagnostics::note(std::string_view subject, std::string_view text) {
    line(subject, text);
}

void Diagnostics::report(const ErrorReport& report) {
    // Step labels belong to the window's error report; here the file and
    // what happened say it all, in the system's words or in ours, which
    // continue the line in lower case.
    auto text = report.terse.empty() ? report.description : report.terse;
    if (!report.systemText && !text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    fail(report.subject.empty() ? file_ : report.subject, text);
}

void Diagnostics::line(std::string_view subject, std::string_view text) {
    progress_.clear();
    // One write a message: lines of two processes sharing the stream stay whole.
    std::string message(kProgram);
    const auto typed = typed_.find(subject);
    message += Printable(typed != typed_.end() ? std::string_view(typed->second) : subject);
    message += ": ";
    message += Printable(text);
    message += '\n';
    err_ << message;
}

}  // namespace tessaline::cli
