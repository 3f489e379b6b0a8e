/*
 * Converts text between Qt strings and byte strings, and line breaks to the form widgets show.
 */
#include "ui/text_bytes.h"

#include <QFile>
#include <QStringDecoder>

namespace tarnwick {

QString DisplayText(const std::string& bytes) {
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string PathBytes(const QString& text) {
    QByteArray encoded = QFile::encodeName(text);
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

QString WithLineFeeds(const QString& text) {
    QString shown = text;
    // The pairs must go first; otherwise each CR LF would turn into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace tarnwick
