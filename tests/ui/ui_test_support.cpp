/*
 * Redirects QSettings to a temporary folder as soon as a test program's application object is
 * built, and gives the tests scripted dialogs and small project files to work on. The settings
 * functions share one folder, made on first use. The fake dialogs log each call and take their
 * replies from queues that the test fills beforehand. WriteProject combines the form text and the
 * byte writer into a project that can be opened by path.
 */
#include "ui_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace tarnwick::uitest {

namespace {

// Every test program keeps its settings in a folder of its own, removed at
// its end: the user's own settings are never read or written.
QTemporaryDir& SettingsFolder() {
    static QTemporaryDir folder;
    return folder;
}

}  // namespace

void UseTemporarySettings() {
    // setPath does not reach QSettings objects that already exist, so this has to run before the
    // first one is made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsFolder().path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsFolder().path());
}

// setPath holds only within this process; a test that starts another program passes it this path
// through the environment.
QString SettingsLocation() { return SettingsFolder().path(); }

void ForgetSettings() {
    // This deletes the folder itself too, so it is made again under the same path, which setPath
    // still points to.
    QDir(SettingsFolder().path()).removeRecursively();
    QDir().mkpath(SettingsFolder().path());
}

void FakeDialogs::Critical(QWidget*, const QString& title, const QString& text) {
    boxes.push_back({QStringLiteral("critical"), title, text});
}

bool FakeDialogs::AskYesNo(QWidget*, const QString& title, const QString& text) {
    boxes.push_back({QStringLiteral("question"), title, text});
    // Replies are used up in order, and once the queue is empty each question is answered yes.
    return answers.isEmpty() ? true : answers.takeFirst();
}

QString FakeDialogs::OpenFileName(QWidget*, const QString& start, const QString& filter) {
    starts << start;
    filters << filter;
    // With no file queued the null string stands for a cancelled dialog.
    return files.isEmpty() ? QString() : files.takeFirst();
}

QByteArray FormText(const QString& name) {
    const QByteArray n = name.toLatin1();
    return "VERSION 5.00\r\n"
           "Begin VB.Form " + n + " \r\n"
           "   Caption         =   \"" + n + " caption\"\r\n"
           "   ClientHeight    =   1500\r\n"
           "   ClientLeft      =   60\r\n"
           "   ClientTop       =   345\r\n"
           "   ClientWidth     =   3000\r\n"
           "   Begin VB.CommandButton Command1 \r\n"
           "      Caption         =   \"Press\"\r\n"
           "      Height          =   495\r\n"
           "      Left            =   120\r\n"
           "      Top             =   120\r\n"
           "      Width           =   1215\r\n"
           "   End\r\n"
           "End\r\n"
           "Attribute VB_Name = \"" + n + "\"\r\n"
           "Private Sub Command1_Click()\r\n"
           "Command1.Caption = \"Hi\"\r\n"
           "End Sub\r\n";
}

QString WriteProject(const QString& folder, const QStringList& forms, bool absolute) {
    QByteArray project = "Type=Exe\r\n";
    for (const QString& form : forms) {
        const QString file = form + QStringLiteral(".frm");
        WriteBytes(QDir(folder).filePath(file), FormText(form));
        // For Form1 this adds "Form=Form1.frm", or the full path to that file when absolute is
        // set.
        project += "Form=" + (absolute ? QDir(folder).filePath(file) : file).toUtf8() + "\r\n";
    }
    const QString path = QDir(folder).filePath(QStringLiteral("test.vbp"));
    WriteBytes(path, project);
    return path;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

QString ArtefactsFolder() {
    const QString folder = QStringLiteral(TARNWICK_UI_ARTEFACTS);
    QDir().mkpath(folder);
    return folder;
}

}  // namespace tarnwick::uitest

static void KeepSettingsInATemporaryFolder() { tarnwick::uitest::UseTemporarySettings(); }
// Qt calls the function while the QCoreApplication is being constructed, so linking this file is
// enough and no test has to call it.
Q_COREAPP_STARTUP_FUNCTION(KeepSettingsInATemporaryFolder)
