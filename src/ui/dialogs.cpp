/*
 * Shows the modal message boxes and the file-open dialog through Qt, and turns common-dialog
 * filters into the syntax that OpenFileName expects.
 */
#include "ui/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "ui/text_bytes.h"

namespace tarnwick {

void QtDialogs::Critical(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, WithLineFeeds(text), QMessageBox::Ok, parent);
    // Plain text keeps Qt from reading a message that contains angle brackets as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool QtDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, WithLineFeeds(text), QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    // Escape or the close box thus counts as No, and the caller gets false.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& start, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), start, filter);
}

// For example, "Project (*.vbp)|*.vbp" becomes "Project (*.vbp *.VBP)".
QString QtFileFilter(const QString& commonDialogFilter) {
    const QStringList parts = commonDialogFilter.split(QLatin1Char('|'));
    QStringList entries;
    // Steps by pairs; a last text without a pattern is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i].trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString p = pattern.trimmed();
            if (p.isEmpty()) continue;
            if (!patterns.contains(p)) patterns << p;
            // A pattern already in upper case adds nothing here, since the list contains it by
            // now.
            if (!patterns.contains(p.toUpper())) patterns << p.toUpper();
        }
        // An entry without patterns is dropped, so the result can be an empty string.
        if (patterns.isEmpty()) continue;
        // The text often already names its patterns in parentheses; Qt reads
        // the patterns from the last parentheses, so those are replaced.
        qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && text.endsWith(QLatin1Char(')'))) text = text.left(open).trimmed();
        entries << text + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace tarnwick
