// The real message boxes and file-open dialog, answered by a timer that finds
// the modal window the way a user would see it: the boxes' icons, buttons,
// default button and titles, alone and when a run of the main window raises
// them, and the filter and folder the file-open dialog offers.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

using namespace tarnwick;
using namespace tarnwick::uitest;

namespace {

// Filled in by the timer callback while the box is open and read by the test after the blocking
// call has returned. If no message box turned up, seen stays false, so the tests check it before
// the other fields.
struct SeenBox {
    bool seen = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Calls act with the modal window once one is open (polling, for a while).
void OnModal(std::function<void(QWidget*)> act, int triesLeft = 200) {
    // The timer fires inside the event loop the modal dialog runs, so this must be called before
    // the call that blocks. With triesLeft at 200 there are up to 201 looks 10 ms apart, about two
    // seconds, and then it gives up without calling act.
    QTimer::singleShot(10, [act, triesLeft] {
        if (QWidget* modal = QApplication::activeModalWidget()) act(modal);
        else if (triesLeft > 0) OnModal(act, triesLeft - 1);
    });
}

// Waits for the next modal message box, notes what it shows and answers it
// with answer (a key press on the box when answer is NoButton: Return).
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton answer, int triesLeft = 200) {
    // The lambda holds seen by reference, which is how the values reach the waiting test, so the
    // caller's SeenBox has to live as long as the polling.
    QTimer::singleShot(10, [&seen, answer, triesLeft] {
        // The cast gives null both when nothing is modal and when the modal window is of another
        // kind; either way the polling goes on.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0) AnswerNextBox(seen, answer, triesLeft - 1);
            return;
        }
        // Everything is copied before the answer is given, because the answer closes the box.
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // defaultButton() is null for a box that has none, and that is noted as NoButton.
        seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        // Return goes to the box itself and not to a chosen button, so the result shows which
        // button the box treats as its default.
        if (answer == QMessageBox::NoButton) QTest::keyClick(box, Qt::Key_Return);
        else box->button(answer)->click();
    });
}

}  // namespace

// Each test arms its answerer first, then makes the call that blocks on a dialog, and checks what
// was noted once that call is back.
class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void criticalBoxHasOkAndTheStopIcon() {
        QtDialogs dialogs;
        SeenBox seen;
        AnswerNextBox(seen, QMessageBox::Ok);
        dialogs.Critical(nullptr, QStringLiteral("Visual Basic to java"), QStringLiteral("cannot open <x.frm>"));
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Visual Basic to java"));
        QCOMPARE(seen.text, QStringLiteral("cannot open <x.frm>"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // QCOMPARE wants the same type on both sides, so the single button is wrapped as a flag
        // set.
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void questionHasYesNoWithNoAsDefault() {
        QtDialogs dialogs;
        const QString text = QStringLiteral("/out/Form1.java Exists \r\nDo you want to continue ?");
        SeenBox seen;
        AnswerNextBox(seen, QMessageBox::NoButton);  // Return: the default button
        // No button is named to the answerer, so false here shows that Return landed on No.
        QCOMPARE(dialogs.AskYesNo(nullptr, QStringLiteral("File Exists"), text), false);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("File Exists"));
        // The text went in with \r\n and the box holds a plain \n.
        QCOMPARE(seen.text, QStringLiteral("/out/Form1.java Exists \nDo you want to continue ?"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.defaultButton, QMessageBox::No);

        // A fresh SeenBox, so that the first box's seen cannot stand in for this one.
        SeenBox yes;
        AnswerNextBox(yes, QMessageBox::Yes);
        QCOMPARE(dialogs.AskYesNo(nullptr, QStringLiteral("File Exists"), text), true);
        QVERIFY(yes.seen);
    }

    void fileDialogOffersProjectFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        WriteBytes(QDir(dir.path()).filePath(QStringLiteral("a.vbp")), "Form=a.frm\r\n");
        QtDialogs dialogs;
        QStringList filters;
        QString folder;
        OnModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                filters = dialog->nameFilters();
                folder = dialog->directory().absolutePath();
            }
            // Rejecting whatever dialog is open lets OpenFileName return; were it not a
            // QFileDialog, filters would stay empty and the comparison below would fail.
            static_cast<QDialog*>(modal)->reject();
        });
        const QString chosen = dialogs.OpenFileName(nullptr, dir.path(), QtFileFilter(QStringLiteral(
                                                                          "VB Project File(*.vbp)|*.vbp")));
        QVERIFY(chosen.isNull());  // Cancel
        // The "label(pattern)|pattern" form becomes a single Qt filter that lists the pattern in
        // lower and upper case.
        QCOMPARE(filters, QStringList{QStringLiteral("VB Project File (*.vbp *.VBP)")});
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
    }

    void aRunRaisesTheRealBoxes() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString saved = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // WriteBytes does not create folders, so out must exist before Form1.java is put in it.
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        const QString project = WriteProject(dir.path(), {QStringLiteral("Form1")});
        const QString java = QDir(dir.path()).filePath(QStringLiteral("out/Form1.java"));
        // The file has to be there already for the run to ask; its contents are a marker that
        // shows whether it was overwritten.
        WriteBytes(java, "existing\r\n");

        VBBatch window;  // the real boxes
        window.Controls().infiles->setText(project);
        window.Controls().outdir->setText(QDir(dir.path()).filePath(QStringLiteral("out")));
        window.show();

        SeenBox question;
        AnswerNextBox(question, QMessageBox::No);
        // The click returns only after its handler has finished, box included, so question can be
        // checked straight away.
        QTest::mouseClick(window.Controls().command2, Qt::LeftButton);
        QVERIFY(question.seen);
        QCOMPARE(question.title, QStringLiteral("File Exists"));
        QVERIFY(question.text.startsWith(java + QStringLiteral(" Exists \n")));
        QCOMPARE(ReadBytes(java), QByteArray("existing\r\n"));

        SeenBox failure;
        AnswerNextBox(failure, QMessageBox::Ok);
        // No none.vbp was written to the folder, so this run ends in the critical box.
        window.Controls().infiles->setText(QDir(dir.path()).filePath(QStringLiteral("none.vbp")));
        QTest::mouseClick(window.Controls().command2, Qt::LeftButton);
        QVERIFY(failure.seen);
        QCOMPARE(failure.title, QStringLiteral("Tarnwick"));
        QCOMPARE(failure.icon, QMessageBox::Critical);
        QVERIFY(!failure.text.isEmpty());
        QCOMPARE(window.Controls().text1->text(), QStringLiteral("Starting"));
        QDir::setCurrent(saved);
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
