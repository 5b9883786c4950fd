#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tessaline::desktop {

// The engine's texts are UTF-8.
inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
    return text.toStdString();
}

// Message texts break lines with CR, CR LF or LF; a dialog wants LF.
inline QString MessageText(std::string_view text) {
    auto q = ToQt(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar(u'\r'), QChar(u'\n'));
    return q;
}

}  // namespace tessaline::desktop
