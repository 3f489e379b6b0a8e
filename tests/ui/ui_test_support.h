// Helpers of the user-interface tests: a scripted stand-in for the boxes and
// the file-open dialog, a small project written into a folder, file reading,
// and user settings kept in a temporary folder.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/dialogs.h"

namespace tarnwick::uitest {

// Records every box and dialog; answers questions from answers (then Yes)
// and the file-open dialog from files (then Cancel, a null string).
class FakeDialogs : public Dialogs {
public:
    struct Box {
        QString kind;  // "critical" or "question"
        QString title;
        QString text;
    };

    void Critical(QWidget*, const QString& title, const QString& text) override;
    bool AskYesNo(QWidget*, const QString& title, const QString& text) override;
    QString OpenFileName(QWidget*, const QString& start, const QString& filter) override;

    std::vector<Box> boxes;
    QList<bool> answers;
    QStringList files;
    QStringList starts, filters;
};

// A form Name with one button Command1 and a Click procedure that sets its
// caption, as the designer saves it (CR LF lines).
QByteArray FormText(const QString& name);

// Writes the forms (FormText) into folder and a project file listing them as
// "Form=Name.frm" lines, relative to folder unless absolute is set.
// Returns the project file's path.
QString WriteProject(const QString& folder, const QStringList& forms, bool absolute = false);

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// The folder where tests leave pictures of the windows for a person to look at.
QString ArtefactsFolder();

// The temporary folder that holds the test program's user settings (set
// when the application object is made), and emptying it.
void UseTemporarySettings();
QString SettingsLocation();
void ForgetSettings();

}  // namespace tarnwick::uitest
